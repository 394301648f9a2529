#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace Zentha::Pattern::Data {

class DataSaver;

/// A node of a persisted data tree. A value changes in memory, is staged as text into the node's
/// saver, and is saved with that saver's other pairs.
///
/// A node is shared by its group and the field that names it. Whatever may outlive the tree, such
/// as a wait or a routine, holds a `Ref` to it.
class FunData : public Entity {
public:
    explicit FunData(int id) : id(id) {}
    FunData(const FunData&) = delete;

    /// Unique among the children of one group.
    int Id() const { return id; }

    /// The ids from the main group down, as "2.0.1". Empty until loaded.
    const std::string& Key() const { return key; }

    /// Where its pair was last seen in the saver, or -1.
    int Index() const { return index; }

    /// Null until loaded.
    DataSaver* GetDataSaver() const;

    virtual std::span<const std::shared_ptr<FunData>> Children() const { return {}; }

    /// Gives the node its key and its saver, and reads its value.
    virtual void Load(std::string_view baseKey, std::string_view saverId);

    /// Called once the whole tree is loaded.
    virtual void PostLoad() {}

    /// Writes the node's text into the saver. A failure is logged and gives false.
    virtual bool SetStringValue(std::string_view value);

    /// The node's text in the saver. None if it has none, or one that cannot be unscrambled.
    virtual std::optional<std::string> GetStringValue();

    virtual void ClearIndex() { index = -1; }

    virtual void OnApplicationPaused(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Reads the value again, dropping any change that was not staged.
    virtual void Reload(bool clearIndex);

    /// Puts the default back.
    virtual void Reset() = 0;

    /// Writes a changed value into the saver, and tells whether it did.
    virtual bool Stage() = 0;

    /// Whether its pair holds nothing that the default would not give back.
    virtual bool Cleanable() const = 0;

    std::string Describe() const override { return "Data " + key; }

protected:
    /// Throws Error when the node has no saver.
    DataSaver& RequireSaver() const;

private:
    int id;
    std::string key;
    int index = -1;
    std::string saverIdString;
};

}  // namespace Zentha::Pattern::Data
