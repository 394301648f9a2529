#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

inline namespace engine {

/// Resources of one kind by name, each loaded when first asked for.
template <class Resource>
class ResourceCache {
public:
    template <class Load>
    const std::shared_ptr<Resource>& Get(std::string_view name, Load load) {
        const auto found = loaded.find(name);
        return found != loaded.end() ? found->second : loaded.emplace(name, load()).first->second;
    }

private:
    std::map<std::string, std::shared_ptr<Resource>, std::less<>> loaded;
};

}  // namespace engine
