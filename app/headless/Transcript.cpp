#include "app/headless/Transcript.h"

Transcript::Transcript(std::ostream& out) : m_out(out) {
    engine::Effects::addObserver(this);
}

Transcript::~Transcript() {
    engine::Effects::removeObserver(this);
}

void Transcript::onEffect(const engine::EffectRecord& record) {
    writeLine(record.line());
}

void Transcript::writeLine(const std::string& line) {
    std::lock_guard lock(m_mutex);
    // Flushed per line so that a reader of a pipe sees each effect as it happens.
    m_out << line << std::endl;
}
