#pragma once
#include "engine/base/Effects.h"

#include <mutex>
#include <ostream>

// Writes every outside effect as its transcript line, in the order they happen; registered for its lifetime.
class Transcript : public engine::EffectObserver {
public:
    explicit Transcript(std::ostream& out);
    ~Transcript() override;
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    void onEffect(const engine::EffectRecord& record) override;
    // Writes a line of the driver's own (JSON of dump, state, store) in sequence with the effects.
    void writeLine(const std::string& line);

private:
    std::mutex m_mutex;
    std::ostream& m_out;
};
