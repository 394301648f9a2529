#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

inline namespace engine {

/// An open file or folder, closed with this object. False if it did not open; errno says why.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags)
        : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    ~FileDescriptor() {
        if (*this) close(number);
    }

    int Number() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number;
};

}  // namespace engine
