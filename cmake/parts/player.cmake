# The player's benchmark: frames of the default world with the animal walking.
if(PACKLIFE_BENCH AND benchmark_FOUND)
  add_executable(world_bench ${PROJECT_SOURCE_DIR}/bench/world_bench.cpp)
  target_link_libraries(world_bench PRIVATE packlife_game benchmark::benchmark)
  target_compile_definitions(world_bench PRIVATE PACKLIFE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
endif()
