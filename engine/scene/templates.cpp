/*
 * Holds template builders by name and makes a template's root when it is first asked for. Define
 * only stores the builder; Find, InFolder and Once reach the root through Built.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

struct Definition {
    Templates::Builder builder;
    Template<SceneObject> root;
};

using Library = std::map<std::string, Definition, std::less<>>;

SceneObject& Built(Library::value_type& entry) {
    auto& [name, definition] = entry;
    if (!definition.root) {
        // Stored before the builder runs, so that a lookup of the same name inside it finds this
        // root instead of building again. "GameUnits/Miner" gives "Miner"; without a slash, npos +
        // 1 wraps to 0 and the whole name is used.
        definition.root = SceneObject::CreateTemplate(name.substr(name.rfind('/') + 1));
        try {
            definition.builder(*definition.root);
        } catch (...) {
            definition.root->DestroyNow();
            throw;
        }
    }
    return *definition.root;
}

}  // namespace

void Templates::Define(std::string name, Builder builder) {
    EngineLocal<Library>().try_emplace(std::move(name), Definition{std::move(builder)});
}

SceneObject* Templates::Find(std::string_view name) {
    auto& library = EngineLocal<Library>();
    const auto entry = library.find(name);
    return entry == library.end() ? nullptr : &Built(*entry);
}

std::vector<SceneObject*> Templates::InFolder(std::string_view folder) {
    // The slash keeps "GameUnits" from matching "GameUnitsOld/Miner"; deeper names such as
    // "GameUnits/Air/Jet" do match.
    const std::string prefix = std::string(folder) + '/';
    std::vector<SceneObject*> roots;
    for (auto& entry : EngineLocal<Library>()) {
        if (entry.first.starts_with(prefix)) roots.push_back(&Built(entry));
    }
    return roots;
}

SceneObject& Templates::Once(const std::string& name, Builder builder) {
    Define(name, std::move(builder));
    return *Find(name);
}

}  // namespace engine
