/*
 * Keeps the registered scenes and a queue of load and unload requests, and works through that
 * queue in order. Load, BeginLoad and BeginUnload wrap their work in a closure and queue it with a
 * starting progress. AdvanceLoads takes the front request one step further per call, and runs its
 * closure once it is ready and not held back; a held-back load therefore delays those behind it.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"

inline namespace engine {
namespace {

constexpr float ProgressPerFrame = SceneLoad::ReadyProgress / 2;

struct Scene {
    std::string name;
    std::function<void()> builder;
    bool loaded = false;
};

struct Request {
    std::shared_ptr<SceneLoad> load;
    std::function<void()> finish;
};

struct Catalogue {
    // A deque, because pushing at its end leaves references valid: a running builder may register
    // further scenes.
    std::deque<Scene> scenes;
    std::vector<Request> requests;
    int current = -1;
};

Scene& SceneAt(int index) {
    auto& scenes = EngineLocal<Catalogue>().scenes;
    if (index < 0 || index >= std::ssize(scenes)) throw Error("There is no scene {}.", index);
    return At(scenes, index);
}

void Build(int index, LoadMode mode) {
    auto& catalogue = EngineLocal<Catalogue>();
    World& world = World::Current();
    if (mode == LoadMode::Replace) {
        world.DestroyScenes();
        for (Scene& scene : catalogue.scenes) scene.loaded = false;
        catalogue.current = index;
    }
    SceneAt(index).loaded = true;
    Assemble([&] {
        world.sceneOfNewRoots = index;
        Guarded(nullptr, SceneAt(index).builder);
        // Roots made later join the current scene again, or 0 while current is still -1. With
        // scene 0 current, loading scene 2 Beside gives its roots 2, then switches back to 0.
        world.sceneOfNewRoots = std::max(catalogue.current, 0);
    });
}

std::shared_ptr<SceneLoad> Queue(int index, float progress, std::function<void()> finish) {
    // Called for its check alone: an unknown index throws here, before the request is queued.
    SceneAt(index);
    auto load = std::make_shared<SceneLoad>(SceneLoad{.progress = progress});
    EngineLocal<Catalogue>().requests.push_back({load, std::move(finish)});
    return load;
}

}  // namespace

int Scenes::Register(std::string name, std::function<void()> builder) {
    auto& scenes = EngineLocal<Catalogue>().scenes;
    scenes.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(scenes.size()) - 1;
}

int Scenes::IndexOf(std::string_view name) {
    const std::optional<int> index = Find(name);
    if (!index) throw Error("There is no scene named \"{}\".", name);
    return *index;
}

std::optional<int> Scenes::Find(std::string_view name) {
    const auto& scenes = EngineLocal<Catalogue>().scenes;
    const auto scene = std::ranges::find(scenes, name, &Scene::name);
    if (scene == scenes.end()) return std::nullopt;
    return static_cast<int>(scene - scenes.begin());
}

int Scenes::Count() { return static_cast<int>(EngineLocal<Catalogue>().scenes.size()); }

void Scenes::Load(int index, LoadMode mode) {
    Queue(index, SceneLoad::ReadyProgress, [=] { Build(index, mode); });
    // One step finishes this load only if it is at the front. With a fresh BeginLoad ahead, the
    // step takes that one to 0.45 and this load stays queued.
    if (!Engine::Current().IsInFrame()) AdvanceLoads();
}

std::shared_ptr<SceneLoad> Scenes::BeginLoad(int index, LoadMode mode) {
    return Queue(index, 0, [=] { Build(index, mode); });
}

std::shared_ptr<SceneLoad> Scenes::BeginUnload(int index) {
    return Queue(index, 0, [index] {
        World::Current().DestroyScenes(index);
        SceneAt(index).loaded = false;
    });
}

int Scenes::CurrentIndex() { return EngineLocal<Catalogue>().current; }
bool Scenes::IsLoaded(int index) { return SceneAt(index).loaded; }
bool Scenes::IsLoading() { return !EngineLocal<Catalogue>().requests.empty(); }

void Scenes::AdvanceLoads() {
    auto& requests = EngineLocal<Catalogue>().requests;
    if (requests.empty()) return;
    SceneLoad& load = *requests.front().load;
    if (load.progress < SceneLoad::ReadyProgress) {
        // From 0 the steps give 0.45 and 0.9, so the closure runs on the third.
        load.progress = std::min(load.progress + ProgressPerFrame, SceneLoad::ReadyProgress);
    } else if (!load.heldBack) {
        // Taken off the queue first, since the closure may queue or step requests itself. The
        // local also keeps `load` alive if the caller has dropped its handle.
        const Request request = std::move(requests.front());
        requests.erase(requests.begin());
        request.finish();
        load = {.progress = 1, .done = true};
    }
}

}  // namespace engine
