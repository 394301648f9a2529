/*
 * Builds the panels page: a main panel that owns a stack of sample panels, a HUD with the buttons
 * that open them, and the objects for the tutorials. Some panels are built at once as inactive
 * children, others are handed over as templates to be copied. BuildPanelsScene makes the main
 * panel, then stores the HUD in it, and only then adds the tutorial objects, because these read
 * the HUD through the main panel.
 */
#include "engine/base/log.h"
#include "engine/motion/ease.h"
#include "engine/scene/templates.h"
#include "engine/ui/widget_group.h"
#include "framework/demo/demo.h"
#include "framework/demo/panels/demo_main_panel.h"
#include "framework/demo/scenes/parts/look.h"
#include "framework/demo/scenes/parts/page_frame.h"
#include "framework/demo/scenes/tutorial_objects.h"

namespace Zentha::Demo {
namespace {

using Pattern::UI::PanelController;

// Shared by the HUD's band and the main panel's bottom inset, so the shade over the panels ends
// where the HUD begins and the HUD buttons stay in reach.
constexpr float hudHeight = 330;

// What differs between sample panels. The name serves as the window's title and also as the child
// object's name or, after "Demo/", as the template's name.
struct Sheet {
    std::string name;
    std::string_view text;
    RectPlacement placement = Place::Centred({940, 820});
};

// Gives the window a fade and a scale, driven by an animation graph with a resting state and one
// state for each of the "Open" and "Close" triggers. Alpha starts at 0 so that the window doesn't
// show before the opening clip has set its first pose.
void AddOpenAndClose(SceneObject& window) {
    // Alpha reaches 1 at the halfway point while the scale takes the whole clip: at 0.25 alpha is
    // 0.5, and from 0.5 on it stays at 1. BackOut carries the scale a little past 1 before it
    // settles.
    const auto pose = [](SceneObject& object, float shown) {
        object.Get<WidgetGroup>().alpha = ClampToUnit(shown * 2);
        object.SetLocalScale(Vec3(Lerp(0.7f, 1.0f, Eased(Ease::BackOut, shown))));
    };
    // Closing is the same pose run backwards: progress 0.75 is drawn as 0.25 shown, with alpha
    // 0.5.
    const auto unpose = [pose](SceneObject& object, float progress) { pose(object, 1 - progress); };
    constexpr float length = SamplePanel::EffectSeconds;
    window.Add<WidgetGroup>().alpha = 0;
    window.Add<Animator>(AnimationGraph::Make({
        {.clip = {"closed"}},
        {.clip = {"open", length, false, pose}, .triggers = {"Open"}},
        {.clip = {"close", length, false, unpose}, .triggers = {"Close"}},
    }));
}

// Fills root with a full-size panel around one window. Validate runs last, when the window, its
// Animator and the back button are in place. Callers may count on mAnimator afterwards: AddPanel1
// uses it to get at the window.
template <class T>
T& BuildPanel(SceneObject& root, const Sheet& sheet) {
    Rectangle::Of(root).SetPlacement(Place::Fill());
    // Switched off before anything is added, so the panel isn't seen until it is pushed.
    root.SetActive(false);
    Image& window = Look::Window(root, sheet.placement, sheet.name);
    Look::Prose(window, Place::Fill({64, 144, 64, 200}), sheet.text, 40, TextAlign::Top);
    AddOpenAndClose(window.Object());

    T& panel = root.Add<T>();
    panel.enableFXTransition = true;
    panel.btnBack =
        Look::TextButton(window, Place::At(Anchor::Bottom, {0, 124}, {280, 132}), "Back", "red");
    panel.Validate();
    return panel;
}

// Builds the panel right away as an inactive child of the parent, whereas PanelTemplate leaves the
// building to a template.
template <class T>
T& AddPanel(Under parent, const Sheet& sheet) {
    return BuildPanel<T>(parent.object.AddChild(sheet.name), sheet);
}

template <class T>
T& PanelTemplate(const Sheet& sheet) {
    // The builder keeps its own copy of the sheet, as the caller's is a temporary. The text inside
    // is only a view, so it must point to something that lasts, such as a string literal.
    return Templates::Once<T>("Demo/" + sheet.name,
                              [sheet](SceneObject& root) { BuildPanel<T>(root, sheet); });
}

/// Sets a child panel off from its parent, which can still be pressed.
void DimParent(Under child) {
    Image& dim = AddImage(child, "Dim", Place::Fill(), {}, Look::Veil.WithAlpha(0.5f));
    dim.takesPresses = false;
    // The veil is added after the window and would lie over it; as the first child it lies behind.
    dim.Object().MoveToFirst();
}

Panel1& AddPanel1(Under main) {
    auto& panel = AddPanel<Panel1>(
        main, {"Panel 1",
               "`PushPanel` put this in place of the top panel.\n\nEvery panel is a stack too. "
               "These two open on this one's:"});
    // AddOpenAndClose put the Animator on the window's object, so this is the window, and the two
    // buttons move and fade with it.
    const Under window = panel.mAnimator->Object();
    panel.mBtnPanel1A =
        Look::TextButton(window, Place::Centred({330, 132}, {-180, -70}), "Panel 1A");
    panel.mBtnPanel1B =
        Look::TextButton(window, Place::Centred({330, 132}, {180, -70}), "Panel 1B");
    panel.mPanel1A = AddPanel<Panel1A>(
        panel, {"Panel 1A", "A child of Panel 1. Going back closes the deepest open panel first.",
                Place::Centred({500, 600}, {-270, -150})});
    panel.mPanel1B = PanelTemplate<Panel1B>(
        {"Panel 1B", "Another child, copied from a `Template` at its first push.",
         Place::Centred({500, 600}, {270, -150})});
    DimParent(*panel.mPanel1A);
    DimParent(*panel.mPanel1B);
    return panel;
}

void AddSamplePanels(DemoMainPanel& main) {
    main.mPanel1 = AddPanel1(main);
    main.mPanel2 = AddPanel<Panel2>(
        main, {"Panel 2",
               "`PushPanel` with `keepCurrentInStack` hid the top panel but kept it.\n\nOpen this "
               "over another panel and go back, and that one returns.",
               Place::Centred({940, 680})});
    main.mPanel3 =
        PanelTemplate<Panel3>({"Panel 3", "`PushPanelToTop` leaves the panel below in view.",
                               Place::Centred({620, 520}, {-200, 190})});
    main.mPanel4 = PanelTemplate<Panel4>(
        {"Panel 4",
         "`PushPanel` took the top panel off the stack.\n\nThis one is `useOnce`: each push copies "
         "its template, and each hide destroys the copy.",
         Place::Centred({940, 720})});
    // Set on the template itself, so that the copies are made with it.
    main.mPanel4->useOnce = true;
    main.mPanel5 = AddPanel<Panel5>(
        main, {"Panel 5", "Also pushed on top. A press on the shade behind it goes back too.",
               Place::Centred({620, 520}, {200, -190})});
}

DemoMainPanel& AddMainPanel(Under stage) {
    Rectangle& root = AddRectangle(stage, "MainPanel", Place::Fill({.bottom = hudHeight}));
    Label& invitation = Look::Prose(
        root, Place::Fill(120),
        "The stack is empty.\n\nOpen a few panels, one after another, and watch the log.");
    invitation.color = Look::Muted;

    auto& main = root.Object().Add<DemoMainPanel>();
    // The shade fills the panel and is created before the sample panels, so they come later among
    // the children and lie over it. A press beside a window lands on the shade.
    main.mBtnGlobalBack =
        AddControl<Components::JustButton>(root, "Shade", Place::Fill(), {}, Look::Veil);
    main.mBtnGlobalBack->mEnabledFX = false;
    main.guider = AddRectangle(root, "Guider", Place::Centred(Vec2(0)));
    main.EndTutorial();
    AddSamplePanels(main);

    // Makes one handler for each event text. The handler holds Refs and its own copy of the text,
    // because it is called long after this function has returned; the outer lambda may capture by
    // reference since it is used only here. Showing Panel 2 logs "Shown: Panel 2".
    const auto report = [&](std::string event) {
        return [event, stack = Ref(main), invitation = Ref(invitation)](PanelController* panel) {
            // The invitation shows exactly while the stack is empty. This runs even when no panel
            // is passed, and only the log line is left out then.
            invitation->SetEnabled(stack->StackCount() == 0);
            if (panel) Log::Info(event + panel->Object().Name());
        };
    };
    main.onAnyChildShow.Bind(report("Shown: "));
    main.onAnyChildHide.Bind(report("Hidden: "));
    return main;
}

ControlsHUD& AddHud(Under stage) {
    Rectangle& bar = AddRectangle(stage, "HUD", Place::BottomBand(hudHeight));
    Rectangle& upper = AddRectangle(bar, "Upper", Place::TopBand(136, 22, 13));
    Rectangle& lower = AddRectangle(bar, "Lower", Place::BottomBand(136, 22, 13));
    auto& hud = bar.Object().Add<ControlsHUD>();
    hud.mBtnPanel1 = Look::TextButton(upper, Look::Column(0, 5), "Panel 1");
    hud.mBtnPanel2 = Look::TextButton(upper, Look::Column(1, 5), "Panel 2");
    hud.mBtnPanel3 = Look::TextButton(upper, Look::Column(2, 5), "Panel 3");
    hud.mBtnPanel4 = Look::TextButton(upper, Look::Column(3, 5), "Panel 4");
    hud.mBtnPanel5 = Look::TextButton(upper, Look::Column(4, 5), "Panel 5");
    hud.mBtnDataDemo = Look::TextButton(lower, Look::Column(0, 3), "Data demo", "grey");
    // Replaced after the button is built, because TextButton also names the object after its text,
    // and the markup should stay out of that name.
    hud.mBtnDataDemo->mLabel->SetText("Data demo\n<size=62%>does nothing");
    hud.mBtnTutorialA = Look::TextButton(lower, Look::Column(1, 3), "Tutorial A", "green");
    hud.mBtnTutorialB = Look::TextButton(lower, Look::Column(2, 3), "Tutorial B", "green");
    return hud;
}

}  // namespace

void BuildPanelsScene() {
    const auto [canvas, stage] = BuildPageFrame(
        {"Panels and tutorials",
         "Panels live on a `PanelStack`, and each button pushes in its own way. Tutorial A is a "
         "script of steps; tutorial B is a hint that stays until it is done.",
         "panels_scene.cpp"},
        4);
    DemoMainPanel& main = AddMainPanel(stage);
    // Must be set before AddTutorialObjects, which dereferences it to place the hint and the tick.
    main.mControlsHud = AddHud(stage);
    AddTutorialObjects(canvas, main);
}

}  // namespace Zentha::Demo
