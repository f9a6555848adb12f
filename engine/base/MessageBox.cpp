#include "engine/base/MessageBox.h"

#include "engine/base/Effects.h"

namespace engine {

void showMessageBox(const std::string& text, const std::string& title) {
    EffectRecord record;
    record.kind = EffectKind::MessageBox;
    record.text = text;
    record.tag = title;
    Effects::emit(record);
}

} // namespace engine
