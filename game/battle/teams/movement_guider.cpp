/*
 * Checks each new pointer press in turn: not over the UI, a hero selected, the ground hit, the
 * hero alive. If all hold, it sends the hero to the tapped point, clamped to the battlefield, and
 * leaves a mark there.
 */
#include "game/battle/teams/movement_guider.h"

#include "engine/host/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/battle/battle_layers.h"
#include "game/battle/combat/unit_extensions.h"
#include "game/battle/pools/basic_unit.h"
#include "game/battle/pools/pool_containers.h"
#include "game/battle/selectable.h"
#include "game/battle/teams/team_area.h"
#include "game/battle/tutorial_hooks.h"
#include "game/battle/units/hero.h"

void MovementGuider::OnFrame() {
    if (!Input::PointerWentDown() || UnitExtensions::IsPointerOverUIObject()) return;
    auto* handle = dynamic_cast<SelectableWrapper*>(selectableSwitcher->Selection());
    // The hero stays null when nothing is selected, when the selection is no SelectableWrapper, or
    // when the wrapper forwards to something other than a hero.
    Hero* hero = handle ? handle->forwardSelectable.As<Hero>() : nullptr;
    if (!hero) return;

    const Ray ray = camera->RayThrough(Input::PointerPosition());
    const auto hit = Physics::CastRay(ray, TapReach, interactWithLayer);
    if (!hit || hit->collider->Object().Layer() != BattleLayers::Ground) return;

    // A fallen hero takes no order; the tap on the ground drops the selection instead.
    if (!hero->IsAlive()) return selectableSwitcher->Deselect(*handle);

    // A hero fights again only once its destination is in view, so that must be within its reach.
    Send(*hero, TeamArea::Instance()->ClampToArea(hit->point));
}

void MovementGuider::Send(Hero& hero, Vec3 point) {
    hero.OrderMove(point);
    BasicUnit& mark = SpawnFrom<BasicUnitPoolContainer>(*markEffect, point);
    mark.Object().SetRotation(FromEuler({0, -45, 0}));
    TutorialHooks::CompleteCurrentStep();
}
