/*
 * Builds the template object of a unit from its entry in the armoury. UnitTemplate passes
 * BuildUnit to the template store, and BuildUnit takes one of three routes: hero, miner or plain
 * soldier. Each route starts with AddUnit, which supplies the common parts. Soldiers and heroes
 * are then armed, and a hero goes on to get a model, a skill and its selection marks. The parts
 * are joined by references and event bindings, so a part must exist before the step that links to
 * it.
 */
#include "game/scenes/templates/unit_templates.h"

#include "engine/base/error.h"
#include "engine/motion/animator.h"
#include "engine/navigation/agent.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/model_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/templates.h"
#include "game/battle/battle_layers.h"
#include "game/battle/combat/attacks.h"
#include "game/battle/combat/eye.h"
#include "game/battle/combat/projectiles.h"
#include "game/battle/skills/spear_throw_skill.h"
#include "game/battle/skills/spray_arrow_skill.h"
#include "game/battle/units/health_bar.h"
#include "game/battle/units/hero.h"
#include "game/battle/units/miner.h"
#include "game/battle/units/unit_effects.h"
#include "game/data/game_data.h"
#include "game/data/game_utilities.h"
#include "game/scenes/kit/palette.h"
#include "game/scenes/templates/armoury.h"
#include "game/scenes/templates/effect_templates.h"
#include "game/scenes/templates/health_bar_template.h"
#include "game/scenes/templates/projectile_templates.h"

namespace {

// Gap between the top of a unit and its health bar: a unit 2 high has its bar anchor at 2.9.
constexpr float BarClearance = 0.9f;
constexpr float HeroTapRadius = 4;

template <class... Args>
void ShowEffectOn(Event<Args...>& event, SceneObject& root, std::string_view name, float height) {
    // Each call adds a spawner of its own, so several effects can sit on one root, each answering
    // a different event. A miner ends up with three: "hit", "fall" and "coins".
    auto& spawner = root.Add<EffectSpawner>();
    spawner.effect = PooledEffect(name);
    spawner.offset.y = height;
    event.Bind(spawner, &EffectSpawner::Spawn);
}

/// What every unit has: legs, a body, a shadow, a health bar, and the look of being hit.
template <class Kind>
Kind& AddUnit(SceneObject& root, UnitID id, const Armoury::Unit& config) {
    Kind& unit = root.Add<Kind>();
    unit.id = id;
    // Heroes are told apart by id alone, so GetUnitType is asked only about other units.
    unit.unitType = IsHeroId(id) ? UnitType::HERO : GameUtilities::GetUnitType(id);
    unit.dieSfxID = config.dieSound;
    unit.SetHeight(config.height);
    unit.navMeshAgent = root.Add<Agent>();

    auto& body = root.Add<CapsuleCollider>();
    body.radius = config.girth;
    body.height = config.height;
    // Raised by half the height so that the capsule stands on the unit's origin instead of being
    // centred on it.
    body.centre.y = config.height / 2;
    body.SetEnabled(false);
    unit.collider = body;
    // A quarter wider than the body: a girth of 0.8 gives a shadow of radius 1.
    root.Add<BlobShadow>().radius = config.girth * 1.25f;

    unit.healthTemplate = HealthBarTemplate();
    unit.heathBarTransform = root.AddChild("BarAnchor");
    unit.heathBarTransform->SetLocalPosition({0, config.height + BarClearance, 0});

    auto& flash = root.Add<HitFlash>();
    flash.SetEnabled(false);
    unit.DamagedEvent.Bind(flash, &HitFlash::Flash);
    ShowEffectOn(unit.DamagedEvent, root, "hit", config.height * 0.7f);
    ShowEffectOn(unit.VanishEvent, root, "fall", 0);
    return unit;
}

// Anything that is neither Slash nor Shoot becomes an ArchiAttack. A slash returns before the
// projectile name is read, so its entry needs none.
BaseAttack& AddAttack(SceneObject& root, const Armoury::Attack& config) {
    if (config.kind == Armoury::AttackKind::Slash) return root.Add<SlashAttack>();

    const auto load = [&](RangedAttack& attack) -> BaseAttack& {
        attack.arrowTemplate = ProjectileTemplate(config.projectile);
        attack.speed = config.speed;
        return attack;
    };
    if (config.kind == Armoury::AttackKind::Shoot) return load(root.Add<ShootAttack>());

    auto& lob = root.Add<ArchiAttack>();
    // The landing effect comes from the projectile's entry, not the attack's, so all lobbing units
    // that share a projectile share it too. An empty name leaves subFX unset.
    const std::string& landing = Armoury::Current().projectiles.at(config.projectile).effect;
    if (!landing.empty()) lob.subFX = PooledEffect(landing);
    return load(lob);
}

void Arm(Soldier& unit, const Armoury::Attack& config) {
    unit.baseAttack = AddAttack(unit.Object(), config);
    unit.baseAttack->attackSfxID = config.sound;

    // The eye gets a child object with its own trigger sphere, which keeps it apart from the
    // body's capsule on the root. The sphere's radius is not set here.
    SceneObject& sensor = unit.Object().AddChild("Eye");
    unit.eye = sensor.Add<Eye>();
    unit.eye->collider = sensor.Add<SphereCollider>();
    unit.eye->collider->role = ColliderRole::Trigger;
}

// Only Spear yields a throwing skill; every other name yields the spray. The spray takes the right
// hand of hero.unitModel, so the hero must be wearing a model before this is called.
BaseSkill& AddSkill(Hero& hero, SkillName kind, const Armoury::Skill& config) {
    SceneObject& root = hero.Object();
    ParticleEffect& flourish = AddEffect(root.AddChild("SkillEffect"), config.effect);
    Projectile& projectile = ProjectileTemplate(config.projectile);
    if (kind == SkillName::Spear) {
        auto& skill = root.Add<SpearThrowSkill>();
        // The projectile named for a spear skill must also carry a Spear component on the same
        // object.
        skill.spearTemplate = projectile.Object().Get<Spear>();
        skill.starSkillFX = flourish;
        return skill;
    }
    auto& skill = root.Add<SprayArrowSkill>();
    skill.arrowTemplate = projectile;
    skill.projectileStartPos = hero.unitModel->rightHand;
    skill.startSkillEffect = flourish;
    return skill;
}

SceneObject& AddRing(SceneObject& parent, std::string name, std::string_view picture, Color color) {
    SceneObject& ring = parent.AddChild(std::move(name));
    // A quarter turn about the x axis lays the upright picture flat, and the small lift keeps it
    // clear of the ground.
    ring.SetLocalPosition({0, 0.2f, 0});
    ring.SetLocalRotation(FromEuler({90, 0, 0}));
    auto& sprite = ring.Add<WorldSprite>();
    sprite.picture = Picture::Load(picture);
    sprite.color = color;
    sprite.sortingOrder = -500;
    return ring;
}

/// The range rings are part of the mark, so that they clutter the field only while they matter.
void AddSelection(Hero& hero, float height) {
    SceneObject& mark = hero.Object().AddChild("SelectionMark");
    AddRing(mark, "Ring", "world/selection_ring", Palette::Gold).SetLocalScale(Vec3(6));
    hero.attackRangeGO =
        AddRing(mark, "AttackRange", "world/range_ring", Palette::Gold.WithAlpha(0.55f));
    hero.viewRangeGO =
        AddRing(mark, "ViewRange", "world/range_ring", Colors::White.WithAlpha(0.3f));
    // Switching off the parent hides all three rings together, so showing the mark again takes a
    // single call.
    mark.SetActive(false);
    hero.selectionMark = mark;
    hero.selectedSfxID = "hero_selected";

    // The tap target hangs from the hero and not from the mark, so it stays active while the mark
    // is hidden; otherwise an unselected hero could not be tapped.
    SceneObject& handle = hero.Object().AddChild("HeroHandle");
    handle.SetLayer(BattleLayers::Selectable);
    handle.Add<SelectableWrapper>();
    auto& target = handle.Add<SphereCollider>();
    target.radius = HeroTapRadius;
    target.centre.y = height / 2;
    hero.selectionWrapperGO = handle;
}

// The hero's entry must have both an attack and a skill, as both are dereferenced without a test.
// Wear has to come before AddSkill, which may look for the model's right hand.
void BuildHero(SceneObject& root, UnitID id, const Armoury::Unit& config) {
    const GameData& data = GameData::Current();
    auto& hero = AddUnit<Hero>(root, id, config);
    Arm(hero, *config.attack);
    hero.baseAttack->id = IHero::NormalAttackId;
    hero.Wear(*At(At(data.hardData.unitModels, UnitIndex(id)).models, UnitEvolve::EVOLVE_1));

    // The kind of skill is read from the level 1 row, so the template has the same skill whatever
    // level the player has reached.
    const SkillName kind =
        data.talentTreeData.GetUpgradeData(id, 1)->As<HeroUpgradeData>().skillName;
    BaseSkill& skill = AddSkill(hero, kind, *config.skill);
    skill.id = IHero::SkillAttackId;
    skill.attackSfxID = config.skill->sound;
    hero.heroSkillAvatar = data.hardData.GetSkillAvatar(kind);
    AddSelection(hero, config.height);
}

void BuildUnit(SceneObject& root, UnitID id) {
    const Armoury::Unit& config = Armoury::Current().units.at(id);
    if (IsHeroId(id)) {
        BuildHero(root, id, config);
    } else if (id == UnitID::MINER) {
        // A miner is never armed, so it gets neither an attack nor an eye here.
        ShowEffectOn(AddUnit<Miner>(root, id, config).DeliveredEvent, root, "coins", config.height);
    } else {
        Arm(AddUnit<Soldier>(root, id, config), *config.attack);
    }
}

}  // namespace

// The template is asked for as a Soldier whichever route built it, so the component that a route
// adds must be a Soldier or derive from it.
Soldier& UnitTemplate(UnitID id) {
    return Templates::Once<Soldier>("GameUnits/" + NameOf(id),
                                    [id](SceneObject& root) { BuildUnit(root, id); });
}
