# Physics: Bullet's headers are a system's (their own warnings are not ours), terrain heightmaps are
# read under the assets folder, and the step benchmark.
target_include_directories(packlife_platform SYSTEM PUBLIC ${BULLET_INCLUDE_DIRS})
set_source_files_properties(${PROJECT_SOURCE_DIR}/platform/physics/physics_world.cpp PROPERTIES
  COMPILE_DEFINITIONS PACKLIFE_PHYSICS_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")

if(benchmark_FOUND)
  add_executable(physics_bench ${PROJECT_SOURCE_DIR}/bench/physics_bench.cpp
    ${PROJECT_SOURCE_DIR}/bench/physics_raw_bullet_bench.cpp)
  target_link_libraries(physics_bench PRIVATE packlife_platform benchmark::benchmark)
endif()
# The terrain's fields and its heightmap file.
packlife_add_fuzzer(terrain_heightmap_fuzz ${PROJECT_SOURCE_DIR}/fuzz/terrain_heightmap_fuzz.cpp)
