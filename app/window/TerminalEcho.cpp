/*
 * Prints host, message-box and scene effects, each as one flushed line, and passes over the other
 * kinds.
 */
#include "app/window/TerminalEcho.h"

TerminalEcho::TerminalEcho(std::ostream& out) : m_out(out) {
    engine::Effects::addObserver(this);
}

TerminalEcho::~TerminalEcho() {
    engine::Effects::removeObserver(this);
}

void TerminalEcho::onEffect(const engine::EffectRecord& record) {
    using Kind = engine::EffectKind;
    if (record.kind != Kind::Host && record.kind != Kind::MessageBox && record.kind != Kind::Scene)
        return;
    // Keeps lines from different threads from mixing.
    std::lock_guard lock(m_mutex);
    m_out << record.line() << std::endl;
}
