#include "engine/store/Store.h"

#include "engine/base/AtomicFile.h"
#include "engine/base/Effects.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/LiveDirector.h"
#include "engine/store/StoreFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr const char* kFileName = "UserDefault.txt";

std::string formatFloat(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

} // namespace

Store& Store::instance() {
    // Never destroyed: a host thread may still be inside a frame while the process exits.
    static Store* store = new Store;
    return *store;
}

void Store::resetInstance() {
    Store& store = instance();
    std::lock_guard lock(store.m_mutex);
    store.m_values.clear();
    store.m_loaded = false;
    // A write already queued for the frame's end still runs; callers reset between frames, where none is.
    store.m_writeAtFrameEnd = false;
}

std::string Store::filePath() const {
    return FileUtils::instance().getWritablePath() + kFileName;
}

void Store::ensureLoaded() {
    if (!m_loaded) {
        m_loaded = true;
        load();
    }
}

void Store::load() {
    m_values.clear();
    const std::string path = filePath();
    bool missing = false;
    std::string error;
    std::optional<std::string> text = StoreFile::read(path, missing, error);
    if (!text && missing)
        return;
    if (text) {
        if (auto values = StoreFile::parse(*text, error)) {
            m_values = std::move(*values);
            return;
        }
    }
    const std::string aside = path + ".corrupt";
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        log("store: cannot read %s (%s); kept it as %s, using defaults", path.c_str(), error.c_str(),
            aside.c_str());
    else
        log("store: cannot read %s (%s), nor move it aside (%s); using defaults", path.c_str(), error.c_str(),
            std::strerror(errno));
}

void Store::set(const std::string& key, std::variant<float, bool> value, const std::string& text) {
    {
        std::lock_guard lock(m_mutex);
        ensureLoaded();
        m_values[key] = value;
    }
    EffectRecord record;
    record.kind = EffectKind::StoreSet;
    record.tag = key;
    record.text = text;
    Effects::emit(record);
}

void Store::setFloat(const std::string& key, float value) {
    set(key, value, formatFloat(value));
}

void Store::setBool(const std::string& key, bool value) {
    set(key, value, value ? "true" : "false");
}

float Store::getFloat(const std::string& key, float fallback) {
    std::lock_guard lock(m_mutex);
    ensureLoaded();
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return fallback;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : fallback;
}

bool Store::getBool(const std::string& key, bool fallback) {
    std::lock_guard lock(m_mutex);
    ensureLoaded();
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return fallback;
    const bool* value = std::get_if<bool>(&found->second);
    return value ? *value : fallback;
}

bool Store::flush() {
    {
        std::lock_guard lock(m_mutex);
        if (m_writeAtFrameEnd)
            return true;
    }
    // A flood of host callbacks asks for a flush each; one write per frame serves them all. The director is
    // only looked at, never made, here.
    Director* director = detail::liveDirector();
    if (director && director->runAtFrameEnd([this] { write(); })) {
        std::lock_guard lock(m_mutex);
        m_writeAtFrameEnd = true;
        return true;
    }
    return write();
}

bool Store::write() {
    EffectRecord record;
    record.kind = EffectKind::StoreFlush;
    bool written = false;
    {
        std::lock_guard lock(m_mutex);
        m_writeAtFrameEnd = false;
        ensureLoaded();
        const std::string path = filePath();
        std::string error;
        written = AtomicFile::write(path, StoreFile::serialize(m_values), error);
        if (!written) {
            log("store: cannot write %s (%s)", path.c_str(), error.c_str());
            record.text = error;
        }
    }
    // After the write, so that the transcript tells a flush that failed.
    Effects::emit(record);
    return written;
}

std::string Store::toJson() {
    std::lock_guard lock(m_mutex);
    ensureLoaded();
    std::string out = "{";
    for (const auto& [key, value] : m_values) {
        if (out.size() > 1)
            out += ',';
        out += json::quote(key) + ':';
        // Six digits, as the transcript's `store set` lines print them.
        if (const float* f = std::get_if<float>(&value))
            out += json::number(*f, 6);
        else
            out += json::boolean(std::get<bool>(value));
    }
    return out + "}";
}

} // namespace engine
