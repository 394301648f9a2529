/*
 * Tests the boards, guides, bubbles and toasts that the main panel shows through its messages
 * manager. That manager begins as a template and is copied on first use, so what Messages()
 * returns changes with the first message. The tests look at where a board and its arrow stand
 * relative to a target, how boards are reused by id, which presses close a message, and how long a
 * toast lasts.
 */
#include "engine/motion/clip_player.h"
#include "tests/framework/ui/guide_scene.h"

namespace {

using namespace Zentha::Components;
using enum PointerAlignment;

class MessagesTest : public GuideScene {
protected:
    MessageWithPointer& Show(int id, Rectangle& at) {
        return main->ShowNotificationBoard({{"Hello", {300, 200}}, id, at, Top});
    }

    MessagesManager& Messages() const { return *main->mMessagesManager; }

    /// Its centre is the canvas's.
    Rectangle& target = AddRectangle(*main, "Target", Place::Centred({200, 100}).WithPivot({0, 0}));
};

TEST_F(MessagesTest, TheArrowStandsOnEachSideAndPointsAtTheTarget) {
    struct Case {
        PointerAlignment side;
        Vec2 place;
        float degrees;
    };
    MessageWithPointer& board = Show(0, target);
    const SceneObject& arrow = board.RectPointer().Object();
    // The offsets add half the target, the gap of 10 and half the 40 by 30 arrow: 100 + 10 + 20 =
    // 130 across and 50 + 10 + 15 = 75 up or down.
    for (const auto [side, place, degrees] :
         {Case{TopLeft, {-130, 75}, 45}, Case{Top, {0, 75}, 0}, Case{TopRight, {130, 75}, -45},
          Case{Left, {-130, 0}, 90}, Case{Center, {0, 0}, 90}, Case{Right, {130, 0}, -90},
          Case{BotLeft, {-130, -75}, -235}, Case{Bot, {0, -75}, 180},
          Case{BotRight, {130, -75}, 235}}) {
        board.PointToTarget(target, side, 10);
        const float angle = glm::radians(degrees);
        EXPECT_PRED2(Near, Vec2(canvas.Object().ToLocal(arrow.Position())), place) << degrees;
        // Comparing directions instead of angles makes rotations a full turn apart count as equal.
        EXPECT_PRED2(Near, Vec2(arrow.Right()), Vec2(std::cos(angle), std::sin(angle))) << degrees;
    }
}

TEST_F(MessagesTest, TheFirstBoardStaysShownAndMeetsATargetThatIsSizedLate) {
    const MessageWithPointer& board = Show(0, target);
    host->Step(3);
    // The target grows after the board was placed, so the board has to keep following it for its
    // lower edge to meet the new top.
    target.SetHeight(500);
    host->Step(3);
    EXPECT_TRUE(board.IsRunning());
    EXPECT_NEAR(board.RectMessage().ScreenArea().min.y, target.ScreenArea().max.y, 0.01f);
}

TEST_F(MessagesTest, BoardsAreReusedByIdAndThePoolOutlivesTheirTargets) {
    const MessageWithPointer* first = &Show(0, target);
    EXPECT_EQ(&Show(0, target), first);
    EXPECT_NE(&Show(1, target), first);
    main->HideNotificationBoard(0);
    // Hiding id 0 frees its board, and the next new id takes that object instead of a new one.
    EXPECT_EQ(&Show(2, target), first);

    // Boards still refer to the target when it is destroyed. The manager must cope with that and
    // be able to show another.
    target.Object().DestroyNow();
    host->Step();
    EXPECT_TRUE(main->ShowGuide("Again", Right, {776, 100}).IsRunning());
    EXPECT_EQ(Messages().mNotifications.size(), 1u);
}

TEST_F(MessagesTest, AGuideIgnoresItsPositionAndEachCallbackHearsTheBackButton) {
    int calls = 0;
    const auto show = [&](Vec3 position) {
        return main->ShowGuide(position, "Hi", Right, {776, 100}, [&] { ++calls; })
            .RectMessage()
            .Position();
    };
    EXPECT_PRED2(Near, Vec2(show({-430, 570, 0})), Vec2(show({0, 0, 0})));
    main->ShowBackButton(true);
    finger.Tap("Back");
    // Both calls of show add a callback, and the single tap runs each once. The second guide does
    // not replace the first one's callback.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Messages().GetActiveNotification(0), nullptr);
}

TEST_F(MessagesTest, AToastShowsOnTheCopyAndLastsASecondOfGameTimeFromItsLatestShow) {
    main->ShowToastMessage("One");
    // Taken after the first show, when the field already refers to the copy.
    const ImageWithText& toast = *Messages().mIwtToastMessage;
    host->Run(0.5);
    main->ShowToastMessage("Two");
    host->Run(0.9);
    Clock::SetScale(0);
    host->Run(2);
    // The toast has had 0.9 seconds of game time since "Two", though 1.4 since "One", and the 2
    // seconds with the clock stopped do not count. The 0.2 that follow bring it to 1.1, past its
    // limit.
    EXPECT_TRUE(toast.IsRunning());
    Clock::SetScale(1);
    host->Run(0.2);
    EXPECT_FALSE(toast.IsRunning());
}

TEST_F(MessagesTest, OnlyAPressOutsideABubbleClosesItAndItsBlock) {
    const SceneObject& bubble = main->ShowMessageBubble(target, "Hm", {300, 200}, true);
    const Area area = bubble.Get<Rectangle>().ScreenArea();
    finger.TapAt(area.Centre());
    EXPECT_TRUE(bubble.IsActive());
    EXPECT_TRUE(Messages().mImgBlock->IsRunning());
    // Five pixels beyond the corner is outside the bubble but still on the block, which takes the
    // press.
    finger.TapAt(area.max + 5.0f);
    EXPECT_FALSE(bubble.IsActive());
    EXPECT_FALSE(Messages().mImgBlock->IsRunning());
}

TEST_F(MessagesTest, AToastWithAClipLastsAsLongAsTheClip) {
    // No message has been shown yet, so the clip player goes onto the template and reaches the
    // toast through the copy. From then on Messages() gives that copy.
    Messages().mIwtToastMessage->Object().Add<ClipPlayer>(MotionClip{"rise", 3});
    main->ShowToastMessage("Slow");
    host->Run(2.9);
    EXPECT_TRUE(Messages().mIwtToastMessage->IsRunning());
    host->Run(0.2);
    EXPECT_FALSE(Messages().mIwtToastMessage->IsRunning());
}

}  // namespace
