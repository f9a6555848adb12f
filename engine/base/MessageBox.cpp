/*
 * Emits each message box as an effect record and, when the atomic switch is on, repeats it through
 * the platform log.
 */
#include "engine/base/MessageBox.h"

#include "engine/base/Effects.h"
#include "engine/base/Log.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<bool> g_toPlatformLog{false};
} // namespace

void showMessageBox(const std::string& text, const std::string& title) {
    EffectRecord record;
    record.kind = EffectKind::MessageBox;
    record.text = text;
    record.tag = title;
    Effects::emit(record);
    // The texts go in as arguments to a fixed format, so a percent sign in them is printed
    // literally.
    if (g_toPlatformLog.load())
        platformLog(LogPriority::Info, "MessageBox", "%s | %s", title.c_str(), text.c_str());
}

void setMessageBoxesToPlatformLog(bool on) {
    g_toPlatformLog.store(on);
}

} // namespace engine
