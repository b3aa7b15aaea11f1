# The relationship model: one libFuzzer target over both relationship text readers.
packlife_add_fuzzer(faction_text_fuzz ${PROJECT_SOURCE_DIR}/fuzz/faction_text_fuzz.cpp)
