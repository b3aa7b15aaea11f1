# Scene files and scripts: the command's own tests run the built packlife, and one fuzz target per
# parser of outside input (scene files, scripts).
if(TARGET game_tests)
  add_dependencies(game_tests packlife)
  target_compile_definitions(game_tests PRIVATE PACKLIFE_BINARY="$<TARGET_FILE:packlife>")
endif()

packlife_add_fuzzer(scene_loader_fuzz ${PROJECT_SOURCE_DIR}/fuzz/scene_loader_fuzz.cpp)
packlife_add_fuzzer(script_parser_fuzz ${PROJECT_SOURCE_DIR}/fuzz/script_parser_fuzz.cpp)
# Both read what the game reads: scenes with the game's components, scripts on the default world.
if(TARGET scene_loader_fuzz)
  target_link_libraries(scene_loader_fuzz PRIVATE packlife_game)
  target_link_libraries(script_parser_fuzz PRIVATE packlife_game)
  target_compile_definitions(script_parser_fuzz PRIVATE PACKLIFE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
endif()
