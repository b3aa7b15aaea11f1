# The pack's benchmark: frames of the default world with nine family members against none.
if(PACKLIFE_BENCH AND benchmark_FOUND)
  add_executable(pack_bench ${PROJECT_SOURCE_DIR}/bench/pack_bench.cpp)
  target_link_libraries(pack_bench PRIVATE packlife_game benchmark::benchmark)
  target_compile_definitions(pack_bench PRIVATE PACKLIFE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
endif()
# A member's saved quest: the default world started with any quest keys for one member.
packlife_add_fuzzer(quest_save_fuzz ${PROJECT_SOURCE_DIR}/fuzz/quest_save_fuzz.cpp)
if(TARGET quest_save_fuzz)
  target_link_libraries(quest_save_fuzz PRIVATE packlife_game)
  target_compile_definitions(quest_save_fuzz PRIVATE PACKLIFE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
endif()
