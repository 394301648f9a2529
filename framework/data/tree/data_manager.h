#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/transient.h"
#include "engine/scene/component.h"
#include "framework/data/savers/data_saver.h"
#include "framework/data/tree/data_group.h"

namespace Zentha::Pattern::Data {

/// The root of a data tree, which it saves when the app pauses or quits. A derived manager's `Init`
/// creates its savers, adds its main groups and then calls this one's.
class DataManager : public Component {
public:
    static constexpr float MIN_TIME_BETWEEN_SAVES = 10;

    /// Loads every main group, then tells each that the tree is loaded.
    virtual void Init();

    void Reload(bool clearCache);

    /// Stages every group and stores whatever the savers hold unsaved. Unless forced, it does
    /// nothing within `MIN_TIME_BETWEEN_SAVES` of game time after the last save that wrote.
    void Save(bool force = false);

    /// Takes up a backup text. A bad one throws Error and changes nothing.
    void Import(std::string_view jsonData);

    /// A resource's text, unscrambled if a cipher is given. A missing one is logged and is empty.
    static std::string LoadFile(std::string_view path,
                                const AntiCheat::IEncryption* encryption = nullptr);

protected:
    /// Gives the group back. Without a saver it is never loaded or saved.
    template <std::derived_from<DataGroup> T>
    std::shared_ptr<T> AddMainDataGroup(std::shared_ptr<T> group, DataSaver* saver) {
        if (saver) Register(group, *saver);
        return group;
    }

    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    struct SaverGroups {
        DataSaver* saver;
        std::vector<std::shared_ptr<DataGroup>> groups;
    };

    void Register(std::shared_ptr<DataGroup> group, DataSaver& saver);

    template <class Call>
    void ForEachGroup(Call call);

    double lastTimeSave = 0;
    Transient<std::vector<SaverGroups>> mainGroups;
};

}  // namespace Zentha::Pattern::Data
