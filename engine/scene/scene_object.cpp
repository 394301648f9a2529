/*
 * Builds, moves, searches and copies the tree of scene objects. The world takes ownership of each
 * new object through Adopt, so child and root lists hold plain pointers, while an object owns its
 * components. Link and Unlink work on the list that Siblings picks from the object's parent and
 * home. World placements are worked out on demand by Place and cached until MarkMoved makes them
 * stale. Changes of parent, components or active flag end in World::Refresh, so the tree must be
 * consistent before that call.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/guarded.h"
#include "engine/base/type_name.h"
#include "engine/scene/world.h"

inline namespace engine {
namespace {

constexpr int LayerCount = 32;

/// Divides axis by axis; where the divisor is 0 the fallback stands.
Vec3 Divided(Vec3 value, Vec3 divisor, Vec3 fallback) {
    // (4, 6, 5) by (2, 3, 0) with a fallback of (1, 1, 1) gives (2, 2, 1).
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

// Lists the object, then its components, then each child's subtree, the order in which CopyTree
// makes the copies.
void CollectEntities(const SceneObject& object, std::vector<const Entity*>& entities) {
    entities.push_back(&object);
    for (const auto& component : object.Components()) entities.push_back(component.get());
    for (const SceneObject* child : object.Children()) CollectEntities(*child, entities);
}

// Goes through one object's whole subtree, by way of FindChild, before trying the next, so a deep
// match under an early sibling beats a later sibling itself.
SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        if (object->Name() == name) return object;
        if (SceneObject* match = object->FindChild(name)) return match;
    }
    return nullptr;
}

}  // namespace

SceneObject::SceneObject(Key, std::string name) : name(std::move(name)) {}

SceneObject::SceneObject(Key, const SceneObject& original)
    : Entity(original),
      local(original.local),
      active(original.active),
      layer(original.layer),
      creationOrder(original.creationOrder),
      name(original.name) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    World& world = World::Current();
    SceneObject& object = world.Adopt(std::make_unique<SceneObject>(Key{}, std::move(name)));
    object.Link(nullptr, world.sceneOfNewRoots);
    object.activeInScene = true;
    return object;
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
    SceneObject& object =
        World::Current().Adopt(std::make_unique<SceneObject>(Key{}, std::move(name)));
    object.Link(nullptr, NoScene);
    return object;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    if (IsDestroyed()) ThrowEmptyRef();
    SceneObject& child =
        World::Current().Adopt(std::make_unique<SceneObject>(Key{}, std::move(childName)));
    child.Link(this, NoScene);
    child.layer = layer;
    child.activeInScene = activeInScene;
    return child;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= LayerCount) throw Error("There is no layer {}.", value);
    layer = value;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) != value) World::Current().Refresh(*this);
}

bool SceneObject::IsTemplate() const { return SceneIndex() == NoScene; }

void SceneObject::KeepAcrossScenes() {
    if (parent) {
        parent->KeepAcrossScenes();
    } else if (!IsTemplate()) {
        // Survivors share the roots list with scene objects, so home can change without relinking.
        home = Survivor;
    }
}

void SceneObject::DestroyAfter(float seconds) {
    World::Current().DestroyAt(*this, Clock::Now() + seconds);
}
void SceneObject::DestroyNow() { World::Current().Destroy(*this); }

void SceneObject::SetParent(SceneObject* newParent) { Reparent(newParent, true); }
void SceneObject::SetParentKeepingLocal(SceneObject* newParent) { Reparent(newParent, false); }

void SceneObject::Reparent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent || dying) return;
    if (newParent && newParent->IsDestroyed()) ThrowEmptyRef();
    // IsWithin is true for the object itself as well, so this keeps loops out; one would make Root
    // and the other climbs recurse without end.
    if (newParent && newParent->IsWithin(*this))
        throw Error("{} cannot be put under itself.", name);

    // A copy, since InWorld returns the cache that later placing overwrites. The scene is also
    // read before Unlink, so an object moved to the root stays in its old root's scene.
    const Placement before = InWorld();
    const int scene = SceneIndex();
    Unlink();
    Link(newParent, scene);
    MarkMoved();
    if (keepWorld) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        // Under a parent of scale 2, a world scale of 6 becomes a local 3. Where the parent's
        // scale is 0 no local scale could restore it, so the old one stays.
        SetLocalScale(Divided(before.scale, parent ? parent->WorldScale() : Vec3(1), local.scale));
    }
    Settle(keepWorld);
}

void SceneObject::Settle(bool keptWorld) {
    // By index, since a component may add another.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Guarded(components[i].get(), [&] { components[i]->OnParentChanged(keptWorld); });
    }
    World::Current().Refresh(*this);
}

// Siblings reads parent and home, so both are set first; an object already in a list must be
// unlinked while they still hold the old values.
void SceneObject::Link(SceneObject* newParent, int scene) {
    parent = newParent;
    home = scene;
    Siblings().push_back(this);
}

void SceneObject::Unlink() { std::erase(Siblings(), this); }

std::vector<SceneObject*>& SceneObject::Siblings() const {
    if (parent) return parent->children;
    return home == NoScene ? World::Current().templateRoots : World::Current().roots;
}

int SceneObject::OrderInParent() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetOrderInParent(int order) {
    if (dying) return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The object is out of the list by now, so the size is the highest valid order: for the first
    // of three, order 5 becomes 2 and puts it last.
    siblings.insert(siblings.begin() + std::clamp(order, 0, static_cast<int>(siblings.size())),
                    this);
}

void SceneObject::MoveToLast() { SetOrderInParent(static_cast<int>(Siblings().size())); }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    return FindAmong(children, childName);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    local.position = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    local.rotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    local.scale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetForward(Vec3 direction) {
    if (Normalized(direction) != Vec3(0)) SetRotation(Facing(direction));
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    const Placement& at = InWorld();
    return at.position + at.rotation * (at.scale * localPoint);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Placement& at = InWorld();
    // Undoes ToWorld in reverse order: move, turn, scale. With this object at x = 10, unrotated
    // and of scale 2, world 16 gives local 3.
    return Divided(glm::conjugate(at.rotation) * (worldPoint - at.position), at.scale, Vec3(0));
}

Mat4 SceneObject::WorldMatrix() const {
    const Placement& at = InWorld();
    Mat4 matrix = glm::mat4_cast(at.rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= at.scale[axis];
    matrix[3] = Vec4(at.position, 1);
    return matrix;
}

void SceneObject::Place() const {
    world = local;
    if (parent) {
        // Asking the parent places it first if it is stale, so the work climbs to the nearest
        // ancestor with a valid cache.
        world.position = parent->ToWorld(local.position);
        world.rotation = parent->Rotation() * local.rotation;
        world.scale = parent->WorldScale() * local.scale;
    }
    moved = false;
}

void SceneObject::MarkMoved() {
    // Placing an object places its parents, so all below a moved object are marked already.
    if (std::exchange(moved, true)) return;
    for (SceneObject* child : children) child->MarkMoved();
}

void SceneObject::Attach(std::unique_ptr<Component> component, ComponentCopier copier) {
    if (IsDestroyed()) ThrowEmptyRef();
    component->object = this;
    component->copier = copier;
    World::Current().Adopt(*component);
    // The component is in the list, with its object set, before Refresh, which may run its create
    // and enable callbacks at once.
    World::Current().Refresh(*components.emplace_back(std::move(component)));
}

const std::vector<SceneObject*>& SceneObject::Roots() { return World::Current().roots; }
SceneObject* SceneObject::FindNamed(std::string_view objectName) {
    return FindAmong(Roots(), objectName);
}
int SceneObject::LiveCount() { return World::Current().LiveCount(); }

Entity& SceneObject::CopyOf(const SceneObject& root, const Entity& wanted, SceneObject* parent) {
    if (wanted.IsDestroyed() || (parent && parent->IsDestroyed())) ThrowEmptyRef();
    // Checked over the whole tree, inactive parts too, before anything is made, so a refusal
    // leaves no half-built copy.
    for (const Component* component : root.FindAllBelow<Component>(Search::Everything)) {
        if (!component->copier) throw Error("{} cannot be copied.", component->Describe());
    }

    std::vector<const Entity*> originals;
    CollectEntities(root, originals);
    SceneObject* copy = nullptr;
    Entity* result = nullptr;
    {
        const CopyScope scope(originals);
        copy = &root.CopyTree();
        // Resolved while the scope is open, since Remap depends on it to turn an original's handle
        // into its copy's.
        result = HandleTable::Resolve(HandleTable::Remap(wanted.GetHandle()));
    }

    copy->name += " (copy)";
    copy->Link(parent, World::Current().sceneOfNewRoots);
    // OnParentChanged and Refresh come only now, when the whole copy is built and linked; until
    // then its objects have activeInScene false.
    copy->Settle(false);
    return *result;
}

SceneObject& SceneObject::CopyTree() const {
    SceneObject& copy = World::Current().Adopt(std::make_unique<SceneObject>(Key{}, *this));
    for (const auto& component : components) {
        Component& copied = *copy.components.emplace_back(component->copier(*component));
        copied.object = &copy;
        World::Current().Adopt(copied);
    }
    for (const SceneObject* child : children) child->CopyTree().Link(&copy, NoScene);
    return copy;
}

std::string SceneObject::Describe() const {
    return parent ? parent->Describe() + '/' + name : name;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw Error("{} has no {}.", Describe(), ShortTypeName(type));
}

void Assemble(const std::function<void()>& build) {
    World& world = World::Current();
    world.Hold();
    try {
        build();
    } catch (...) {
        // The hold is ended on failure too, or callbacks would stay held back after the exception
        // left.
        world.Release();
        throw;
    }
    world.Release();
}

}  // namespace engine
