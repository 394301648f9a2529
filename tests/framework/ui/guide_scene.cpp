#include "tests/framework/ui/guide_scene.h"

namespace {

using namespace Zentha::Components;
using namespace Zentha::Demo;

ImageWithText& AddNote(Under parent, std::string name) {
    Image& image = AddImage(parent, std::move(name), {});
    AddLabel(image, "Text", Place::Fill(), "");
    return image.Object().Add<ImageWithText>();
}

MessagesManager& MakeMessagesTemplate() {
    SceneObject& root = SceneObject::CreateTemplate("Messages");
    Rectangle::Of(root).SetPlacement(Place::Fill());
    auto& board = AddRectangle(root, "Board", {}).Object().Add<MessageWithPointer>();
    board.mRectMessage = AddRectangle(board, "Box", {});
    board.mTxtMessage = AddLabel(*board.mRectMessage, "Text", Place::Fill(), "");
    board.mRectPointer = AddRectangle(board, "Arrow", Place::Centred({40, 30}));

    auto& messages = root.Add<MessagesManager>();
    messages.mNotifications = {board};
    messages.mImgBlock = AddImage(root, "Block", Place::Fill());
    messages.mIwtMessage = AddNote(root, "Bubble");
    messages.mIwtToastMessage = AddNote(root, "Toast");
    return messages;
}

HoledLayerMask& AddFocus(Under parent) {
    auto& focus = AddRectangle(parent, "Focus", Place::Fill()).Object().Add<HoledLayerMask>();
    const auto part = [&focus](Vec2 anchor) -> Rectangle& {
        return AddImage(focus, "Part", Place::Against(anchor, {0, 0}, {0, 0})).Rect();
    };
    focus.rectContainer = focus.Object().Get<Rectangle>();
    focus.rectBorderLeft = part(Anchor::Left);
    focus.rectBorderRight = part(Anchor::Right);
    focus.rectBorderTop = part(Anchor::Top);
    focus.rectBorderBot = part(Anchor::Bottom);
    focus.rectHole = part(Anchor::Centre);
    focus.handGO = focus.Object().AddChild("Hand");
    return focus;
}

}  // namespace

GuideScene::GuideScene() {
    Assemble([this] {
        main = AddRectangle(canvas, "Main", Place::Fill()).Object().Add<MainPanel>();
        main->mBtnGlobalBack = AddControl<JustButton>(*main, "Back", Place::Fill());
        main->guider = AddRectangle(*main, "Guider", Place::Centred({100, 100}, {-400, 500}));
        main->mMessagesManager = MakeMessagesTemplate();
        main->EndTutorial();

        manager =
            AddRectangle(canvas, "Manager", Place::Fill()).Object().Add<DemoHomeTutorialsManager>();
        manager->inputBlocker = AddImage(*manager, "Blocker", Place::Fill());
        manager->focusHole = AddFocus(*manager);
    });
    manager->Init();
    host->Step();
}
