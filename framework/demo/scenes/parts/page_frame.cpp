/*
 * Builds the frame that the demo's pages share: camera, canvas, heading, and a footer with the log
 * and a tab for each lesson. BuildPageFrame first measures how tall the log must be for the lines
 * asked for, adds the fixed height of the tabs, and gives the scene what is left between heading
 * and footer as its stage.
 */
#include "framework/demo/scenes/parts/page_frame.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/clip_mask.h"
#include "framework/demo/data/example_assets.h"
#include "framework/demo/demo.h"
#include "framework/demo/scenes/parts/log_view.h"
#include "framework/demo/scenes/parts/look.h"
#include "framework/ui/fitting/screen_safe_area.h"

namespace Zentha::Demo {
namespace {

constexpr float headingHeight = 250;
constexpr float tabsHeight = 170;
constexpr float logPadding = 20;
// Used both to measure the log and to draw it, so the two agree. Tags are off, so markup in a
// logged line is shown as plain text.
constexpr TextFormat logFormat{.typeface = Typeface::Body,
                               .size = 30,
                               .align = TextAlign::BottomLeft,
                               .shrinkTo = 1,
                               .tags = false};

// A text of n lines needs n - 1 breaks, so 4 lines are measured as three breaks and "log". Lines
// must be at least 1: the subtraction is unsigned and would wrap round at 0.
float LogHeightFor(int lines) {
    const std::string sample = std::string(static_cast<std::size_t>(lines) - 1, '\n') + "log";
    return TextLayout::Measure(sample, logFormat, 1000).y + 2 * logPadding;
}

void AddHeading(Under screen, const PageText& text) {
    Image& band = AddImage(screen, "Heading", Place::TopBand(headingHeight), {}, Look::Ink);
    Look::Caption(band, Place::TopBand(80, 24, 36), text.title, 60, TextAlign::Left);
    Look::Prose(band, Place::TopBand(80, 24, 36), text.sources, 28, TextAlign::Right).color =
        Look::Muted;
    Look::Prose(band, Place::Fill({36, 104, 36, 14}), text.lesson, 34, TextAlign::TopLeft);
}

void AddLog(Under footer, float height) {
    Image& well = AddImage(footer, "Log", Place::TopBand(height, 10, 20), "kit/inset");
    Look::Prose(well, Place::TopBand(40, 14, 28), "log", 28, TextAlign::Right).color = Look::Muted;
    // The top and bottom insets take up the two paddings that LogHeightFor added, which leaves the
    // measured text height for the window.
    Rectangle& window = AddRectangle(well, "Window", Place::Fill({30, logPadding, 80, logPadding}));
    window.Object().Add<ClipMask>();

    // Far taller than its window, so that old lines slide out at the top.
    Label& text =
        AddLabel(window, "Lines", Place::BottomBand(8000), {}, logFormat, Color::Rgb(0xa9f0b4));
    // LogView writes to the Label on its own object, so it has to be added to this one and not to
    // the window.
    text.Object().Add<LogView>();
}

void AddTabs(Under footer) {
    Rectangle& bar = AddRectangle(footer, "Tabs", Place::BottomBand(tabsHeight - 10, 0, 13));
    const int count = static_cast<int>(Lessons().size());
    for (int index = 0; const Lesson& lesson : Lessons()) {
        const int scene = Scenes::IndexOf(lesson.name);
        Button& tab = AddButton(bar, std::string(lesson.name), Look::Column(index++, count),
                                scene == Scenes::CurrentIndex() ? "kit/tab_on" : "kit/tab_off");
        AddIcon(tab, "Icon", Place::At(Anchor::Top, {0, -60}, Vec2(76)), lesson.icon);
        Look::Caption(tab, Place::BottomBand(50, 8, 10), lesson.name, 36);
        // Captures the index by value, since the handler runs after the loop is over.
        tab.clicked.Bind([scene] { Scenes::Load(scene); });
    }
}

}  // namespace

PageFrame BuildPageFrame(const PageText& text, int logLines) {
    SceneObject::Create("Camera").Add<Camera>().background = Look::Night;
    Canvas& canvas = CreateCanvas("Demonstration");
    canvas.Object().Add<DemoScene>();

    Rectangle& screen = AddRectangle(canvas, "SafeArea", Place::Fill());
    auto& fitter = screen.Object().Add<Components::ScreenSafeArea>();
    fitter.canvas = canvas;
    fitter.root = screen;

    const float logHeight = LogHeightFor(logLines);
    // The 10 is the gap that AddLog leaves above the log; a log 200 high gives a footer of 380.
    const float footerHeight = logHeight + 10 + tabsHeight;
    AddHeading(screen, text);
    Image& footer = AddImage(screen, "Footer", Place::BottomBand(footerHeight), {}, Look::Ink);
    AddLog(footer, logHeight);
    AddTabs(footer);
    return {canvas,
            AddRectangle(screen, "Stage", Place::Fill({0, headingHeight, 0, footerHeight}))};
}

}  // namespace Zentha::Demo
