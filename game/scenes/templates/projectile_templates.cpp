/*
 * Builds projectile templates from their armoury entries. The kind picks the component: a shell
 * gets an area of damage and a shadow, while arrows and spears get a fast trigger at the tip.
 * BuildProjectile then adds the model and an optional trail as children, so the root can follow
 * the path while what is seen flies above it.
 */
#include "game/scenes/templates/projectile_templates.h"

#include "engine/render/blob_shadow.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/templates.h"
#include "game/battle/combat/projectiles.h"
#include "game/scenes/templates/armoury.h"
#include "game/scenes/templates/effect_templates.h"

namespace {

Projectile& AddShell(SceneObject& root, const Armoury::Projectile& config) {
    auto& shell = root.Add<AOE>();
    // For a shell the radius is the reach of its damage; for the piercing kinds it is the size of
    // the collider.
    shell.damagableRange = config.radius;
    shell.simulationSfxID = config.sound;
    root.Add<BlobShadow>();
    return shell;
}

template <class Kind>
Projectile& AddPiercing(SceneObject& root, const Armoury::Projectile& config) {
    auto& projectile = root.Add<Kind>();
    auto& tip = root.Add<SphereCollider>();
    tip.role = ColliderRole::FastTrigger;
    tip.radius = config.radius;
    // The collider is raised by the same lift as the body, so that hits happen where the model is
    // seen.
    tip.centre.y = config.lift;
    return projectile;
}

void BuildProjectile(SceneObject& root, const Armoury::Projectile& config) {
    using Kind = Armoury::ProjectileKind;
    Projectile& projectile = config.kind == Kind::Shell   ? AddShell(root, config)
                             : config.kind == Kind::Spear ? AddPiercing<Spear>(root, config)
                                                          : AddPiercing<Arrow>(root, config);
    SceneObject& body = root.AddChild("Body");
    body.SetLocalPosition({0, config.lift, 0});
    body.SetLocalScale(Vec3(config.scale));
    body.Add<ModelRenderer>(Model::Load(config.model));
    projectile.body = body;

    if (config.trail.empty()) return;
    // The trail hangs from the root and not from the body, so it takes the body's position but not
    // its scale.
    SceneObject& trail = root.AddChild("Trail");
    trail.SetLocalPosition(body.LocalPosition());
    AddEffect(trail, config.trail).playsOnEnable = true;
}

}  // namespace

Projectile& ProjectileTemplate(const std::string& name) {
    return Templates::Once<Projectile>("Projectiles/" + name, [name](SceneObject& root) {
        // The name is captured as a copy. A name that the armoury lacks makes at() throw
        // std::out_of_range.
        BuildProjectile(root, Armoury::Current().projectiles.at(name));
    });
}
