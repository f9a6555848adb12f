#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Named notifications with no payload. Posting emits a `notify NAME` effect, then calls the observers.
class NotificationCenter {
public:
    static NotificationCenter& instance();

    // Returns an id for removeObserver.
    int addObserver(const std::string& name, std::function<void()> callback);
    void removeObserver(int id);
    // Observers may add or remove observers while being called; those added are not called this time.
    void postNotification(const std::string& name);
    void reset();

private:
    struct Entry {
        int id;
        std::string name;
        std::function<void()> callback;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

} // namespace engine
