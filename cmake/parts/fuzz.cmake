# Fuzz targets: built with clang and libFuzzer when PACKLIFE_FUZZ is on. Each module adds its own
# targets with packlife_add_fuzzer(name source...) in its cmake/parts file.
add_custom_target(packlife_fuzzers)
function(packlife_add_fuzzer name)
  if(NOT PACKLIFE_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARGN})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE packlife_platform)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(packlife_fuzzers ${name})
endfunction()
