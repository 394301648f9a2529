/*
 * Builds the world map from a layout file: a tall scrolling sheet of pictures, a button for each
 * level and a marker, with a fixed tray over its lower end. The layout is read and checked first,
 * and the later steps rely on those checks for their divisions and positions. Level buttons are
 * anchored by fractions of the sheet, so they keep to their spots on the picture at whatever size
 * the sheet is shown. The page receives references to the parts it has to update.
 */
#include "game/scenes/pages/world_map_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/base/text.h"
#include "engine/motion/clip_player.h"
#include "engine/render/picture.h"
#include "engine/storage/config_file.h"
#include "game/data/game_constant.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/sounds.h"
#include "game/scenes/kit/transitions.h"
#include "game/scenes/pages/page_templates.h"
#include "game/screens/map/land_ui.h"
#include "game/screens/map/map_sheet.h"
#include "game/screens/map/rate_ui_element.h"
#include "game/screens/map/world_map_panel.h"

namespace {

// Shared by the level button and the ring of the marker, which is 30 wider, so the two stay
// matched.
constexpr float NodeSize = 170;

struct MapLayout {
    Vec2 size{0};
    std::vector<std::string> tiles;                    ///< From the bottom up, equally tall.
    std::array<Vec2, GameConstant::MaxLevel> nodes{};  ///< From the bottom left.
};

// The checks guard the arithmetic further down: AddMap divides by the size, and AddTiles by the
// number of tiles.
void ReadConfig(ConfigReader& in, MapLayout& layout) {
    in.Required("size", layout.size);
    in.Required("tiles", layout.tiles);
    in.Required("nodes", layout.nodes);
    in.Check(layout.size.x > 0 && layout.size.y > 0, "size", "a positive width and height");
    in.Check(!layout.tiles.empty(), "tiles", "at least one picture");
    in.Check(std::ranges::all_of(layout.tiles, Picture::Exists), "tiles",
             "names of shipped pictures");
    // A node inside the size turns into an anchor between 0 and 1 on both axes.
    for (const Vec2 node : layout.nodes)
        in.Check(Area{{0, 0}, layout.size}.Contains(node), "nodes", "points on the map");
}

MapLayout LoadLayout() { return LoadConfig<MapLayout>("config/world_map.json"); }

void AddTiles(Under sheet, const std::vector<std::string>& tiles) {
    // With four tiles each share is 0.25, and the second spans 0.25 to 0.5 of the sheet's height.
    const float share = 1.0f / static_cast<float>(tiles.size());
    for (float bottom = 0; const std::string& tile : tiles) {
        // Each reaches a little under the next, so that no seam shows.
        Kit::Decor(sheet, "Tile", Place::Between({0, bottom}, {1, bottom + share}, {0, -2, 0, 0}),
                   tile);
        bottom += share;
    }
}

// `anchor` is a fraction of the sheet, not a point on it. Levels count from 1.
LandUI& AddLand(Under sheet, int level, Vec2 anchor) {
    auto& land = AddControl<LandUI>(sheet, "Level" + ToText(level),
                                    Place::At(anchor, {0, 0}, Vec2(NodeSize)), "map/node_open");
    land.greyWhenUnusable = false;
    Kit::AddClickSound(land);
    // The cast picks the overload of OnClick that takes no arguments.
    land.clicked.Bind(land, static_cast<void (LandUI::*)()>(&LandUI::OnClick));
    land.landIdTxt = Kit::Caption(land, "Number", Place::Centred({110, 90}, {0, 12}), {}, 68);
    Image& lock = Kit::Decor(land, "Lock", Place::Fill(), "map/node_locked");
    AddIcon(lock, "Icon", Place::Centred(Vec2(76), {0, 14}), "icons/lock");
    land.lockIconGO = lock.Object();

    Rectangle& row = AddRectangle(land, "Rating", Place::At(Anchor::Bottom, {0, 0}, {150, 50}));
    land.rateUIElement = row.Object().Add<RateUIElement>();
    for (const float x : {-50, 0, 50}) {
        Image& star = AddIcon(row, "Star", Place::Centred(Vec2(50), {x, 0}), "icons/star");
        // Added from left to right, so the first entry is the left star.
        land.rateUIElement->startList.emplace_back(star.Object());
    }
    // A new button starts with no stars and locked. These calls come last, once the label, the
    // lock and the stars are in place.
    land.RateIt(0);
    land.Lock();
    return land;
}

// Half a sine wave carries the pin from -16 up to 8 and back to -16. Both ends match, so the loop
// repeats without a jump.
void PoseBob(SceneObject& pin, float progress) {
    const float lift = 24 * std::sin(progress * std::numbers::pi_v<float>);
    Rectangle::Of(pin).SetAnchoredPosition({0, lift - 16});
}

/// A pin that bobs over the level's button, and a ring round the button.
Rectangle& AddMark(Under sheet) {
    // The mark has no size of its own, so moving it carries the ring and the pin along. The ring's
    // centre lies 85 below it, half a button, so the mark belongs at the middle of a button's top
    // edge.
    Rectangle& mark = AddRectangle(sheet, "Mark", Place::Centred(Vec2(0)));
    Image& ring = Kit::Decor(mark, "Ring", Place::Centred(Vec2(NodeSize + 30), {0, -NodeSize / 2}),
                             "world/selection_ring", Palette::Gold);
    Kit::Pulse(ring.Object(), 0.12f);

    Image& pin =
        AddIcon(mark, "Pin", Place::Against(Anchor::Bottom, {0, 0}, {110, 140}), "map/marker");
    auto& bob = pin.Object().Add<ClipPlayer>(MotionClip{"bob", 0.9f, true, PoseBob});
    bob.playsOnEnable = true;
    bob.realTime = true;
    return mark;
}

void AddMap(WorldMapPanel& page) {
    const auto layout = LoadLayout();
    ScrollView& view = AddScrollView(page, "Map", Place::Fill());
    view.elastic = false;
    Rectangle& sheet = *view.content;
    sheet.SetPlacement(Place::BottomBand(layout.size.y));
    // The ratio lets the height follow from the width: a map 1000 wide and 3000 tall gives 3.
    sheet.Object().Add<MapSheet>().heightPerWidth = layout.size.y / layout.size.x;
    page.scrollRect = view;
    page.container = sheet;

    // The order of adding is the order of drawing: the pictures, then the buttons on them, then
    // the marker over both.
    AddTiles(sheet, layout.tiles);
    // The list starts at 0 and the levels at 1, so level n is at index n - 1.
    for (int level = 1; const Vec2 node : layout.nodes)
        page.landUIList.emplace_back(AddLand(sheet, level++, node / layout.size));
    page.lastPlayingLevelMarkTF = AddMark(sheet);
}

void AddTray(WorldMapPanel& page) {
    Image& tray = AddImage(page, "Tray", Place::BottomBand(214), "kit/tray");
    page.m_ButtonBack = Kit::RoundButton(
        tray, "MapBack", Place::At(Anchor::Left, {120, -14}, Vec2(144)), "icons/back");
    Kit::BindSound(page.m_ButtonBack->clicked, "page_close");
    page.m_ButtonPlay = Kit::TextButton(tray, "MapPlay", Place::Centred({520, 150}, {0, -14}), {},
                                        Kit::Hue::Green, "icons/play");
    // The button is made without text, and its own label is what the page gets for the level.
    page.playingLevelTxt = page.m_ButtonPlay->Object().FindBelow<Label>();
}

}  // namespace

// The layout is dropped at once. Loading it is the test, so a flaw shows here and not when the map
// is first opened.
void CheckWorldMapConfig() { LoadLayout(); }

void BuildWorldMapPage(SceneObject& root) {
    auto& page = MakePage<WorldMapPanel>(root);
    AddMap(page);
    AddTray(page);
}
