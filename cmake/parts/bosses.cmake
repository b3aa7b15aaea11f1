# The boss fight's frame benchmark, on the default world.
if(PACKLIFE_BENCH AND benchmark_FOUND)
  add_executable(boss_bench ${PROJECT_SOURCE_DIR}/bench/boss_bench.cpp)
  target_link_libraries(boss_bench PRIVATE packlife_game benchmark::benchmark)
  target_compile_definitions(boss_bench PRIVATE PACKLIFE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
endif()
