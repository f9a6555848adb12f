#pragma once
#include "engine/base/Effects.h"

#include <mutex>
#include <ostream>

// The window program's terminal: prints the host requests (analytics views among them), message boxes
// and scene changes as transcript lines; registered for its lifetime.
class TerminalEcho : public engine::EffectObserver {
public:
    explicit TerminalEcho(std::ostream& out);
    ~TerminalEcho() override;
    TerminalEcho(const TerminalEcho&) = delete;
    TerminalEcho& operator=(const TerminalEcho&) = delete;

    void onEffect(const engine::EffectRecord& record) override;

private:
    std::mutex m_mutex;
    std::ostream& m_out;
};
