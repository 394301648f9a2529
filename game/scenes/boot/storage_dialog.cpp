/*
 * Builds a hidden warning dialog and connects it to the `StorageNotice` that fills in its title
 * and text.
 */
#include "game/scenes/boot/storage_dialog.h"

#include "game/scenes/kit/dialogs.h"
#include "game/scenes/kit/transitions.h"
#include "game/scenes/pages/page_templates.h"
#include "game/screens/notices/storage_notice.h"

void AddStorageDialog() {
    SceneObject& canvas = CreateCanvas("StorageNotice", CanvasOrder::Alerts).Object();
    canvas.KeepAcrossScenes();
    SceneObject& dialog = AddRectangle(canvas, "Dialog", Place::Fill()).Object();
    Kit::AddPageTransitions(dialog);
    const auto message = Kit::Message(
        dialog, "StorageClose",
        {.ribbon = "kit/ribbon_red", .picture = "icons/warning", .pictureSize = Vec2(220)});

    // The notice sits on the canvas, not on the dialog, so it stays active while the dialog is
    // hidden.
    auto& notice = canvas.Add<StorageNotice>();
    notice.dialog = dialog;
    notice.title = message.title;
    notice.message = message.text;
    message.ok.clicked.Bind(notice, &StorageNotice::Dismiss);
    // Hidden last, after the labels and the button have been linked.
    dialog.SetActive(false);
}
