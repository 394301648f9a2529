/*
 * Reads and replaces whole files and appends to them through POSIX descriptors, and checks that a
 * relative name stays inside a folder. Both writers open with OpenForWriting and send their bytes
 * through WriteAll. Failures travel in errno until ThrowLastError turns them into an Error, so
 * nothing that may change errno can come between a failed call and that throw.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/base/error.h"
#include "engine/storage/file_descriptor.h"

inline namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(std::string_view action, const fs::path& path) {
    const std::string reason = std::generic_category().message(errno);
    throw Error("Cannot {} {}: {}", action, path.string(), reason);
}

FileDescriptor OpenForWriting(const fs::path& path, int mode) {
    std::error_code seenWhenOpening;
    fs::create_directories(path.parent_path(), seenWhenOpening);
    return {path, O_WRONLY | O_CREAT | mode};
}

bool WriteAll(const FileDescriptor& file, std::string_view content) {
    while (!content.empty()) {
        // A write may take only part of the content: if 4 of 10 bytes go out, the next round sends
        // the other 6. An interrupted call is repeated.
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    const FileDescriptor file(path, O_RDONLY);
    if (!file) ThrowLastError("read", path);
    std::string content;
    std::array<char, 65536> block;
    // Zero is the end of the file; -1 still enters the loop, to be retried or thrown.
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) ThrowLastError("read", path);
        if (count > 0) content.append(block.data(), static_cast<std::size_t>(count));
    }
    return content;
}

void ReplaceFile(const fs::path& path, std::string_view content) {
    const fs::path draft = fs::path(path) += ".part";
    const FileDescriptor file = OpenForWriting(draft, O_TRUNC);
    // Without the fsync, a crash could leave the new name on content that never reached the disk.
    if (file && WriteAll(file, content) && fsync(file.Number()) == 0 &&
        std::rename(draft.c_str(), path.c_str()) == 0) {
        return;
    }
    // unlink may overwrite errno.
    const int reason = errno;
    unlink(draft.c_str());
    errno = reason;
    ThrowLastError("write", path);
}

void AppendToFile(const fs::path& path, std::string_view content) {
    const FileDescriptor file = OpenForWriting(path, O_APPEND);
    if (!file || !WriteAll(file, content)) ThrowLastError("write", path);
}

fs::path PathInside(const fs::path& folder, std::string_view name) {
    const fs::path relative(name);
    // A NUL would cut the name short in system calls. "a/../b" is refused too, while "a..b"
    // passes.
    if (name.empty() || name.find('\0') != name.npos || relative.is_absolute() ||
        std::ranges::count(relative, fs::path("..")) > 0) {
        throw Error("\"{}\" is not a name inside {}", name, folder.string());
    }
    return folder / relative;
}

}  // namespace engine
