/*
 * Declares a component whose character keys all pass through AddToName, so the length and case
 * rules sit in one place. The text lives in curAnimalName, while the panel and label are optional
 * references that are checked before use.
 */
#pragma once
// The on-screen name keyboard: letters build a name of at most 11 characters, capitalised at the
// start; Enter names the controlled animal, Exit leaves its name as it was.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class CustomKeyboardScript : public pl::Component {
public:
    PL_COMPONENT(CustomKeyboardScript)
    static constexpr size_t kMaxNameLength = 11;

    // Switched off by ExitKeyboard; when unset, exiting has no visible effect.
    pl::Ref<pl::GameObject> keyboardPanel;
    // Both input and output: read when the component is enabled, rewritten after each edit.
    pl::Ref<pl::Label> curNameDisplay;
    // OnEnable copies the label whole, so this can start above kMaxNameLength; letters are then
    // refused until enough are deleted.
    std::string curAnimalName;

    // Opening the keyboard starts from the name it shows.
    void OnEnable() override;

    void AddToName(const std::string& letterToAdd);
    void PressedBackspace();
    void PressedClear();
    void PressedKeyboardEnter();
    void ExitKeyboard();
    // A space counts toward the length limit like any letter.
    void PressedSpace() { AddToName(" "); }
    // The capital is not final: AddToName stores "a" unless the name is still empty.
    void PressedKeyA() { AddToName("A"); }
    void PressedKeyB() { AddToName("B"); }
    void PressedKeyC() { AddToName("C"); }
    void PressedKeyD() { AddToName("D"); }
    void PressedKeyE() { AddToName("E"); }
    void PressedKeyF() { AddToName("F"); }
    void PressedKeyG() { AddToName("G"); }
    void PressedKeyH() { AddToName("H"); }
    void PressedKeyI() { AddToName("I"); }
    void PressedKeyJ() { AddToName("J"); }
    void PressedKeyK() { AddToName("K"); }
    void PressedKeyL() { AddToName("L"); }
    void PressedKeyM() { AddToName("M"); }
    void PressedKeyN() { AddToName("N"); }
    void PressedKeyO() { AddToName("O"); }
    void PressedKeyP() { AddToName("P"); }
    void PressedKeyQ() { AddToName("Q"); }
    void PressedKeyR() { AddToName("R"); }
    void PressedKeyS() { AddToName("S"); }
    void PressedKeyT() { AddToName("T"); }
    void PressedKeyU() { AddToName("U"); }
    void PressedKeyV() { AddToName("V"); }
    void PressedKeyW() { AddToName("W"); }
    void PressedKeyX() { AddToName("X"); }
    void PressedKeyY() { AddToName("Y"); }
    void PressedKeyZ() { AddToName("Z"); }

    static void Register(pl::TypeBuilder<CustomKeyboardScript>& t);

private:
    void ShowName();
};
