# Media: one fuzz target over the pictures the engine reads from the assets folder.
packlife_add_fuzzer(texture_ppm_fuzz ${PROJECT_SOURCE_DIR}/fuzz/texture_ppm_fuzz.cpp)
