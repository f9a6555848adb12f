#pragma once
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

// The persisted key-value store: float and bool values by key, kept in memory and written on flush.
// The file ("UserDefault.xml"-like, our own format) lives under the writable directory. Flush is
// atomic (temporary file, sync, rename). An unreadable or corrupt file, or anything but a regular file
// of sane size, is logged, kept aside as NAME.corrupt and replaced by defaults. Every set and flush is an
// outside effect (`store ...`). Thread-safe: host callbacks write it from their own threads.
class Store {
public:
    static Store& instance();
    // Forgets the loaded values; the next use reads the file again (from the current writable directory).
    static void resetInstance();

    void setFloat(const std::string& key, float value);
    void setBool(const std::string& key, bool value);
    // The stored value, or `fallback` when the key is missing or holds the other type.
    float getFloat(const std::string& key, float fallback = 0.0f);
    bool getBool(const std::string& key, bool fallback = false);
    // Writes every value to the file; false when it could not be written (logged, and the transcript
    // says `store flush failed: REASON` instead of `store flush`). Asked for inside a frame, on its thread,
    // the write waits for the frame's end, and every flush asked for until then (from any thread) is
    // served by that one write (true here; the transcript line comes with the write).
    bool flush();
    // The values as JSON, keys sorted: {"Ad_Gravity_Bottom":false,"Scale_Ratio":1}.
    std::string toJson();
    std::string filePath() const;

private:
    Store() = default;
    // Reads the file once (callers hold the lock).
    void load();
    void ensureLoaded();
    void set(const std::string& key, std::variant<float, bool> value, const std::string& text);
    bool write();

    std::mutex m_mutex;
    bool m_loaded = false;
    bool m_writeAtFrameEnd = false;
    std::map<std::string, std::variant<float, bool>> m_values;
};

} // namespace engine
