/*
 * Turns asset names into paths by probing the search folders in order, and works out a writable
 * folder from an explicit setting or else the environment. Every folder is joined through one
 * helper that guarantees the trailing slash. Disk checks use the non-throwing filesystem
 * overloads, so a failure shows up as an empty or unusable path and not as an exception.
 */
#include "engine/base/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// An empty folder becomes "/", the root, so callers that mean "no folder" must test for empty
// first.
std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string defaultWritablePath(const std::string& name) {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return withSlash(data) + withSlash(name);
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(home) + ".local/share/" + withSlash(name);
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    return withSlash(error ? std::string("/tmp") : temp.string()) + withSlash(name);
}

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

FileUtils& FileUtils::instance() {
    // Never destroyed: a host thread may still be inside a frame while the process exits.
    static FileUtils* utils = new FileUtils;
    return *utils;
}

void FileUtils::addSearchPath(const std::string& folder) {
    m_searchPaths.push_back(folder);
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    m_searchPaths = std::move(folders);
}

std::string FileUtils::fullPathFor(const std::string& name) const {
    if (name.empty())
        return {};
    if (name.front() == '/')
        return isFile(name) ? name : std::string();
    for (const std::string& folder : m_searchPaths) {
        // An empty search folder leaves the name relative to the current directory.
        std::string candidate = folder.empty() ? name : withSlash(folder) + name;
        if (isFile(candidate))
            return candidate;
    }
    return {};
}

std::string FileUtils::getWritablePath() const {
    std::string folder = m_writablePath.empty() ? defaultWritablePath(m_applicationName) : m_writablePath;
    std::error_code error;
    // Runs on every call and ignores failure, so a returned path may not exist.
    fs::create_directories(folder, error);
    return folder;
}

void FileUtils::setWritablePath(const std::string& folder) {
    m_writablePath = folder.empty() ? std::string() : withSlash(folder);
}

void FileUtils::setApplicationName(const std::string& name) {
    m_applicationName = name;
}

void FileUtils::reset() {
    m_searchPaths.clear();
    m_writablePath.clear();
}

} // namespace engine
