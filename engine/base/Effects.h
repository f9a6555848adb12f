#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Every effect the engine has outside itself, as one record.
enum class EffectKind {
    Log,          // engine log line: text
    PlatformLog,  // platform log: priority, tag, text
    Host,         // host request: classPath, method, signature, optional arg, missing
    Music,        // play background music: file, loop
    Effect,       // play a one-shot effect: file, id
    StopEffect,   // stop effect: id
    MusicVolume,  // value
    EffectVolume, // value
    StoreSet,     // key, value (text)
    StoreFlush,   // text: why the file could not be written, empty when it was
    MessageBox,   // title, text
    Notify,       // notification name
    Scene,        // a new running scene took over: className
};

struct EffectRecord {
    EffectKind kind = EffectKind::Log;
    std::string text; // log text, message box text, notification name, scene class, store value or failure
    std::string tag;  // platform log tag, message box title, store key
    int priority = 0; // platform log priority (android numbering: 3 debug)
    std::string classPath; // host request
    std::string method;
    std::string signature;
    bool hasArg = false;
    std::string arg;
    bool missing = false;
    std::string file; // audio
    bool loop = false;
    unsigned id = 0; // audio effect id
    float value = 0; // volumes

    // The transcript line of this effect, e.g. `host com/x/y showMore ()V` or `audio effect "Hint.mp3" 3`.
    std::string line() const;
};

// Receives every outside effect, in the order they happen.
class EffectObserver {
public:
    virtual ~EffectObserver() = default;
    virtual void onEffect(const EffectRecord& record) = 0;
};

// The one hub through which every outside effect goes. Thread-safe.
class Effects {
public:
    // Registers an observer; it must be removed before it is destroyed.
    static void addObserver(EffectObserver* observer);
    static void removeObserver(EffectObserver* observer);
    // Hands the record to every observer, in the order they were added.
    static void emit(const EffectRecord& record);
};

// An observer that keeps every record; the tests' and the scripted driver's view of the outside.
class EffectRecorder : public EffectObserver {
public:
    EffectRecorder();           // registers itself
    ~EffectRecorder() override; // unregisters itself
    EffectRecorder(const EffectRecorder&) = delete;
    EffectRecorder& operator=(const EffectRecorder&) = delete;

    void onEffect(const EffectRecord& record) override;
    // The records so far; read it only while no other thread emits.
    const std::vector<EffectRecord>& records() const { return m_records; }
    // The transcript lines of all records so far.
    std::vector<std::string> lines() const;
    // Lines of one kind only.
    std::vector<std::string> lines(EffectKind kind) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<EffectRecord> m_records;
};

} // namespace engine
