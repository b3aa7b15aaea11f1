/*
 * Builds the text keys of the save by joining numbers and stems in a fixed order through Compose.
 * The order of the parts is the key itself: changing it in one method makes values already saved
 * under the old key unreachable.
 */
#include "core/save/save_key.h"

#include "core/save/save_stems.h"

namespace {

void Append(std::string& key, int number) {
    // Plain decimal without leading zeros, so the width varies with the number.
    key += std::to_string(number);
}
void Append(std::string& key, std::string_view text) {
    key += text;
}

// Numbers in decimal and texts as they are, with no separator.
template <class... Parts>
std::string Compose(const Parts&... parts) {
    std::string key;
    (Append(key, parts), ...);
    return key;
}

}  // namespace

std::string SaveKey::Global(std::string_view stem) {
    return std::string(stem);
}

std::string SaveKey::Global(std::string_view stem, int index, std::string_view tail) {
    return Compose(stem, index, tail);
}

std::string SaveKey::Slot(int slot, std::string_view stem) {
    return Compose(slot, stem);
}

std::string SaveKey::Slot(int slot, std::string_view stem, int index) {
    return Compose(slot, stem, index);
}

std::string SaveKey::Species(int slot, int species, std::string_view stem) {
    return Compose(slot, species, stem);
}

// Slot 1, species 4, stem "x" and index 2 give "14x2".
std::string SaveKey::Species(int slot, int species, std::string_view stem, int index) {
    return Compose(slot, species, stem, index);
}

std::string SaveKey::Species(int slot, int species, std::string_view stem, int index, int subIndex) {
    return Compose(slot, species, stem, index, subIndex);
}

std::string SaveKey::Member(int slot, int species, int packId, std::string_view stem) {
    return Compose(slot, species, packId, stem);
}

// Same layout as Member: equal numbers and an equal stem give the same key, so the two need
// different stems.
std::string SaveKey::Roster(int slot, int species, int orderOrFollowIndex, std::string_view stem) {
    return Compose(slot, species, orderOrFollowIndex, stem);
}

std::string SaveKey::Quest(int slot, std::string_view giverName, std::string_view stem) {
    return Compose(slot, giverName, stem);
}

std::string SaveKey::QuestLevel(int slot, std::string_view giverName, int questItem) {
    return Compose(slot, giverName, questItem, stems::kQuestLevel);
}

// Unlike the slot keys above, the stem leads and the slot comes last: stem "x", nest 3 and slot 1
// give "x31".
std::string SaveKey::Nest(std::string_view stem, int nest, int slot) {
    return Compose(stem, nest, slot);
}
