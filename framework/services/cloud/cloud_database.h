#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/engine_local.h"
#include "framework/core/extensions/misc_extension.h"
#include "framework/services/cloud/cloud_task.h"

namespace Zentha::Service::ZCloud::Database {

/// Names a place in the database.
class ZDatabaseReference {};

/// Given the text that was read, and whether the read succeeded. It may be empty.
using ReadCallback = std::function<void(const std::string&, bool)>;

/// Holds the place of the cloud's database client: every read and write fails at once.
class ZCloudDatabase {
public:
    static ZCloudDatabase& Instance() { return EngineLocal<ZCloudDatabase>(); }

    bool Initialized() const { return false; }
    void Initialize() {}

    /// Never calls back.
    void CheckOnline(const std::function<void()>& /*onConnected*/) {}

    void GetData(const ZDatabaseReference&, const ReadCallback& onFinished) {
        Common::MiscExtension::Raise(onFinished, std::string(), false);
    }

    void GetDataWithCoroutine(const ZDatabaseReference& place, const ReadCallback& onFinished) {
        GetData(place, onFinished);
    }

    void SetData(const ZDatabaseReference&, std::string_view /*uploadData*/,
                 const ResultCallback& onFinished) {
        Common::MiscExtension::Raise(onFinished, false);
    }

    void SetDataWithCoroutine(const ZDatabaseReference& place, std::string_view uploadData,
                              const ResultCallback& onFinished) {
        SetData(place, uploadData, onFinished);
    }

    void RemoveData(const ZDatabaseReference&, const ResultCallback& onFinished) {
        Common::MiscExtension::Raise(onFinished, false);
    }
};

/// Holds the place of the table of users: it does nothing and never calls back.
class CustomCloudDatabase {
public:
    explicit CustomCloudDatabase(const ZDatabaseReference& /*parent*/ = {}) {}

    static CustomCloudDatabase& Instance() { return EngineLocal<CustomCloudDatabase>(); }

    void RegisterNewuser(std::string_view /*id*/, std::string_view /*json*/,
                         const ResultCallback&) {}
    void SaveUserDataToCloud(std::string_view /*id*/, std::string_view /*json*/,
                             const ResultCallback&) {}
    void GetUserData(std::string_view /*id*/, const ReadCallback&) {}
    void RemoveUserData(std::string_view /*id*/, const ResultCallback&) {}
    void GetListUsersData(int /*limit*/, std::string_view /*orderBy*/, std::string_view /*endAt*/,
                          const ReadCallback&) {}
};

}  // namespace Zentha::Service::ZCloud::Database
