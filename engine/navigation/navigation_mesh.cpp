/*
 * Enrols the ground with the engine's NavigationWorld while it is enabled; both calls mark the
 * baked mesh stale.
 */
#include "engine/navigation/navigation_mesh.h"

#include "engine/navigation/navigation_world.h"
#include "engine/scene/engine_local.h"

inline namespace engine {

void NavigationMesh::OnEnable() { EngineLocal<NavigationWorld>().Add(*this); }
void NavigationMesh::OnDisable() { EngineLocal<NavigationWorld>().Remove(*this); }

}  // namespace engine
