/*
 * Assembles the scene that the guide tests share: a main panel with its messages template, and a
 * tutorial manager with the overlay that dims the screen. The parts are linked inside one Assemble
 * call, and only then is the manager initialised and a frame run, so a derived fixture starts from
 * a settled scene.
 */
#include "tests/framework/ui/guide_scene.h"

#include "framework/ui/tutorial/focus_overlay.h"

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
    // The block comes before the bubble and the toast among the root's children, so it lies under
    // them and does not take presses meant for the bubble.
    messages.mImgBlock = AddImage(root, "Block", Place::Fill());
    messages.mIwtMessage = AddNote(root, "Bubble");
    messages.mIwtToastMessage = AddNote(root, "Toast");
    return messages;
}

}  // namespace

GuideScene::GuideScene() {
    Assemble([this] {
        main = AddRectangle(canvas, "Main", Place::Fill()).Object().Add<MainPanel>();
        main->mBtnGlobalBack = AddControl<JustButton>(*main, "Back", Place::Fill());
        main->guider = AddRectangle(*main, "Guider", Place::Centred({100, 100}, {-400, 500}));
        // The field holds a template here. Showing a message replaces it with a live copy, so a
        // reference taken earlier points at the template.
        main->mMessagesManager = MakeMessagesTemplate();
        main->EndTutorial();

        manager =
            AddRectangle(canvas, "Manager", Place::Fill()).Object().Add<DemoHomeTutorialsManager>();
        manager->inputBlocker = AddImage(*manager, "Blocker", Place::Fill());
        manager->focusHole = AddFocusOverlay(*manager, Colors::Black);
        manager->focusHole->handGO = manager->focusHole->Object().AddChild("Hand");
    });
    manager->Init();
    host->Step();
}
