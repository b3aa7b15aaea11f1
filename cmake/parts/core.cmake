# Benchmarks of the engine core.
if(PACKLIFE_BENCH AND benchmark_FOUND)
  add_executable(core_bench bench/core_bench.cpp)
  target_link_libraries(core_bench PRIVATE packlife_platform benchmark::benchmark)
endif()
