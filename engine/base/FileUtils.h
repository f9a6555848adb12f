#pragma once
#include <string>
#include <vector>

namespace engine {

// Asset search paths and the writable directory.
class FileUtils {
public:
    static FileUtils& instance();

    // Appends a folder to the asset search paths; earlier folders win.
    void addSearchPath(const std::string& folder);
    void setSearchPaths(std::vector<std::string> folders);
    const std::vector<std::string>& searchPaths() const { return m_searchPaths; }
    // The full path of an asset (names may hold blanks and parentheses), or "" when no search path has it.
    // An absolute path that exists is returned as it is.
    std::string fullPathFor(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathFor(name).empty(); }

    // The writable directory, always ending in "/"; created on first use.
    // Default: $XDG_DATA_HOME/NAME/ or ~/.local/share/NAME/, NAME being the application's name.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& folder);
    // The program's name for its default writable directory ("app" until set); a reset keeps it.
    void setApplicationName(const std::string& name);

    // Back to no search paths and the default writable directory.
    void reset();

private:
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    std::string m_applicationName = "app";
};

} // namespace engine
