/*
 * Builds the slot machine reels of the result pages. A reel is a framed drum with a clipped strip
 * inside, and it takes its items from a template chosen by kind, gold or cards. The templates
 * differ in looks but end in the same step, which connects the item's parts. Sounds and sparks
 * hang on the reel's own events, so whoever spins it need not trigger them.
 */
#include "game/scenes/results/reels.h"

#include <utility>

#include "engine/scene/templates.h"
#include "engine/ui/clip_mask.h"
#include "game/scenes/kit/celebration.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/sounds.h"

namespace {

constexpr Vec2 ReelSize{280, 296};
// Taken off each side, this leaves a strip of 244 by 260. The item captions, 220 and 216 wide, fit
// within it.
constexpr float FrameWidth = 18;

// The icon is passed in because it may sit deeper than the root, as it does on a card.
void FinishItem(SceneObject& root, Image& icon) {
    auto& item = root.Add<ItemSlotMachine>();
    item.rtf = Rectangle::Of(root);
    item.image = icon;
    item.text = Kit::Caption(root, "Amount", Place::Centred({220, 70}, {0, -92}), "", 58);
    item.nameTxt = Kit::Caption(root, "Name", Place::Centred({216, 44}, {0, 98}), "", 34);
}

void BuildGoldItem(SceneObject& root) {
    Rectangle::Of(root);
    FinishItem(root, AddIcon(root, "Icon", Place::Centred(Vec2(170), {0, 28}), {}));
}

void BuildCardItem(SceneObject& root) {
    Rectangle::Of(root);
    Image& card = Kit::Decor(root, "Card", Place::Centred({176, 190}, {0, -6}), "kit/card");
    FinishItem(root, AddIcon(card, "Icon", Place::Centred(Vec2(150), {0, 6}), {}));
    AddIcon(root, "Kind", Place::Centred(Vec2(72), {-76, -86}), "icons/card");
}

// One template for each kind, shared by all reels of that kind.
ItemSlotMachine& ItemTemplate(ReelKind kind) {
    return kind == ReelKind::Gold
               ? Templates::Once<ItemSlotMachine>("Reels/GoldItem", BuildGoldItem)
               : Templates::Once<ItemSlotMachine>("Reels/CardItem", BuildCardItem);
}

void AddLandingEffects(SlotMachine& reel, ReelKind kind) {
    const bool isGold = kind == ReelKind::Gold;
    Burst& sparks = Kit::Fountain(reel, Vec2(0), isGold ? "effects/coin" : "effects/glint");
    sparks.count = 16;
    sparks.speed = 1100;
    sparks.lifeTime = 0.8f;
    sparks.emitTime = 0.15f;
    reel.landed.Bind(sparks, &Burst::Play);
    Kit::BindThump(reel.landed, reel.Object());
    Kit::BindSound(reel.landed, "reel_stop");
    if (isGold) Kit::BindSound(reel.landed, "coins");
}

}  // namespace

SlotMachine& AddReel(Under parent, std::string name, Vec2 offset, ReelKind kind) {
    Image& drum = Kit::Decor(parent, std::move(name), Place::Centred(ReelSize, offset), "kit/reel");
    // Under the strip, or the frame's shadow would dim the prize's name and amount.
    Kit::Decor(drum, "Frame", Place::Fill(), "kit/reel_frame");
    Rectangle& window = AddRectangle(drum, "Strip", Place::Fill(FrameWidth));
    // Cuts off whatever part of the items lies outside the strip.
    window.Object().Add<ClipMask>();

    auto& reel = drum.Object().Add<SlotMachine>();
    // The reel works on the clipped strip, though the component itself sits on the drum.
    reel.rtf = window;
    reel.slotTemplate = ItemTemplate(kind);
    Kit::BindSound(reel.itemPassed, "reel_tick", 3);
    AddLandingEffects(reel, kind);
    return reel;
}
