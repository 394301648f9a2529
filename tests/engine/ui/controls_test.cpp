/*
 * Drives toggles, sliders and input fields with a simulated finger and keyboard, and compares what
 * their listeners hear, in order, with what is expected.
 */
#include <string>

#include "tests/engine/ui/interface_test.h"

namespace {

using Controls = InterfaceTest;
using testing::ElementsAre;

TEST_F(Controls, AGroupKeepsOneToggleOnAndTellsOfTheOldOneFirst) {
    auto& group = canvas.Object().Add<ToggleGroup>();
    auto& first = AddControl<Toggle>(canvas, "A", Place::TopBand(200));
    first.SetGroup(&group);
    first.SetOn(true);
    // The copy is taken while the first toggle is on, so the group has to settle the conflict by
    // leaving the copy off.
    Toggle& second = Copy(first, &canvas.Object());
    second.Rect().SetPlacement(Place::BottomBand(200));
    EXPECT_FALSE(second.IsOn());

    std::vector<std::string> heard;
    first.changed.Add([&](bool on) { heard.emplace_back(on ? "A on" : "A off"); });
    second.changed.Add([&](bool on) { heard.emplace_back(on ? "B on" : "B off"); });
    finger.Tap(second);
    // B is already on and the group does not allow none yet, so this tap causes no event.
    finger.Tap(second);
    first.SetOn(true);
    EXPECT_THAT(heard, ElementsAre("A off", "B on", "B off", "A on"));

    group.allowsNone = true;
    finger.Tap(first);
    EXPECT_EQ(group.Chosen(), nullptr);
}

TEST_F(Controls, ASliderFollowsTheFingerAndItsKnobDoesNotJump) {
    for (const bool vertical : {false, true}) {
        const Vec2 along = vertical ? Vec2(0, 1) : Vec2(1, 0);
        Slider& slider = AddSlider(canvas, "Slider", Place::Centred(100.0f + along * 400.0f),
                                   {.knobSize = {100, 100}, .vertical = vertical});
        slider.max = 10;
        float heard = -1;
        slider.changed.Add([&](float value) { heard = value; });

        finger.TapAt(middle + along * 50.0f);
        // The slider is 500 units long and its knob 100, so the knob travels 400 units, or 200
        // pixels. A tap 50 pixels past the middle gives (100 + 50) / 200 * 10 = 7.5.
        EXPECT_NEAR(heard, 7.5f, 0.01f);
        // The finger grabs the knob 20 pixels off its centre and moves back by 50, which brings
        // the centre to the middle and the value to 5. A knob that jumped to the finger would give
        // 6.
        finger.Drag(middle + along * 70.0f, middle + along * 20.0f);
        EXPECT_NEAR(heard, 5, 0.01f);
        EXPECT_THAT(slider.knob->Position(), IsAt(middle.x, middle.y));
        finger.Drag(middle, middle - along * 250.0f);
        EXPECT_EQ(heard, 0);
        slider.SetValue(99);
        EXPECT_EQ(heard, 10);
        slider.Object().DestroyNow();
    }
}

TEST_F(Controls, AFieldTakesWholeCharactersOnlyWhileItIsEdited) {
    InputField& field = AddInputField(canvas, "Name", Place::Centred({600, 130}));
    field.mostCharacters = 4;
    std::vector<std::string> ended;
    field.editingEnded.Add([&](const std::string& text) { ended.push_back(text); });

    finger.Type("early");
    finger.Tap(field);
    // The limit counts characters, not bytes: "Zoë€" fits and "uro" is dropped. Backspace then
    // removes all three bytes of the euro sign.
    finger.Type("Zoë€uro");
    finger.TapKey(Key::Backspace);
    finger.TapAt({5, 5});
    finger.Type("late");
    finger.Tap(field);
    finger.Type("!");
    finger.TapKey(Key::Enter);
    EXPECT_THAT(ended, ElementsAre("Zoë", "Zoë!"));
    EXPECT_EQ(field.label->Text(), "Zoë!");
}

}  // namespace
