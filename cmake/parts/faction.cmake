# The relationship model's extra target: a libFuzzer target for both relationship text readers.
# Built with -DPACKLIFE_FUZZ=ON and clang; only the model's own sources (and the random generator it
# uses for deed identifiers) are compiled with the fuzzer's instrumentation.
if(PACKLIFE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "faction_text_fuzz needs clang; it is not built with ${CMAKE_CXX_COMPILER_ID}")
  else()
    file(GLOB PACKLIFE_FACTION_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/faction/*.cpp)
    add_executable(faction_text_fuzz ${PROJECT_SOURCE_DIR}/fuzz/faction_text_fuzz.cpp ${PACKLIFE_FACTION_SOURCES}
                                     ${PROJECT_SOURCE_DIR}/platform/core/random.cpp)
    target_include_directories(faction_text_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(faction_text_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=undefined)
    target_link_options(faction_text_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    # A short run over the seed texts: new inputs go to the build tree, the seeds stay as they are.
    set(PACKLIFE_FACTION_FUZZ_WORK ${CMAKE_BINARY_DIR}/fuzz-work/faction_text)
    file(MAKE_DIRECTORY ${PACKLIFE_FACTION_FUZZ_WORK})
    add_test(NAME faction_text_fuzz_short
             COMMAND faction_text_fuzz -max_total_time=20 -max_len=4096 ${PACKLIFE_FACTION_FUZZ_WORK}
                     ${PROJECT_SOURCE_DIR}/fuzz/corpus/faction_text)
  endif()
endif()
