#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

inline namespace engine {

class Button;
class Label;

/// The card that a local client shows where a real service would put up its own screen. It lies
/// above everything, takes all input, outlives scene loads, and holds the game still.
class ServiceSheet : public Component {
public:
    /// A button: the name of its object, and its caption.
    struct Choice {
        std::string_view name;
        std::string_view caption;
    };

    struct Content {
        std::string_view name;
        /// Says that this is not the real thing.
        std::string_view banner;
        std::string_view title;
        /// The large text in the middle: a price or a countdown.
        std::string_view figure;
        std::string_view note;
        /// The back key makes this choice too.
        Choice decline;
        std::optional<Choice> accept;
    };

    static ServiceSheet& Open(const Content& content);

    void SetFigure(std::string_view text);

    /// Shows that nothing is lost by leaving any more.
    void ShowFinished(std::string_view figureText, std::string_view noteText,
                      std::string_view declineCaption);

    bool IsAnswered() const { return accepted.has_value(); }
    bool IsAccepted() const { return accepted.value_or(false); }

    void Close() { Object().DestroyNow(); }

private:
    struct BackKeyRoute;

    void OnCreate() override;
    void OnDestroy() override;
    void AddTexts(SceneObject& card, const Content& content);
    void AddChoices(SceneObject& card, const Content& content);
    void Answer(bool accept);

    Ref<Label> figure;
    Ref<Label> note;
    Ref<Button> decline;
    std::optional<bool> accepted;
};

}  // namespace engine
