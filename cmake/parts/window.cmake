# The desktop window of `packlife play` (platform/window, app/play) and its test. Built only where
# SDL2, SDL2_ttf, libepoxy and libpng are found (PACKLIFE_WITH_WINDOW=1 tools/deps.sh installs them);
# without them `packlife play` says so and everything else builds as before.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(PACKLIFE_WINDOW_DEPS QUIET IMPORTED_TARGET sdl2 SDL2_ttf epoxy libpng)
endif()

if(NOT PACKLIFE_WINDOW_DEPS_FOUND)
  message(STATUS "packlife: no window (needs SDL2, SDL2_ttf, epoxy and libpng; PACKLIFE_WITH_WINDOW=1 tools/deps.sh)")
  return()
endif()

file(GLOB PACKLIFE_WINDOW_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/window/*.cpp)
add_library(packlife_window STATIC ${PACKLIFE_WINDOW_SOURCES})
target_link_libraries(packlife_window PUBLIC packlife_platform PRIVATE PkgConfig::PACKLIFE_WINDOW_DEPS)

file(GLOB PACKLIFE_PLAY_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/play/*.cpp)
# The window's session; it plays through the headless run's setup, save and summary (app/run_session).
add_library(packlife_play STATIC ${PACKLIFE_PLAY_SOURCES})
target_link_libraries(packlife_play PUBLIC packlife_window packlife_game)
target_link_libraries(packlife PRIVATE packlife_play)
target_compile_definitions(packlife PRIVATE PACKLIFE_HAS_WINDOW=1)

# The window test: its own binary, run under a virtual display (tests/window/with_xvfb.sh starts one
# when there is no display; with neither, the test is skipped, exit code 77).
file(GLOB PACKLIFE_WINDOW_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/window/*_test.cpp)
# It plays `packlife play` in its own process, through the command's own code.
set(PACKLIFE_PLAY_COMMAND_SOURCES ${PROJECT_SOURCE_DIR}/app/play_command.cpp ${PROJECT_SOURCE_DIR}/app/play_options.cpp
                                  ${PROJECT_SOURCE_DIR}/app/run_session.cpp ${PROJECT_SOURCE_DIR}/app/run_options.cpp
                                  ${PROJECT_SOURCE_DIR}/app/run_summary.cpp)
add_executable(window_tests ${PACKLIFE_WINDOW_TESTS} ${PACKLIFE_PLAY_COMMAND_SOURCES})
target_link_libraries(window_tests PRIVATE packlife_play packlife_test_support GTest::gtest_main
                                           PkgConfig::PACKLIFE_WINDOW_DEPS)
target_compile_definitions(window_tests PRIVATE PACKLIFE_HAS_WINDOW=1
                                                PACKLIFE_WINDOW_FIXTURES="${PROJECT_SOURCE_DIR}/tests/window/fixtures")
# The parts that need no display: the key and mouse mapping, layouts, pictures, what would be drawn.
add_test(NAME window_controls COMMAND window_tests --gtest_filter=-WindowPlay*)
add_test(NAME window_play COMMAND ${PROJECT_SOURCE_DIR}/tests/window/with_xvfb.sh $<TARGET_FILE:window_tests>
                                  --gtest_filter=WindowPlay*)
# Under the sanitizers the leak check is off for this one: Mesa's driver is unloaded before the check
# runs, so what it keeps for the process cannot even be named. window_controls keeps the check.
set_tests_properties(window_play PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600
                     ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
