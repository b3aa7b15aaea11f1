# Precompiled headers: the standard library's common parts and the engine's world header, which
# nearly every file of the engine and the game parses, and GoogleTest for the test files. Parsed
# once per group of targets instead of once per file. Only stable headers go here (not the game's
# own, which change with every feature), so an edit rebuilds no more than it would without.
# PACKLIFE_PCH=OFF builds without them, to check that every file includes what it uses.
option(PACKLIFE_PCH "Precompile the common headers" ON)

set(PACKLIFE_PCH_COMMON <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
                        <string_view> <unordered_map> <utility> <vector>
                        "${PROJECT_SOURCE_DIR}/platform/core/world.h")

function(packlife_precompile_headers)
  if(NOT PACKLIFE_PCH)
    return()
  endif()
  # The engine and the game share one; so do the test binaries (their flags match).
  target_precompile_headers(packlife_platform PRIVATE ${PACKLIFE_PCH_COMMON})
  target_precompile_headers(packlife_game REUSE_FROM packlife_platform)
  # GCC 12 loses the system-header mark of a precompiled <string>, and then reports its known false
  # -Warray-bounds on `std::string(...) + "text"` as an error in the tests; clang's do not.
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  target_precompile_headers(packlife_test_support PRIVATE ${PACKLIFE_PCH_COMMON} <gtest/gtest.h>)
  foreach(tests platform_tests game_tests)
    if(TARGET ${tests})
      target_precompile_headers(${tests} REUSE_FROM packlife_test_support)
    endif()
  endforeach()
endfunction()
