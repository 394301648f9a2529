/*
 * Builds the saved data scene in code: the page frame, the game data, a stack with the data panel
 * and its opener, and a row of action buttons. The helpers each build one part under a given
 * parent. `AddDataPanel` gathers the tabs, field, switch, bar and buttons into the panel's fields,
 * and the panel stays inactive until the stack shows it. The action buttons work on `dataGroup1`,
 * while the panel's controls belong to `dataGroup3`.
 */
#include "engine/base/text.h"
#include "framework/demo/data/demo_data_panel.h"
#include "framework/demo/demo.h"
#include "framework/demo/scenes/parts/look.h"
#include "framework/demo/scenes/parts/page_frame.h"
#include "framework/ui/widgets/custom_toggle_group.h"

namespace Zentha::Demo {
namespace {

using namespace Components;

// Kept free below the panel's stack, for the row of action buttons.
constexpr float actionsHeight = 170;
constexpr int timerSeconds = 90;

CustomToggleTab& AddTab(CustomToggleGroup& group, Under contents, int number) {
    const std::string name = "Tab " + ToText(number);
    const Vec2 size(210, 96);
    // Spreads four tabs evenly about the middle: numbers 1 to 4 give x as -321, -107, 107 and 321.
    // At a width of 210, a step of 214 leaves a gap of 4.
    const RectPlacement place =
        Place::Centred(size, {(static_cast<float>(number) - 2.5f) * 214, 0});
    auto& tab = AddControl<CustomToggleTab>(group, name, place, {}, Colors::Clear);
    tab.txtLabel = Look::Caption(tab, Place::Fill(), name, 38);
    // The four texts fill the same area, so they would overlap if shown together. This list ties
    // each one to the state of its tab.
    tab.contentsInActive = {Look::Prose(contents, Place::Fill(),
                                        Format("This line is the content of tab {0}.", number), 34)
                                .Rect()};
    tab.enableTextColorSwitch = true;
    tab.colorInactiveText = Look::Muted;
    tab.enableFontSizeSwitch = true;
    tab.fontSizeActive = 48;
    tab.fontSizeInactive = 38;
    tab.SetGroup(&group);
    return tab;
}

void AddTabs(DemoDataPanel& panel, Under window) {
    Image& strip = AddImage(window, "Strip", Place::TopBand(116, 130, 60), "kit/inset");
    Rectangle& contents = AddRectangle(window, "Contents", Place::TopBand(60, 250, 60));
    auto& group = strip.Object().Add<CustomToggleGroup>();
    // Starts with no size, and nothing here places it on a tab: that is left to the group.
    group.dynamicBackground =
        AddImage(strip, "Highlight", Place::Centred(Vec2(0)), "kit/rounded", Color::Rgb(0x38a9ff))
            .Rect();
    panel.mTab1 = AddTab(group, contents, 1);
    panel.mTab2 = AddTab(group, contents, 2);
    panel.mTab3 = AddTab(group, contents, 3);
    panel.mTab4 = AddTab(group, contents, 4);
    // Comes after all four tabs have joined the group. The choice stands when loading finds no
    // saved index from 1 to 4.
    panel.mTab1->SetOn(true);
}

CustomToggleSlider& AddSwitch(Under row) {
    auto& toggle = AddControl<CustomToggleSlider>(
        row, "Switch", Place::Against(Anchor::Right, {0, 0}, {190, 100}), "kit/inset");
    toggle.toggleTransform = AddIcon(toggle, "Knob", Place::Centred(Vec2(76)), "kit/circle").Rect();
    // A knob 76 wide, moved 44 from the middle, reaches 82 of the 95 to the edge, which leaves 13
    // at either end.
    toggle.onPosition = {44, 0};
    toggle.offPosition = {-44, 0};
    toggle.enableOnOffColor = true;
    toggle.onColor = Look::Green;
    toggle.offColor = Look::Muted;
    return toggle;
}

ProgressBar& AddBar(Under window) {
    Image& track = AddImage(window, "Bar", Place::TopBand(64, 462, 60), "kit/bar_track");
    AddImage(track, "Fill", Place::Fill(6), "kit/bar_fill", Look::Green).fillMode =
        FillMode::FromLeft;
    auto& bar = track.Object().Add<ProgressBar>();
    bar.txtProgessValue = Look::Caption(track, Place::Fill(), {}, 38);
    bar.isPercent = true;
    // Runs once the fill image and the label are in place, so that it can see both.
    bar.Validate();
    return bar;
}

DemoDataPanel& AddDataPanel(Under stack) {
    Rectangle& root = AddRectangle(stack, "DataPanel", Place::Fill());
    // Switched off before the component is added. On an active object the panel would be enabled
    // at once, and `LoadData` would reach for controls that are not set yet.
    root.Object().SetActive(false);
    Image& window = Look::Window(root, Place::Centred({1000, 750}), "Data panel");
    auto& panel = root.Object().Add<DemoDataPanel>();
    Look::Prose(window, Place::At(Anchor::TopRight, {-170, -84}, {80, 50}), "FPS", 32);
    panel.mTxtFPS =
        Look::Caption(window, Place::At(Anchor::TopRight, {-96, -84}, {76, 50}), "-", 38);
    AddTabs(panel, window);

    Rectangle& row = AddRectangle(window, "Row", Place::TopBand(110, 326, 60));
    // The field stops 220 short of the right edge. The switch takes 190 of that, which leaves 30
    // between them.
    panel.mInputFiled = AddInputField(row, "Field", Place::Fill({.right = 220}), "kit/inset",
                                      "Type something", {.typeface = Typeface::Body, .size = 42});
    panel.mTogSlider = AddSwitch(row);
    panel.mProgressBar = AddBar(window);

    Rectangle& buttons = AddRectangle(window, "Buttons", Place::BottomBand(132, 62, 53));
    panel.mBtnSave = Look::TextButton(buttons, Look::Column(0, 3), "Save", "green");
    panel.mBtnLoad =
        Look::TextButton<SimpleRichTextButton>(buttons, Look::Column(1, 3), "Load", "gold");
    panel.btnBack = Look::TextButton(buttons, Look::Column(2, 3), "Back", "red");
    // Kept until last, when all the controls and buttons above have been assigned.
    panel.Validate();
    return panel;
}

void AddPanelAndOpener(Under stage) {
    Rectangle& room = AddRectangle(stage, "Stack", Place::Fill({.bottom = actionsHeight}));
    auto& stack = room.Object().Add<Pattern::UI::PanelStack>();
    Button& opener = Look::TextButton(room, Place::Centred({440, 132}), "Open the panel");
    // The panel is built here, once, as the lambda is made, and not at each click. The lambda
    // keeps `Ref`s because it runs long after this function's own references are gone.
    const auto open = [stack = Ref(stack), panel = Ref(AddDataPanel(stack))] {
        stack->PushPanelToTop(panel.Get());
    };
    opener.clicked.Bind(open);
    // The panel also opens without a click. The call is put off by 0 seconds, not made in the
    // middle of building the scene.
    stack.CallAfter(0, open);
}

void AddActions(Under stage, Ref<ExampleGameData> data) {
    Rectangle& row = AddRectangle(stage, "Actions", Place::BottomBand(136, 22, 13));
    // Capturing `row` by reference is enough, as this helper is called only within the function.
    // The handlers bound below run later, so those that are lambdas hold their own copy of `data`.
    const auto action = [&row](int column, std::string text) -> Event<>& {
        return Look::TextButton(row, Look::Column(column, 4), std::move(text)).clicked;
    };
    action(0, "Randomize").Bind([data] {
        data->RandomizeData();
        data->Log();
    });
    action(1, "Start timers").Bind([data] {
        // Both kinds of timer get the same 90 seconds, so the two remaining times that `Log`
        // writes can be compared.
        data->dataGroup1->timeCouterData->Start(timerSeconds);
        data->dataGroup1->timerTask->Start(timerSeconds);
        data->Log();
    });
    action(2, "Log items").Bind(*data, &ExampleGameData::Log);
    action(3, "Log saver").Bind(*data, &ExampleGameData::LogAll);
}

}  // namespace

void BuildDataScene() {
    const PageFrame frame = BuildPageFrame(
        {"Saved data",
         "Save puts the controls into a `DataGroup`, which its `DataManager` writes to disk when "
         "you leave or quit. Change them, save, and come back. The row below works on a second "
         "group.",
         "data_scene.cpp"},
        9);
    auto& data = SceneObject::Create("GameData").Add<ExampleGameData>();
    // Called by hand, ahead of the panel and the action buttons: loading the panel, randomising
    // and logging all throw without it.
    data.Init();
    AddPanelAndOpener(frame.stage);
    AddActions(frame.stage, data);
}

}  // namespace Zentha::Demo
