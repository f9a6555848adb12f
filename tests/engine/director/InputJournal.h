#pragma once
#include "engine/director/Touch.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace enginetest {

// A layer that writes every input call it gets into a journal ("A began 0,1", "A back"), and runs
// an optional hook after writing, for handlers that change the tree mid-dispatch.
class JournalLayer : public engine::Layer {
public:
    JournalLayer(std::string name, std::vector<std::string>& journal)
        : m_name(std::move(name)), m_journal(journal) {}

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        note("began", touches, onBegan);
    }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override {
        note("moved", touches, onMoved);
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        note("ended", touches, onEnded);
    }
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override {
        note("cancelled", touches, nullptr);
    }
    void onBackKey() override {
        m_journal.push_back(m_name + " back");
        if (onBack) {
            auto copy = onBack; // the hook may free this layer
            copy();
        }
    }

    std::function<void()> onBegan, onMoved, onEnded, onBack;

private:
    void note(const char* what, const std::vector<engine::Touch*>& touches,
              const std::function<void()>& hook) {
        std::string line = m_name + " " + what + " ";
        for (std::size_t i = 0; i < touches.size(); ++i)
            line += (i ? "," : "") + std::to_string(touches[i]->id);
        m_journal.push_back(line);
        if (hook) {
            auto copy = hook; // the hook may free this layer
            copy();
        }
    }

    std::string m_name;
    std::vector<std::string>& m_journal;
};

} // namespace enginetest
