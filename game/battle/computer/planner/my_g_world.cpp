/*
 * Holds the facts that planning agents share and leads them to the computer's handlers, which are
 * looked up at each call because this object outlasts a battle.
 */
#include "game/battle/computer/planner/my_g_world.h"

#include "engine/scene/engine_local.h"
#include "game/battle/game_manager.h"

MyGWorld& MyGWorld::Instance() { return EngineLocal<MyGWorld>(); }

IBuyActionHandler& MyGWorld::GetBotBuyActionHandler() const {
    return GameManager::Instance()->GetBotBuyActionHandler();
}

IWarCommandHandler& MyGWorld::GetBotWarComandHandler() const {
    return GameManager::Instance()->GetBotWarComandHandler();
}

Ref<SceneObject> MyGWorld::RemovePatient() {
    if (patients.empty()) return nullptr;
    // Copied first, since `pop` destroys the queue's own entry.
    const Ref<SceneObject> patient = patients.front();
    patients.pop();
    return patient;
}
