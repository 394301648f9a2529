/*
 * Turns the tutorial's step counter into lessons that a script can await. Say shows its line at
 * once, while PointAt blocks input until the hole has closed in. Prompt then shows the line,
 * pauses the battle and lets presses through. Both kinds wait in NextStep, which also sets the
 * battle running again.
 */
#include "game/screens/tutorial/coach.h"

#include <utility>

namespace {

using Zentha::Components::PointerAlignment;
using Zentha::Demo::DemoChainTutorial;

constexpr float guideWidth = 776;
constexpr float focusSeconds = 0.5f;

}  // namespace

Coach::Coach(DemoChainTutorial& tutorial)
    : tutorial(tutorial),
      manager(Zentha::Demo::DemoHomeTutorialsManager::Instance()),
      panel(Zentha::Demo::MainPanel::Instance()),
      stepsSeen(tutorial.Step) {
    Block();
}

void Coach::ShowGuide(Line line) {
    board = panel->ShowGuide(line.text, PointerAlignment::Right, {guideWidth, line.height});
}

Routine Coach::Say(Line line) {
    ShowGuide(line);
    board->ShowSkipGuide(true);
    panel->ShowBackButton(true);
    co_await NextStep();
    board->ShowSkipGuide(false);
    panel->ShowBackButton(false);
}

Routine Coach::PauseAndSay(Line line) {
    DemoChainTutorial::PauseGame(true);
    co_await Say(line);
}

Routine Coach::PointAt(Spot spot, Line line) {
    Block();
    // The callback copies the line, but its text is only a view, so the text must outlive the
    // lesson, as a string literal does.
    manager->focusHole->ForcusToSceneObject(
        *spot.place, focusSeconds, {.max = spot.size}, [this, line] { Prompt(line); }, 0,
        spot.lift);
    co_await FinishPointing();
}

Routine Coach::PointAt(Ref<Rectangle> control, Line line) {
    Block();
    manager->focusHole->FocusToTarget(*control, focusSeconds, [this, line] { Prompt(line); });
    co_await FinishPointing();
}

Routine Coach::WaitFor(std::function<bool()> condition) {
    tutorial->isWaiting = true;
    co_await Until(std::move(condition));
}

void Coach::Leave(std::function<void()> whenGone) { panel->Hide(std::move(whenGone)); }

void Coach::Clear() {
    manager->focusHole->Active(false);
    // There is no board until the first guide has been shown.
    if (board) board->Hide();
    panel->EndTutorial();
}

void Coach::Prompt(Line line) {
    ShowGuide(line);
    if (line.overFocus) board->Object().SetParent(&manager->Object());
    DemoChainTutorial::PauseGame(true);
    Unblock();
}

Routine Coach::NextStep() {
    co_await Until([this] { return tutorial->Step > stepsSeen; });
    // Rises by one and does not jump to Step. With Step at 5 and stepsSeen at 3, two lessons pass
    // at once and the third waits.
    ++stepsSeen;
    DemoChainTutorial::PauseGame(false);
}

Routine Coach::FinishPointing() {
    co_await NextStep();
    Block();
}
