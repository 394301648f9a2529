/*
 * Builds a card on a canvas above the others and records the player's choice. Open creates the
 * objects and fills in the texts and buttons; the buttons and the back key all end in Answer. The
 * sheet does not close itself on an answer: its owner asks IsAnswered, reads the choice and then
 * calls Close. The hold on the clock and the claim to the back key last exactly as long as the
 * component, from OnCreate to OnDestroy.
 */
#include "engine/services/service_sheet.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/host/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/ui/build.h"

inline namespace engine {
namespace {

// Plain, like a dialog of the device itself, so that nobody takes it for a part of the game.
constexpr std::string_view Rounded = "system/rounded";
constexpr Color Veil = Color::Rgb(0x0b0d14, 0.8f);
constexpr Color Paper = Color::Rgb(0xf7f8fb);
constexpr Color Ink = Color::Rgb(0x1e2230);
constexpr Color FaintInk = Color::Rgb(0x565d70);
constexpr Color Caution = Color::Rgb(0xffd34d);
constexpr Color Neutral = Color::Rgb(0x667088);
constexpr Color Go = Color::Rgb(0x1f9d55);

constexpr Vec2 CardSize{900, 900};
constexpr float Margin = 56;
constexpr float ButtonHeight = 150;

Button& AddChoice(Under row, const ServiceSheet::Choice& choice, const RectPlacement& placement,
                  Color color) {
    Button& button = AddButton(row, std::string(choice.name), placement, Rounded, color);
    AddLabel(button, "Caption", Place::Fill(20), choice.caption, {.size = 60, .wrap = false});
    return button;
}

}  // namespace

/// Gives the back key to the topmost sheet before any frame callback of the game can act on it.
struct ServiceSheet::BackKeyRoute {
    BackKeyRoute() {
        Engine::Current().During(Phase::Pointer, [this] {
            // The list is tested first, so the key is claimed only while a sheet is open and
            // otherwise stays free for the game.
            if (!sheets.empty() && Input::ClaimKeyPress(Key::Back)) sheets.back()->Answer(false);
        });
    }

    std::vector<ServiceSheet*> sheets;
};

ServiceSheet& ServiceSheet::Open(const Content& content) {
    SceneObject& root =
        CreateCanvas(std::string(content.name), std::numeric_limits<int>::max()).Object();
    root.KeepAcrossScenes();
    AddImage(root, "Veil", Place::Fill(), {}, Veil);
    SceneObject& card = AddImage(root, "Card", Place::Centred(CardSize), Rounded, Paper).Object();

    auto& sheet = root.Add<ServiceSheet>();
    sheet.AddTexts(card, content);
    sheet.AddChoices(card, content);
    return sheet;
}

void ServiceSheet::SetFigure(std::string_view text) { figure->SetText(text); }

void ServiceSheet::ShowFinished(std::string_view figureText, std::string_view noteText,
                                std::string_view declineCaption) {
    figure->SetText(figureText);
    note->SetText(noteText);
    // Only the looks change. The button still answers false, so the owner must judge the outcome
    // by its own state, as LocalAds does with its countdown.
    decline->face->color = Go;
    decline->Object().FindBelow<Label>()->SetText(declineCaption);
}

void ServiceSheet::OnCreate() {
    Clock::Hold();
    EngineLocal<BackKeyRoute>().sheets.push_back(this);
}

void ServiceSheet::OnDestroy() {
    Clock::Release();
    // Sheets may close in any order, so this one is looked up by its pointer. Left in the list, it
    // would have the back key call a destroyed object.
    std::erase(EngineLocal<BackKeyRoute>().sheets, this);
}

void ServiceSheet::AddTexts(SceneObject& card, const Content& content) {
    // The bands give height, distance from the top and side margin. They fill 56 to 156, 200 to
    // 300, 305 to 495 and 505 to 645, clear of the buttons, which start at 900 - 56 - 150 = 694.
    const Image& banner =
        AddImage(card, "Banner", Place::TopBand(100, Margin, Margin), Rounded, Caution);
    AddLabel(banner, "Text", Place::Fill(12), content.banner, {.size = 52}, Ink);
    AddLabel(card, "Title", Place::TopBand(100, 200, Margin), content.title, {.size = 62}, Ink);
    figure = AddLabel(card, "Figure", Place::TopBand(190, 305, Margin), content.figure,
                      {.size = 150, .wrap = false}, Ink);
    note = AddLabel(card, "Note", Place::TopBand(140, 505, Margin), content.note,
                    {.typeface = Typeface::Body, .size = 46}, FaintInk);
}

void ServiceSheet::AddChoices(SceneObject& card, const Content& content) {
    constexpr float HalfGap = 16;
    const Rectangle& row =
        AddRectangle(card, "Choices", Place::BottomBand(ButtonHeight, Margin, Margin));
    // Each half gives up 16 units at the middle, which leaves a gap of 32 between the buttons.
    const RectPlacement left = Place::Between({0, 0}, {0.5f, 1}, {.right = HalfGap});
    const RectPlacement right = Place::Between({0.5f, 0}, {1, 1}, {.left = HalfGap});

    decline = AddChoice(row, content.decline, content.accept ? left : Place::Fill(), Neutral);
    decline->clicked.Bind(*this, &ServiceSheet::Answer, false);
    if (content.accept) {
        AddChoice(row, *content.accept, right, Go).clicked.Bind(*this, &ServiceSheet::Answer, true);
    }
}

void ServiceSheet::Answer(bool accept) {
    // The test asks whether there is an answer, not what it was. The first one stands, so a tap on
    // the other button before the owner closes the sheet changes nothing.
    if (!accepted) accepted = accept;
}

}  // namespace engine
