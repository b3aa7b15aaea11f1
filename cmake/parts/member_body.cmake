# Frames of the default world with nine members following, with and without their body work, and
# the body work alone per member.
if(PACKLIFE_BENCH AND benchmark_FOUND)
  add_executable(member_body_bench ${PROJECT_SOURCE_DIR}/bench/member_body_bench.cpp)
  target_link_libraries(member_body_bench PRIVATE packlife_game benchmark::benchmark)
  target_compile_definitions(member_body_bench PRIVATE PACKLIFE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
endif()
