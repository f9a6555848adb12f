/*
 * Replaces a file in one step by writing a temporary file beside it, syncing and closing that, and
 * renaming it over the target. Each step runs only if the earlier ones succeeded, except that the
 * descriptor is closed in either case, and the first failure is the one reported.
 */
#include "engine/base/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

std::string systemError(const char* step, int code) {
    return std::string(step) + ": " + std::strerror(code);
}

// Writes every byte, going on after short writes and signals.
bool writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            // A signal arrived before anything was written, so the same range is tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        // After 60 of 100 bytes, the next round starts at byte 60 with 40 left.
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void syncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "saves/a.dat" gives "saves/", "/a.dat" gives "/", and a bare "a.dat" gives the current
    // folder.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

bool AtomicFile::write(const std::string& path, const void* data, std::size_t size, std::string& error) {
    const std::string temporary = path + ".tmp";
    // O_TRUNC discards what an interrupted earlier write may have left under this name.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = systemError("cannot create the temporary file", errno);
        return false;
    }
    bool ok = writeAll(fd, static_cast<const char*>(data), size);
    // errno is read here, before close() can overwrite it.
    if (!ok)
        error = systemError("cannot write the temporary file", errno);
    if (ok && ::fsync(fd) != 0) {
        error = systemError("cannot sync the temporary file", errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = systemError("cannot close the temporary file", errno);
        ok = false;
    }
    // Both names are in the same folder, so the rename can replace the target atomically.
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = systemError("cannot rename the temporary file", errno);
        ok = false;
    }
    if (!ok) {
        std::remove(temporary.c_str());
        return false;
    }
    // The file is already in place here, so a failure to sync the folder is not reported.
    syncFolderOf(path);
    return true;
}

} // namespace engine
