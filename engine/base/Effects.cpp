/*
 * Passes records of outside effects to registered observers and renders them as transcript lines.
 * One process-wide hub holds the observer list and a recursive mutex, which stays locked while
 * observers run, so a slow observer holds up every other thread that emits. EffectRecorder is an
 * observer that copies each record under a mutex of its own and formats the lines only when asked.
 */
#include "engine/base/Effects.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// The mutex guards the list and also serialises delivery.
struct Hub {
    std::recursive_mutex mutex;
    std::vector<EffectObserver*> observers;
};

// Never destroyed: other singletons may still emit effects from their destructors at exit.
Hub& hub() {
    static Hub* instance = new Hub;
    return *instance;
}

std::string formatNumber(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Returns null for a priority without a name, and line() then prints the number itself: 3 becomes
// "debug", 9 stays "9".
const char* priorityName(int priority) {
    switch (priority) {
    case 2:
        return "verbose";
    case 3:
        return "debug";
    case 4:
        return "info";
    case 5:
        return "warn";
    case 6:
        return "error";
    default:
        return nullptr;
    }
}

} // namespace

std::string EffectRecord::line() const {
    switch (kind) {
    case EffectKind::Log:
        return "log " + text;
    case EffectKind::PlatformLog: {
        const char* name = priorityName(priority);
        return "plog " + (name ? std::string(name) : std::to_string(priority)) + " " + tag + " " + text;
    }
    case EffectKind::Host: {
        // The argument is added whenever hasArg is set, so an empty one still leaves a trailing
        // space and differs from no argument.
        std::string result = "host " + classPath + " " + method + " " + signature;
        if (hasArg)
            result += " " + arg;
        if (missing)
            result += " missing";
        return result;
    }
    case EffectKind::Music:
        return "audio music \"" + file + "\" " + (loop ? "loop" : "once");
    case EffectKind::Effect:
        return "audio effect \"" + file + "\" " + std::to_string(id);
    case EffectKind::StopEffect:
        return "audio stop " + std::to_string(id);
    case EffectKind::MusicVolume:
        return "audio music-volume " + formatNumber("%g", value);
    case EffectKind::EffectVolume:
        return "audio effect-volume " + formatNumber("%g", value);
    case EffectKind::StoreSet:
        return "store set " + tag + " " + text;
    case EffectKind::StoreFlush:
        return text.empty() ? "store flush" : "store flush failed: " + text;
    case EffectKind::MessageBox:
        return "box " + tag + " | " + text;
    case EffectKind::Notify:
        return "notify " + text;
    case EffectKind::Scene:
        return "scene " + text;
    }
    // Reached only when kind holds a value outside the enum.
    return text;
}

void Effects::addObserver(EffectObserver* observer) {
    Hub& h = hub();
    std::lock_guard lock(h.mutex);
    // Null is ignored, and so is a second registration, so an observer gets each record once.
    if (observer && std::find(h.observers.begin(), h.observers.end(), observer) == h.observers.end())
        h.observers.push_back(observer);
}

void Effects::removeObserver(EffectObserver* observer) {
    Hub& h = hub();
    // Waits for an emit running on another thread, so once this returns that thread no longer
    // calls the observer and it may be destroyed.
    std::lock_guard lock(h.mutex);
    std::erase(h.observers, observer);
}

void Effects::emit(const EffectRecord& record) {
    Hub& h = hub();
    // Held while observers run, so records from several threads arrive whole and in one order;
    // recursive so that an observer may emit or unregister itself.
    std::lock_guard lock(h.mutex);
    // Walks a copy, because an observer that registers or unregisters during the call would
    // invalidate iterators into the real list. One added meanwhile first hears the next record.
    const std::vector<EffectObserver*> observers = h.observers;
    for (EffectObserver* observer : observers) {
        // Looks again in the real list, so an observer that an earlier one has just removed, and
        // perhaps destroyed, is not called.
        if (std::find(h.observers.begin(), h.observers.end(), observer) != h.observers.end())
            observer->onEffect(record);
    }
}

EffectRecorder::EffectRecorder() {
    Effects::addObserver(this);
}

EffectRecorder::~EffectRecorder() {
    // Done in the destructor body, while m_records and m_mutex still exist for a record that is
    // just arriving.
    Effects::removeObserver(this);
}

void EffectRecorder::onEffect(const EffectRecord& record) {
    // The hub's lock does not cover readers: lines() and clear() may run on another thread without
    // it.
    std::lock_guard lock(m_mutex);
    m_records.push_back(record);
}

std::vector<std::string> EffectRecorder::lines() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> result;
    result.reserve(m_records.size());
    for (const EffectRecord& record : m_records)
        result.push_back(record.line());
    return result;
}

std::vector<std::string> EffectRecorder::lines(EffectKind kind) const {
    // The matching lines keep the order in which the records arrived.
    std::lock_guard lock(m_mutex);
    std::vector<std::string> result;
    for (const EffectRecord& record : m_records) {
        if (record.kind == kind)
            result.push_back(record.line());
    }
    return result;
}

void EffectRecorder::clear() {
    std::lock_guard lock(m_mutex);
    m_records.clear();
}

} // namespace engine
