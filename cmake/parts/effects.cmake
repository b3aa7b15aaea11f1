# The animal sounds' benchmark: the default world's full wild population with every sound component.
if(PACKLIFE_BENCH AND benchmark_FOUND)
  add_executable(animal_sounds_bench ${PROJECT_SOURCE_DIR}/bench/animal_sounds_bench.cpp)
  target_link_libraries(animal_sounds_bench PRIVATE packlife_game benchmark::benchmark)
  target_compile_definitions(animal_sounds_bench PRIVATE PACKLIFE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
endif()
