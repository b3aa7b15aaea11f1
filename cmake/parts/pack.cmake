# The pack's benchmark: frames of the default world with nine family members against none.
if(PACKLIFE_BENCH AND benchmark_FOUND)
  add_executable(pack_bench ${PROJECT_SOURCE_DIR}/bench/pack_bench.cpp)
  target_link_libraries(pack_bench PRIVATE packlife_game benchmark::benchmark)
  target_compile_definitions(pack_bench PRIVATE PACKLIFE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
endif()
