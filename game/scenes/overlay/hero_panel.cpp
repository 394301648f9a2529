/*
 * Builds the hero's panel in the tray and hands its portrait, health bar, skill icon, shutter and
 * stat texts to InforHeroUI. Of the hero's own data only the name is set here.
 */
#include "game/scenes/overlay/hero_panel.h"

#include <string>
#include <string_view>

#include "game/data/game_data.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/overlay/panel_pieces.h"
#include "game/screens/overlay/infor_hero_ui.h"

namespace {

Label& AddStat(Under well, const std::string& name, float x, std::string_view icon) {
    return Kit::Counter(well, name, Place::At(Anchor::Top, {x, -68}, {230, 80}), icon);
}

}  // namespace

InforHeroUI& AddHeroPanel(Under tray) {
    SceneObject& root = Panel::Root(tray, "HeroPanel").Object();
    root.SetActive(false);
    auto& panel = root.Add<InforHeroUI>();

    GameData& data = GameData::Current();
    const Panel::Heading heading = Panel::AddHeading(root);
    // Read once while the panel is built, so a later change of the level being played does not
    // reach this text.
    heading.name.SetText(data.hardData.GetUnitName(data.PlayingLevelData().playerHeroId));
    panel.avatarImg = heading.portrait;
    panel.fillHp = heading.health;

    Image& skill = Kit::Decor(root, "Skill", Panel::Cards(0), "kit/card_purple");
    panel.skillImg = AddIcon(skill, "Icon", Place::Centred(Vec2(140), {0, 30}), {});
    panel.fillPow = Panel::Shutter(skill, Place::Fill({8, 8, 8, 14}));
    Kit::Caption(skill, "Caption", Place::BottomBand(56, 24, 14), "SKILL", 40);

    // Takes columns 1 to 3 beside the skill in column 0, so the two fill the root's four columns.
    Image& well = Kit::Decor(root, "Well", Panel::Cards(1, 3), "kit/inset");
    panel.hpText = AddStat(well, "HitPoints", -130, "icons/heart");
    panel.attackText = AddStat(well, "Damage", 146, "icons/damage");
    Kit::Prose(well, "Advice", Place::BottomBand(116, 12, 24),
               "Tap the field to move.\nAttacks charge the skill.", 36, Palette::Muted);
    return panel;
}
