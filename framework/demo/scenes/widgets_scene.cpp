#include "engine/base/log.h"
#include "engine/base/text.h"
#include "framework/demo/demo.h"
#include "framework/demo/scenes/parts/look.h"
#include "framework/demo/scenes/parts/page_frame.h"
#include "framework/ui/effects/simple_tween_fx.h"
#include "framework/ui/lists/optimized_vertical_scroll_view.h"
#include "framework/ui/simple_panels/alert_panel.h"

namespace Zentha::Demo {
namespace {

using namespace Components;
using Dud::Core::UI::AlertPanel;

constexpr int entryCount = 10'000;
constexpr float knobLength = 110;

/// The buttons that stand one under another, down from the top of their parent.
Event<>& ListedButton(Under parent, int place, std::string text, std::string_view hue = "blue") {
    const RectPlacement band = Place::TopBand(132, 144 * static_cast<float>(place));
    return Look::TextButton(parent, band, std::move(text), hue).clicked;
}

OptimizedVerticalScrollView& AddList(Under stage) {
    Image& well =
        AddImage(stage, "Well", Place::Between({0, 0}, {0.58f, 1}, {20, 20, 10, 80}), "kit/inset");
    ScrollView& view = AddScrollView(well, "List", Place::Fill(16));
    ScrollBar& bar = AddScrollBar(view, 44, "kit/rounded");

    // Its share of so long a list would make the knob a hairline.
    bar.Rect().SetHeight(bar.Rect().Height() - knobLength);
    bar.knob->SetSizeDelta({0, knobLength});

    Image& row =
        AddImage(view, "Row", Place::Centred({460, 110}), "kit/rounded", Color::Rgb(0x3d5cb8));
    Look::Prose(row, Place::Fill(30), "Entry", 38, TextAlign::Left).color = Look::Muted;
    auto& item = row.Object().Add<OptimizedScrollItemTest>();
    item.mTxtIndex = Look::Caption(row, Place::Fill({30, 0, 30, 0}), {}, 52, TextAlign::Right);

    auto& list = view.Object().Add<OptimizedVerticalScrollView>();
    list.scrollView = view;
    list.container = view.content;
    list.spacing = 10;
    list.Init(item, entryCount, false);

    // A taller viewport needs more rows.
    list.CallEvery(0, 0.2f, [&list, height = view.Viewport().Height()]() mutable {
        const float now = list.scrollView->Viewport().Height();
        if (std::abs(now - std::exchange(height, now)) > 1) list.Init(entryCount, true);
    });
    Look::Readout(well, Place::At(Anchor::Bottom, {0, -38}, {590, 56}), [&list] {
        return Format("`{0}` entries on `{1}` rows", list.total, list.GetListItem().size());
    });
    return list;
}

void AddListButtons(Under side, Ref<OptimizedVerticalScrollView> list) {
    ListedButton(side, 0, "Top").Bind(*list, &OptimizedVerticalScrollView::MoveToTop);
    ListedButton(side, 1, "Go to 5000").Bind([list] { list->MoveToTargetIndex(5000, true); });
    ListedButton(side, 2, "End").Bind(*list, &OptimizedVerticalScrollView::MoveToBot);
}

void AddEffects(Under side) {
    const Ref effects(side.object.Add<SimpleTweenFX>());
    Rectangle& room = AddRectangle(side, "Room", Place::Fill({.top = 432, .bottom = 570}));
    const Ref glow(
        AddIcon(room, "Glow", Place::Centred(Vec2(380)), "kit/glow", Look::Gold.WithAlpha(0)));
    const Ref star(AddIcon(room, "Star", Place::Centred(Vec2(190)), "icons/star").Object());

    Rectangle& buttons = AddRectangle(side, "Effects", Place::BottomBand(564));
    ListedButton(buttons, 0, "Bubble", "gold").Bind([=] { effects->Bubble(*star, Vec3(1), 0.6f); });
    ListedButton(buttons, 1, "Shake", "gold").Bind([=] { effects->Shake(*star, 0.5f, 0.12f); });
    ListedButton(buttons, 2, "Highlight", "gold").Bind([=] {
        effects->SingleHightLight(*glow, 1);
    });
    ListedButton(buttons, 3, "Ask", "green").Bind([] {
        AlertPanel::Show("An AlertPanel", "It belongs to the simpler of the two panel stacks.",
                         [](bool ok) { Log::Info("The answer: " + ToText(ok)); });
    });
}

void AddAlert(Under canvas) {
    SceneObject& root = AddImage(canvas, "Alert", Place::Fill(), {}, Look::Veil).Object();
    root.Add<WidgetGroup>().alpha = 0;
    root.Get<WidgetGroup>().takesPresses = false;
    auto& alert = root.Add<AlertPanel>();
    alert.showAnimation = root.Add<Dud::Core::UI::FadeInAnimation>();
    alert.hideAnimation = root.Add<Dud::Core::UI::FadeOutAnimation>();
    alert.blocker = AddImage(root, "Blocker", Place::Fill(), {}, Colors::Clear).Object();

    Image& window = Look::Window(root, Place::Centred({860, 520}), {});
    alert.headerLabel = window.Object().FindBelow<Label>();
    alert.headerSceneObject = alert.headerLabel->Object();
    alert.textLabel = Look::Prose(window, Place::Fill({64, 130, 64, 200}), {});

    Rectangle& row = AddRectangle(window, "Buttons", Place::BottomBand(132, 62, 70));
    const auto answer = [&](const RectPlacement& place, std::string text, bool ok) -> auto& {
        auto& button = Look::TextButton(row, place, std::move(text), ok ? "green" : "red");
        button.clicked.Bind(alert, ok ? &AlertPanel::Ok : &AlertPanel::Cancel);
        return button;
    };
    SimpleButton& cancel = answer(Look::Column(0, 2), "Cancel", false);
    SimpleButton& ok = answer(Look::Column(1, 2), "OK", true);
    alert.cancelButton = cancel;
    alert.cancelTextLabel = cancel.mLabel;
    alert.okButton = ok;
    alert.okTextLabel = ok.mLabel;
    alert.okButtonWithoutCancel = answer(Look::Column(1, 3), "OK", true);

    // It is there to be created, and so to be found by `AlertPanel::Show`; then it can go off.
    alert.CallAfter(0, [&root] { root.SetActive(false); });
}

}  // namespace

void BuildWidgetsScene() {
    const auto [canvas, stage] = BuildPageFrame(
        {"Lists and effects",
         "An `OptimizedVerticalScrollView` shows any number of entries on a screenful of rows. "
         "`SimpleTweenFX` plays on the star, and an `AlertPanel` fades in to ask.",
         "widgets_scene.cpp"},
        2);
    OptimizedVerticalScrollView& list = AddList(stage);
    Rectangle& side =
        AddRectangle(stage, "Side", Place::Between({0.58f, 0}, {1, 1}, {14, 20, 20, 20}));
    AddListButtons(side, list);
    AddEffects(side);
    AddAlert(canvas);
}

}  // namespace Zentha::Demo
