# Benchmarks of the engine core.
if(PACKLIFE_BENCH AND benchmark_FOUND)
  add_executable(core_bench bench/core_bench.cpp)
  target_link_libraries(core_bench PRIVATE packlife_platform benchmark::benchmark)
endif()
# The saved values the game reads at start-up (the default world started on any store) and the
# colour codec of the save.
packlife_add_fuzzer(saved_values_fuzz ${PROJECT_SOURCE_DIR}/fuzz/saved_values_fuzz.cpp)
packlife_add_fuzzer(color_codec_fuzz ${PROJECT_SOURCE_DIR}/fuzz/color_codec_fuzz.cpp)
if(TARGET saved_values_fuzz)
  target_link_libraries(saved_values_fuzz PRIVATE packlife_game)
  target_compile_definitions(saved_values_fuzz PRIVATE PACKLIFE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
  target_link_libraries(color_codec_fuzz PRIVATE packlife_game)
endif()
