#pragma once
// Stands in front of the C library's fsync and rename to record what a test's code asked of the disk.
// It defines those two functions, so include it in one source file per test program only.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace enginetest {

// Records "fsync PATH" and "rename FROM TO" in order while one exists.
class FileSyncJournal {
public:
    FileSyncJournal() {
        std::lock_guard lock(mutex());
        active() = this;
    }
    ~FileSyncJournal() {
        std::lock_guard lock(mutex());
        active() = nullptr;
    }
    FileSyncJournal(const FileSyncJournal&) = delete;
    FileSyncJournal& operator=(const FileSyncJournal&) = delete;

    std::vector<std::string> entries() const {
        std::lock_guard lock(mutex());
        return m_entries;
    }

    static void note(const std::string& entry) {
        std::lock_guard lock(mutex());
        if (active())
            active()->m_entries.push_back(entry);
    }
    // The path an open descriptor names, as the kernel tells it.
    static std::string pathOf(int fd) {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        char target[PATH_MAX];
        const ssize_t size = ::readlink(link, target, sizeof target);
        return size > 0 ? std::string(target, static_cast<std::size_t>(size)) : "?";
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static FileSyncJournal*& active() {
        static FileSyncJournal* journal = nullptr;
        return journal;
    }
    std::vector<std::string> m_entries;
};

} // namespace enginetest

extern "C" int fsync(int fd) {
    static auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    enginetest::FileSyncJournal::note("fsync " + enginetest::FileSyncJournal::pathOf(fd));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static auto real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    enginetest::FileSyncJournal::note(std::string("rename ") + from + " " + to);
    return real(from, to);
}
