# The save store's extra targets: the writer that the kill test kills mid-frame, and the benchmark.
add_executable(store_kill_writer ${PROJECT_SOURCE_DIR}/tests/platform/store/store_kill_writer.cpp)
target_link_libraries(store_kill_writer PRIVATE packlife_platform)
add_dependencies(platform_tests store_kill_writer)
target_compile_definitions(platform_tests PRIVATE PACKLIFE_STORE_KILL_WRITER="$<TARGET_FILE:store_kill_writer>")

if(benchmark_FOUND)
  add_executable(store_bench ${PROJECT_SOURCE_DIR}/bench/store_bench.cpp
    ${PROJECT_SOURCE_DIR}/bench/store_raw_sqlite_bench.cpp)
  target_link_libraries(store_bench PRIVATE packlife_platform benchmark::benchmark)
endif()
