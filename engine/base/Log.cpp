/*
 * Formats printf-style arguments into effect records and emits them, optionally echoing each to
 * stderr. Both public functions share the formatter and the sender, and differ in the record's
 * kind, priority and tag.
 */
#include "engine/base/Log.h"

#include "engine/base/Effects.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {

namespace {

std::atomic<bool> g_echo{false};

// Tries a stack buffer first and allocates only for long text. The first pass consumes its
// va_list, so it works on a copy and leaves args fresh for a second pass. A formatting error gives
// an empty string.
std::string formatText(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char buffer[512];
    const int needed = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (needed < 0)
        return {};
    // The count excludes the terminator: 511 characters still fit, 512 take the second pass.
    if (static_cast<std::size_t>(needed) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(needed));
    // One extra byte for the terminator, trimmed again by the resize.
    std::string text(static_cast<std::size_t>(needed) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(needed));
    return text;
}

void send(const EffectRecord& record) {
    Effects::emit(record);
    if (g_echo.load())
        std::fprintf(stderr, "%s\n", record.line().c_str());
}

} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    EffectRecord record;
    record.kind = EffectKind::Log;
    record.text = formatText(format, args);
    va_end(args);
    send(record);
}

void platformLog(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    EffectRecord record;
    record.kind = EffectKind::PlatformLog;
    record.priority = static_cast<int>(priority);
    record.tag = tag ? tag : "";
    record.text = formatText(format, args);
    va_end(args);
    send(record);
}

void setLogEcho(bool on) {
    g_echo.store(on);
}

} // namespace engine
