/*
 * Edits one line of text by polling. While the editing flag is set, each frame takes the typed
 * keys, tests whether the field has been left, then refreshes the label, placeholder and caret.
 * Typing and code both go through SetText, so the limit and the changed event apply to either.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/host/input.h"
#include "engine/render/text/utf8.h"
#include "engine/scene/clock.h"
#include "engine/ui/interface.h"

inline namespace engine {

InputField::InputField() { pressedScale = 1; }

void InputField::SetText(std::string_view value) {
    // The limit counts characters but substr wants bytes, hence the conversion.
    value = value.substr(0, BytesOfCharacters(value, mostCharacters));
    if (value == text) return;
    text = value;
    Show();
    changed.Raise(text);
}

void InputField::OnDisable() {
    Control::OnDisable();
    *editing = false;
}

void InputField::OnFrame() {
    if (!*editing) return;
    // Keys come before the test for leaving, so that text typed in the same frame as Enter still
    // counts.
    TakeKeys();
    *editing = !IsLeft();
    Show();
    if (!*editing) editingEnded.Raise(text);
}

void InputField::TakeKeys() {
    if (!Input::TypedText().empty()) SetText(text + std::string(Input::TypedText()));
    if (Input::KeyWentDown(Key::Backspace) && !text.empty()) {
        SetText(text.substr(0, BytesOfCharacters(text, CountCharacters(text) - 1)));
    }
}

bool InputField::IsLeft() const {
    if (Input::KeyWentDown(Key::Enter) || !IsUsable()) return true;
    return Input::PointerWentDown() &&
           Interface::PressTargetAt(Input::PointerPosition()) != &Object();
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text.empty() && !*editing);
    if (!label) return;
    label->format.tags = false;  // What the player types is never markup.
    label->SetText(text);
    if (!caret) return;
    // The caret blinks on real time, lit for the first 0.6 of each second.
    caret->Object().SetActive(*editing && std::fmod(Clock::RealNow(), 1.0) < 0.6);
    if (*editing) {
        caret->Object().SetLocalPosition(
            {label->Rect().LocalArea().min + label->Layout().End(), 0});
    }
}

}  // namespace engine
