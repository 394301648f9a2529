/*
 * Builds the pools page: templates for the shapes, the manager that pools them, a spawner with a
 * grid of points above a table, and controls to pause and release. BuildPoolsScene starts with the
 * page frame because that creates the camera which AimCamera looks up. The manager and the spawner
 * are then handed to the controls, whose handlers keep Refs to them.
 */
#include "engine/base/text.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/ease.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/templates.h"
#include "framework/demo/demo.h"
#include "framework/demo/pools/example_pools_manager.h"
#include "framework/demo/pools/example_spawner.h"
#include "framework/demo/pools/example_time_counter_job_system.h"
#include "framework/demo/scenes/parts/look.h"
#include "framework/demo/scenes/parts/page_frame.h"
#include "framework/demo/scenes/parts/shapes.h"

namespace Zentha::Demo {
namespace {

// With the values below this makes 66 spawn points on a field 14.85 wide and 8.1 deep.
constexpr int fieldColumns = 11;
constexpr int fieldRows = 6;
constexpr float cellSize = 1.35f;

// Takes the function that makes the model, not a model, so the model is made only when the
// template is built. The builder copies what it needs.
ModelRenderer& ShapeTemplate(const std::string& name, std::shared_ptr<Model> (*model)(),
                             Color color) {
    return Templates::Once<ModelRenderer>("Demo/" + name, [=](SceneObject& root) {
        const auto pop = [](SceneObject& shape, float progress) {
            shape.SetLocalScale(Vec3(Lerp(0.2f, 1.0f, Eased(Ease::BackOut, progress))));
        };
        root.Add<ModelRenderer>(model(), Material{.tint = color});
        // The pop starts whenever the shape is enabled, growing it from 0.2 to full size in a
        // quarter of a second.
        root.Add<ClipPlayer>(MotionClip{"pop", 0.25f, false, pop}).playsOnEnable = true;
    });
}

ExamplePoolsManager& AddPoolsManager() {
    auto& pools = SceneObject::Create("PoolsManager").Add<ExamplePoolsManager>();
    pools.redCubeTemplate = ShapeTemplate("RedCube", Shapes::Cube, Color::Rgb(0xf0484a));
    pools.blueCubeTemplate = ShapeTemplate("BlueCube", Shapes::Cube, Color::Rgb(0x38a9ff));
    pools.greenCubeTemplate = ShapeTemplate("GreenCube", Shapes::Cube, Look::Green);
    pools.sphereTemplate = ShapeTemplate("Sphere", Shapes::Sphere, Look::Gold);
    // The built-in pool takes the sphere template, so that must be assigned first. Init follows
    // when the templates and this pool are all set.
    pools.mBuiltInPool =
        std::make_shared<BuiltInTransformPool>(pools.sphereTemplate, 3, &pools.Object());
    pools.Init();
    return pools;
}

Components::HorizontalAlignment& AddRow(Under spawner) {
    SceneObject& row = spawner.object.AddChild("Row");
    row.SetPosition({0, 0, -6});
    // One model shared by the five beads.
    const std::shared_ptr<Model> bead = Shapes::Sphere();
    for (int i = 0; i < 5; ++i) row.AddChild("Bead").Add<ModelRenderer>(bead);
    auto& alignment = row.Add<Components::HorizontalAlignment>();
    // Called after the beads have been added, so that there is something to align.
    alignment.AlignByTweener();
    return alignment;
}

ExampleSpawner& AddSpawner() {
    auto& spawner = SceneObject::Create("Spawner").Add<ExampleSpawner>();
    const Vec2 field = Vec2(fieldColumns, fieldRows) * cellSize;
    for (int cell = 0; cell < fieldColumns * fieldRows; ++cell) {
        // Counts along the columns first, and the half step moves from a cell's corner to its
        // middle. Cell 12 is column 1, row 1: at is (2.025, 2.025), and less half the field the
        // point lands at x -5.4, z -2.025.
        const Vec2 at = (Vec2(cell % fieldColumns, cell / fieldColumns) + 0.5f) * cellSize;
        SceneObject& point = spawner.Object().AddChild("Point");
        point.SetPosition({at.x - field.x / 2, 0, at.y - field.y / 2});
        spawner.spawnPositions.emplace_back(point);
    }
    SceneObject& table = spawner.Object().AddChild("Table");
    // A cube 0.5 high centred at -0.75 has its top at -0.5, just where a shape one unit tall at
    // height 0 ends. The table reaches 0.25 beyond the field on each side.
    table.SetPosition({0, -0.75f, 0});
    table.SetLocalScale({field.x + 0.5f, 0.5f, field.y + 0.5f});
    table.Add<ModelRenderer>(Shapes::Cube(), Material{.tint = Color::Rgb(0x3d5cb8)});
    spawner.alignment = AddRow(spawner);
    return spawner;
}

void AimCamera() {
    // Dereferenced without a check, so a camera must exist by now; BuildPageFrame makes it.
    Camera& camera = *SceneObject::FindAnywhere<Camera>();
    camera.fieldOfView = 40;
    camera.narrowestAspect = 9.0f / 16;
    camera.Object().SetPosition({0, 36, -35});
    camera.Object().LookAt({0, 0, -7});
    ShaderValues::Set(ShaderValues::LightDirection, {Normalized(Vec3(-0.5f, 1, -0.1f)), 0});
}

void AddControls(Under stage, Ref<ExamplePoolsManager> pools, Ref<ExampleSpawner> spawner) {
    // Both numbers are read afresh at each update: the active items from the manager, and the
    // ModelRenderers found below its object.
    Look::Readout(stage, Place::BottomBand(56, 166, 20), [pools] {
        return Format("In use: `{0}`     Ever made: `{1}`", pools->ActiveItems().size(),
                      pools->Object().FindAllBelow<ModelRenderer>(Search::Everything).size());
    });
    Rectangle& row = AddRectangle(stage, "Actions", Place::BottomBand(136, 22, 13));
    Look::TextButton(row, Look::Column(0, 2), "Pause or resume").clicked.Bind([spawner] {
        // Switches only the spawner component; the manager and the release button are left as they
        // are.
        spawner->SetEnabled(!spawner->IsEnabled());
    });
    Look::TextButton(row, Look::Column(1, 2), "Release one by one").clicked.Bind([pools] {
        // Grows before each call, so the first item is released after 0.03 seconds, the second
        // after 0.06 and the tenth after 0.3. Being local, it starts from 0 at each press.
        float delay = 0;
        for (const Ref<Component>& item : pools->ActiveItems())
            pools->Release(*item, delay += 0.03f);
    });
}

}  // namespace

void BuildPoolsScene() {
    const PageFrame frame = BuildPageFrame(
        {"Pools and timers",
         "A `PoolsContainer` hands out a shape ten times a second and takes back all but ten of a "
         "kind, so it soon stops making new ones. In the log: `WaitUtil`, a job counter and a "
         "`Benchmark`.",
         "pools_scene.cpp"},
        12);
    AimCamera();
    ExamplePoolsManager& pools = AddPoolsManager();
    AddControls(frame.stage, pools, AddSpawner());
    SceneObject::Create("TimeCounter").Add<ExampleTimeCounterJobSystem>();
}

}  // namespace Zentha::Demo
