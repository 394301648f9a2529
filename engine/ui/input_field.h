#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

inline namespace engine {

/// One line of typed text. A press starts the editing; Enter or a press elsewhere ends it.
class InputField : public Control {
public:
    InputField();

    Event<const std::string&> changed;
    Event<const std::string&> editingEnded;
    std::size_t mostCharacters = 64;

    Ref<Label> label;
    Ref<SceneObject> placeholder;  ///< Optional; shown while the field is empty.
    Ref<Rectangle> caret;          ///< Optional; a child of the label.

    /// Cuts the text to the limit, and raises `changed` if it differs.
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

protected:
    void OnSelect() override { *editing = true; }
    void OnEnable() override { Show(); }
    void OnDisable() override;

private:
    void OnFrame() override;
    void TakeKeys();
    bool IsLeft() const;
    void Show();

    std::string text;
    Transient<bool> editing;
};

}  // namespace engine
