# The command's own readers of outside input: its flags, and the window's layout file (which needs no
# window to read, so its target builds without the window packages).
packlife_add_fuzzer(command_flags_fuzz ${PROJECT_SOURCE_DIR}/fuzz/command_flags_fuzz.cpp
                    ${PROJECT_SOURCE_DIR}/app/run_options.cpp ${PROJECT_SOURCE_DIR}/app/play_options.cpp)
packlife_add_fuzzer(window_layout_fuzz ${PROJECT_SOURCE_DIR}/fuzz/window_layout_fuzz.cpp
                    ${PROJECT_SOURCE_DIR}/platform/window/window_layout.cpp)
