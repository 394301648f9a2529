#include "game/scenes/boot/storage_dialog.h"

#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/transitions.h"
#include "game/scenes/pages/page_templates.h"
#include "game/screens/notices/storage_notice.h"

void AddStorageDialog() {
    SceneObject& canvas = CreateCanvas("StorageNotice", CanvasOrder::Alerts).Object();
    canvas.KeepAcrossScenes();
    SceneObject& dialog = AddRectangle(canvas, "Dialog", Place::Fill()).Object();
    Kit::AddPageTransitions(dialog);
    Image& window = Kit::Dialog(dialog, {920, 900}, "", "kit/ribbon_red");
    AddIcon(window, "Picture", Place::Centred(Vec2(200), {0, 220}), "icons/warning");

    auto& notice = canvas.Add<StorageNotice>();
    notice.dialog = dialog;
    notice.title = window.Object().FindBelow<Label>();
    notice.message = Kit::Prose(window, "Text", Place::Centred({780, 300}, {0, -50}), "", 48);
    Kit::TextButton(window, "StorageClose", Place::At(Anchor::Bottom, {0, 140}, {420, 140}), "OK")
        .clicked.Bind(notice, &StorageNotice::Dismiss);
    dialog.SetActive(false);
}
