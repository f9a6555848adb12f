#pragma once
#include "engine/base/Effects.h"
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enginetest {

// A fresh engine per test: every singleton reset, the placeholder assets on the search path, a
// private writable directory, the shared GL view at 1024 x 768 with that design resolution, and a
// recorder of every outside effect.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps n frames of 1/60 s.
    void frames(int n);
    // Steps the whole frames that make up `seconds` (rounded to the nearest frame).
    void seconds(double seconds);
    // A touch at a design point (origin bottom left), delivered in view coordinates.
    void touchDown(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchUp(float x, float y, int id = 0);
    void tap(float x, float y, int id = 0);
    void backKey();

    // Transcript lines of one kind, or all.
    std::vector<std::string> lines(engine::EffectKind kind) const { return m_recorder.lines(kind); }
    std::vector<std::string> allLines() const { return m_recorder.lines(); }
    bool hasLine(const std::string& line) const;
    int countLines(const std::string& line) const;
    void clearEffects() { m_recorder.clear(); }
    const std::string& writableDir() const { return m_writable; }

    engine::EffectRecorder m_recorder;

private:
    std::string m_writable;
};

} // namespace enginetest
