#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

inline namespace engine {

class Component;
using ComponentCopier = std::unique_ptr<Component> (*)(const Component&);

/// Whether a search looks at objects that are switched off.
enum class Search { ActiveOnly, Everything };

/// A node of the scene's tree: a name, a placement, children and components. The engine owns it;
/// keep it as a `Ref<SceneObject>`. Include "engine/scene/component.h" to work with components.
class SceneObject final : public Entity {
    struct Key {};

public:
    SceneObject(Key, std::string name);
    SceneObject(Key, const SceneObject& original);
    ~SceneObject() override;

    /// A new root object in the current scene.
    static SceneObject& Create(std::string name = "Object");

    /// A new root that belongs to no scene, gets no callbacks and lasts as long as the engine.
    static SceneObject& CreateTemplate(std::string name);

    /// A new last child, placed at this object and on its layer.
    SceneObject& AddChild(std::string childName);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Never 0, and the same in every run with the same seed.
    int InstanceId() const { return instanceId; }

    /// From 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value);

    /// The object's own flag. Components are created and enabled before `SetActive` returns.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    /// Active, under active parents, and not a template.
    bool IsActiveInScene() const { return activeInScene; }

    bool IsTemplate() const;

    /// The index of the scene it goes with; negative for templates and survivors.
    int SceneIndex() const { return Root().home; }

    /// Lets this object's root, and all below it, survive scene loads.
    void KeepAcrossScenes();

    /// Within an `Assemble` or a scene load, components are created in the order they were added,
    /// except that objects with a lower number go first. The default is 0.
    void SetCreationOrder(int order) { creationOrder = order; }

    /// At the end of the frame, after scaled seconds, or at once.
    void Destroy() { DestroyAfter(0); }
    void DestroyAfter(float seconds);
    void DestroyNow();

    // The tree.

    SceneObject* Parent() const { return parent; }
    const SceneObject& Root() const { return parent ? parent->Root() : *this; }

    /// The live list: copy it before a loop that adds, moves or destroys children.
    const std::vector<SceneObject*>& Children() const { return children; }

    /// Moves to the end of the new parent's children, or to the root, keeping the world placement.
    void SetParent(SceneObject* newParent);

    /// The same, keeping the local placement.
    void SetParentKeepingLocal(SceneObject* newParent);

    int OrderInParent() const;
    void SetOrderInParent(int order);
    void MoveToFirst() { SetOrderInParent(0); }
    void MoveToLast();

    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// The first object of that name below this one, depth first, active or not.
    SceneObject* FindChild(std::string_view childName) const;

    // Placement. Scales multiply axis by axis down the tree, so nothing is ever skewed.

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return InWorld().position; }
    Quat Rotation() const { return InWorld().rotation; }
    Vec3 WorldScale() const { return InWorld().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    /// Neither changes anything when there is no direction to face.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }

    Vec3 ToWorld(Vec3 localPoint) const;
    /// An axis whose scale is 0 gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const;

    // Components. `T` may be a base class or an interface.

    /// On an object that is active in a scene the component is created and enabled at once, so
    /// build within `Assemble` when its fields must be set first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), CopierFor<T>());
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first such component of this object, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The same, but a missing component is a failure.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    /// Looks at this object, then at each of its parents.
    template <class T>
    T* FindAbove() const {
        T* match = Find<T>();
        return match || !parent ? match : parent->FindAbove<T>();
    }

    /// Looks at this object, then below it, depth first.
    template <class T>
    T* FindBelow(Search search = Search::ActiveOnly) const {
        T* match = Find<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child) {
            if ((*child)->IsSearched(search)) match = (*child)->FindBelow<T>(search);
        }
        return match;
    }

    template <class T>
    std::vector<T*> FindAllBelow(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        CollectBelow(matches, search);
        return matches;
    }

    /// The root objects of the loaded scenes and the survivors, oldest first.
    static const std::vector<SceneObject*>& Roots();

    /// The first such component in the loaded scenes, or null.
    template <class T>
    static T* FindAnywhere(Search search = Search::ActiveOnly) {
        for (const SceneObject* root : Roots()) {
            if (T* match = root->IsSearched(search) ? root->FindBelow<T>(search) : nullptr)
                return match;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAllAnywhere(Search search = Search::ActiveOnly) {
        std::vector<T*> matches;
        for (const SceneObject* root : Roots()) {
            if (root->IsSearched(search)) root->CollectBelow(matches, search);
        }
        return matches;
    }

    /// The first object of that name in the loaded scenes, active or not.
    static SceneObject* FindNamed(std::string_view objectName);

    /// Objects that exist, templates included.
    static int LiveCount();

    /// Copies `root` and gives the copy of `wanted`, which lies in it. Use `Copy`.
    static Entity& CopyOf(const SceneObject& root, const Entity& wanted, SceneObject* parent);

    /// The names from the root down, joined by slashes.
    std::string Describe() const override;

private:
    friend class Component;
    friend class World;

    struct Placement {
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    static constexpr int Survivor = -1;
    static constexpr int NoScene = -2;

    template <class T>
    static ComponentCopier CopierFor() {
        if constexpr (std::is_copy_constructible_v<T>) {
            return [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        } else {
            return nullptr;
        }
    }

    template <class T>
    void CollectBelow(std::vector<T*>& matches, Search search) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const SceneObject* child : children) {
            if (child->IsSearched(search)) child->CollectBelow(matches, search);
        }
    }

    const Placement& InWorld() const {
        if (moved) Place();
        return world;
    }

    bool IsSearched(Search search) const { return active || search == Search::Everything; }
    void Place() const;
    void MarkMoved();
    void Attach(std::unique_ptr<Component> component, ComponentCopier copier);
    void Link(SceneObject* newParent, int scene);
    void Unlink();
    void Reparent(SceneObject* newParent, bool keepWorld);
    /// Gives the callbacks owed for a new place in the tree.
    void Settle(bool keptWorld);
    std::vector<SceneObject*>& Siblings() const;
    SceneObject& CopyTree() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Placement local;
    mutable Placement world;
    mutable bool moved = true;
    bool active = true;
    bool activeInScene = false;
    bool dying = false;
    int layer = 0;
    int instanceId = 0;
    int home = NoScene;  // Only a root's counts.
    int creationOrder = 0;
    std::size_t placeInWorld = 0;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
};

/// Copies a template or a live object with all below it, under `parent` or as a root of the current
/// scene, keeping its local placement. References and bound listeners that point inside the
/// original point inside the copy; listeners added at run time are left behind.
inline SceneObject& Copy(const SceneObject& original, SceneObject* parent = nullptr) {
    return static_cast<SceneObject&>(SceneObject::CopyOf(original, original, parent));
}

/// Holds back create and enable callbacks until `build` has returned, as a scene load does, so that
/// it can set the fields and references of what it makes.
void Assemble(const std::function<void()>& build);

}  // namespace engine
