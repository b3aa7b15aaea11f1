# Frames of the default world with nine members following in formation or fighting, against none.
if(PACKLIFE_BENCH AND benchmark_FOUND)
  add_executable(pack_moves_bench ${PROJECT_SOURCE_DIR}/bench/pack_moves_bench.cpp)
  target_link_libraries(pack_moves_bench PRIVATE packlife_game benchmark::benchmark)
  target_compile_definitions(pack_moves_bench PRIVATE PACKLIFE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
endif()
