/*
 * Builds three dialogs that each show one picture and one message. All follow the same path: the
 * root becomes a page, Kit::Message lays out the dialog from a short description, and the buttons
 * it gives back are bound. They differ in where a click goes, either to a method of the page or
 * straight to the screen manager.
 */
#include "game/scenes/pages/message_pages.h"

#include "game/scenes/kit/dialogs.h"
#include "game/scenes/pages/page_templates.h"
#include "game/screens/home/daily_gift_panel.h"
#include "game/screens/small_pages.h"

void BuildNoticePage(SceneObject& root) {
    auto& page = MakePage<NoticePopup>(root);
    const auto message = Kit::Message(root, "NoticeClose",
                                      {.title = "CHAMPION!",
                                       .ribbon = "kit/ribbon_gold",
                                       .picture = "brand/victory",
                                       .pictureSize = {480, 360},
                                       .text = "You have conquered every land of Emberveil. "
                                               "Any battle can be fought again from the map."});
    // The click goes through the page's own method, unlike the purchase alert, which closes
    // through the manager.
    message.ok.clicked.Bind(page, &NoticePopup::OnCloseButton);
}

void BuildPurchaseAlertPage(SceneObject& root) {
    MakePage<IAPAlertPanel>(root);
    const auto message = Kit::Message(root, "PurchaseAlertClose",
                                      {.title = "PURCHASE FAILED",
                                       .ribbon = "kit/ribbon_red",
                                       .picture = "icons/warning",
                                       .pictureSize = Vec2(220),
                                       .text = "The purchase did not go through.\n"
                                               "Please try again later."});
    // The page has no handler of its own to call, so the reference that MakePage returns is not
    // kept.
    BindClosePage(message.ok);
}

void BuildDailyGiftPage(SceneObject& root) {
    auto& page = MakePage<DailyGiftPanel>(root);
    const auto message = Kit::Message(root, "DailyGiftClaim",
                                      {.title = "DAILY GIFT",
                                       .ribbon = "kit/ribbon_gold",
                                       .picture = "shop/chest_1",
                                       .pictureSize = Vec2(360),
                                       .text = "The royal gift cart is still on the road. "
                                               "Until it comes, win your treasure in battle!"});
    // This dialog has two ways out, and they must stay apart: the main button claims, while the
    // extra close button on the same window only goes back.
    message.ok.clicked.Bind(page, &DailyGiftPanel::OnClaimButton);
    Kit::CloseButton(message.window, "DailyGiftClose")
        .clicked.Bind(page, &DailyGiftPanel::OnBackButton);
}
