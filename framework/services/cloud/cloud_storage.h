/*
 * Answers storage requests without touching content, path or file. Uploads and deletions share one
 * helper that passes false to the callback; downloads share another that passes a finished task
 * and an empty text. No call changes any state, so the order of calls does not matter.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/engine_local.h"
#include "framework/core/extensions/misc_extension.h"
#include "framework/services/cloud/cloud_task.h"
#include "framework/services/cloud/saved_file_definition.h"

namespace Zentha::Service::ZCloud::Storage {

/// Holds the place of the cloud's file storage. Every upload and deletion fails at once, and every
/// download "succeeds" at once with the empty text.
class ZCloudStorage {
public:
    using File = SavedFileDefinition;
    using DownloadCallback = std::function<void(const CloudTask&, const std::string&)>;

    static ZCloudStorage& Instance() { return EngineLocal<ZCloudStorage>(); }

    // Stays false after `Initialize` too, which has no state to change.
    bool Initialized() const { return false; }
    void Initialize() {}
    void CancelOperation() {}

    void Delete(const ResultCallback& done, const File&) { Fail(done); }
    void UploadStream(std::string_view /*content*/, const ResultCallback& done, const File&) {
        Fail(done);
    }
    void UploadBytes(std::string_view /*content*/, const ResultCallback& done, const File&) {
        Fail(done);
    }
    void UploadFromFile(const ResultCallback& done, std::string_view /*path*/, const File&) {
        Fail(done);
    }

    // The task handed over has succeeded, so its outcome does not show that nothing was fetched;
    // only the empty text hints at it.
    void DownloadStream(const DownloadCallback& done, const File&) { GiveNothing(done); }
    void DownloadBytes(const DownloadCallback& done, const File&) { GiveNothing(done); }
    void DownloadToFile(const DownloadCallback& done, std::string_view /*path*/, const File&) {
        GiveNothing(done);
    }

    // The routine forms never call back.
    void DeleteWithCoroutine(const ResultCallback&, const File&) {}
    // A routine that waits for one of these callbacks before going on would wait forever.
    void UploadStreamWithCoroutine(std::string_view, const ResultCallback&, const File&) {}
    void UploadBytesWithCoroutine(std::string_view, const ResultCallback&, const File&) {}
    void UploadFromFileWithCoroutine(const ResultCallback&, std::string_view, const File&) {}
    void DownloadStreamWithCoroutine(const DownloadCallback&, const File&) {}
    void DownloadBytesWithCoroutine(const DownloadCallback&, const File&) {}
    void DownloadToFileWithCoroutine(const DownloadCallback&, std::string_view, const File&) {}

private:
    static void Fail(const ResultCallback& done) { Common::MiscExtension::Raise(done, false); }
    static void GiveNothing(const DownloadCallback& done) {
        // Both arguments are temporaries that end with this statement, so a callback that wants to
        // keep the text must copy it and not hold the reference.
        Common::MiscExtension::Raise(done, CompletedTask(), std::string());
    }
};

}  // namespace Zentha::Service::ZCloud::Storage
