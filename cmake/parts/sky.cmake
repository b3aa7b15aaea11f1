# The sky and resources: one fuzz target over the texts of outside origin they read (saved dates,
# links to open, the resource table).
packlife_add_fuzzer(sky_text_fuzz ${PROJECT_SOURCE_DIR}/fuzz/sky_text_fuzz.cpp)
