#include "game/scenes/pages/message_pages.h"

#include <string>
#include <string_view>

#include "game/scenes/kit/kit.h"
#include "game/scenes/pages/page_templates.h"
#include "game/screens/home/daily_gift_panel.h"
#include "game/screens/small_pages.h"

namespace {

struct Message {
    std::string_view title;
    std::string_view ribbon;
    std::string_view picture;
    Vec2 pictureSize;
    std::string_view text;
};

/// Gives the dialog's one button.
Button& AddMessage(SceneObject& root, const Message& message) {
    Image& window = Kit::Dialog(root, {900, 960}, message.title, message.ribbon);
    Kit::Rays(window, Place::Centred(Vec2(640), {0, 170}), Palette::Player);
    AddIcon(window, "Picture", Place::Centred(message.pictureSize, {0, 170}), message.picture);
    Kit::Prose(window, "Text", Place::Centred({740, 200}, {0, -130}), message.text, 46);
    return Kit::TextButton(window, root.Name() + "Close",
                           Place::At(Anchor::Bottom, {0, 140}, {420, 140}), "OK");
}

}  // namespace

void BuildNoticePage(SceneObject& root) {
    auto& page = MakePage<NoticePopup>(root);
    Button& close = AddMessage(root, {"CHAMPION!",
                                      "kit/ribbon_gold",
                                      "brand/victory",
                                      {480, 360},
                                      "You have conquered every land of Emberveil. "
                                      "Any battle can be fought again from the map."});
    close.clicked.Bind(page, &NoticePopup::OnCloseButton);
}

void BuildPurchaseAlertPage(SceneObject& root) {
    MakePage<IAPAlertPanel>(root);
    Button& close =
        AddMessage(root, {"PURCHASE FAILED", "kit/ribbon_red", "icons/warning", Vec2(220),
                          "The purchase did not go through.\n"
                          "Please try again later."});
    close.clicked.Bind([] { UIManager::Instance()->ClosePanel(); });
}

void BuildDailyGiftPage(SceneObject& root) {
    auto& page = MakePage<DailyGiftPanel>(root);
    Button& claim = AddMessage(root, {"DAILY GIFT", "kit/ribbon_gold", "shop/chest_1", Vec2(360),
                                      "The royal gift cart is still on the road. "
                                      "Until it comes, win your treasure in battle!"});
    claim.Object().SetName("DailyGiftClaim");
    claim.clicked.Bind(page, &DailyGiftPanel::OnClaimButton);
    Button& close = Kit::CloseButton(*claim.Object().Parent());
    close.Object().SetName("DailyGiftClose");
    close.clicked.Bind(page, &DailyGiftPanel::OnBackButton);
}
