/*
 * Edits a typed name one character at a time and hands it to SimManager on Enter. The editing
 * buttons change curAnimalName and then call ShowName, which keeps the label and the stored copy
 * in step with it. Enabling the component takes the label's text as the starting point. Both Enter
 * and Exit end by hiding the panel.
 */
#include "ui/custom_keyboard_script.h"

#include <cctype>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"

// The label is the source here, not the stored text; without a label the previous text stays.
void CustomKeyboardScript::OnEnable() {
    if (curNameDisplay) curAnimalName = curNameDisplay->text;
}

// Uses only the first character of the argument and picks its case by position: "A" then "B" gives
// "Ab". A leading space counts as the first character, so the letter after it is lower case. A
// full name or an empty argument returns early, leaving label and store untouched.
void CustomKeyboardScript::AddToName(const std::string& letterToAdd) {
    if (curAnimalName.size() >= kMaxNameLength || letterToAdd.empty()) return;
    // toupper and tolower are undefined for negative values other than EOF, which a plain char may
    // hold.
    const auto letter = static_cast<unsigned char>(letterToAdd[0]);
    curAnimalName += char(curAnimalName.empty() ? std::toupper(letter) : std::tolower(letter));
    ShowName();
}

// pop_back on an empty string is undefined, hence the check. Once the name is emptied, the next
// letter is a capital again.
void CustomKeyboardScript::PressedBackspace() {
    if (!curAnimalName.empty()) curAnimalName.pop_back();
    ShowName();
}

// Clears only the typed text; the animal keeps its name, even if Enter follows at once.
void CustomKeyboardScript::PressedClear() {
    curAnimalName.clear();
    ShowName();
}

void CustomKeyboardScript::PressedKeyboardEnter() {
    // An empty name would leave the animal, and the slot on the Save page, without one: keep the old.
    if (SimManager* sim = SimManager::instance.get(); sim && !curAnimalName.empty())
        sim->SetNewName(curAnimalName, 0);
    // Closes the panel whether or not a name was handed over.
    ExitKeyboard();
}

// The typed text stays in the field and in the store; only the panel is switched off.
void CustomKeyboardScript::ExitKeyboard() {
    if (keyboardPanel) keyboardPanel->SetActive(false);
}

// Call after every edit of curAnimalName. The store is written even when no label is set, under a
// global key rather than one for a save slot.
void CustomKeyboardScript::ShowName() {
    if (curNameDisplay) curNameDisplay->SetText(curAnimalName);
    world().store().SetString(SaveKey::Global(stems::kAnimalNameTyped), curAnimalName);
}

// The strings are the registered names, separate from the C++ identifiers, so renaming a member
// does not change them. A new key method needs its own line here.
void CustomKeyboardScript::Register(pl::TypeBuilder<CustomKeyboardScript>& t) {
    t.Field("keyboardPanel", &CustomKeyboardScript::keyboardPanel);
    t.Field("curNameDisplay", &CustomKeyboardScript::curNameDisplay);
    t.Field("curAnimalName", &CustomKeyboardScript::curAnimalName);
    t.Method("AddToName", &CustomKeyboardScript::AddToName);
    t.Method("PressedBackspace", &CustomKeyboardScript::PressedBackspace);
    t.Method("PressedClear", &CustomKeyboardScript::PressedClear);
    t.Method("PressedKeyboardEnter", &CustomKeyboardScript::PressedKeyboardEnter);
    t.Method("ExitKeyboard", &CustomKeyboardScript::ExitKeyboard);
    t.Method("PressedSpace", &CustomKeyboardScript::PressedSpace);
    t.Method("PressedKeyA", &CustomKeyboardScript::PressedKeyA);
    t.Method("PressedKeyB", &CustomKeyboardScript::PressedKeyB);
    t.Method("PressedKeyC", &CustomKeyboardScript::PressedKeyC);
    t.Method("PressedKeyD", &CustomKeyboardScript::PressedKeyD);
    t.Method("PressedKeyE", &CustomKeyboardScript::PressedKeyE);
    t.Method("PressedKeyF", &CustomKeyboardScript::PressedKeyF);
    t.Method("PressedKeyG", &CustomKeyboardScript::PressedKeyG);
    t.Method("PressedKeyH", &CustomKeyboardScript::PressedKeyH);
    t.Method("PressedKeyI", &CustomKeyboardScript::PressedKeyI);
    t.Method("PressedKeyJ", &CustomKeyboardScript::PressedKeyJ);
    t.Method("PressedKeyK", &CustomKeyboardScript::PressedKeyK);
    t.Method("PressedKeyL", &CustomKeyboardScript::PressedKeyL);
    t.Method("PressedKeyM", &CustomKeyboardScript::PressedKeyM);
    t.Method("PressedKeyN", &CustomKeyboardScript::PressedKeyN);
    t.Method("PressedKeyO", &CustomKeyboardScript::PressedKeyO);
    t.Method("PressedKeyP", &CustomKeyboardScript::PressedKeyP);
    t.Method("PressedKeyQ", &CustomKeyboardScript::PressedKeyQ);
    t.Method("PressedKeyR", &CustomKeyboardScript::PressedKeyR);
    t.Method("PressedKeyS", &CustomKeyboardScript::PressedKeyS);
    t.Method("PressedKeyT", &CustomKeyboardScript::PressedKeyT);
    t.Method("PressedKeyU", &CustomKeyboardScript::PressedKeyU);
    t.Method("PressedKeyV", &CustomKeyboardScript::PressedKeyV);
    t.Method("PressedKeyW", &CustomKeyboardScript::PressedKeyW);
    t.Method("PressedKeyX", &CustomKeyboardScript::PressedKeyX);
    t.Method("PressedKeyY", &CustomKeyboardScript::PressedKeyY);
    t.Method("PressedKeyZ", &CustomKeyboardScript::PressedKeyZ);
}
