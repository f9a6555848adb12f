/*
 * Gives each engine test its own writable folder and a freshly reset engine, then removes both
 * traces afterwards. Time passes only when a test steps the director, and touches given in design
 * points are converted to view coordinates before the director gets them. Effects gather in the
 * recorder, which the transcript queries read.
 */
#include "tests/support/engine/EngineFixture.h"

#include "tests/support/engine/FreshEngine.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/reset/EngineReset.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

namespace enginetest {

namespace {
engine::Vec2 designToView(float x, float y) {
    return engine::GLView::shared().convertToView({x, y});
}
} // namespace

void EngineFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have slashes in their names. Left in, they would nest folders, and
    // TearDown would no longer reach the process folder by going two parents up.
    std::replace(name.begin(), name.end(), '/', '_');
    // One folder per process: the same test may run at once in another build tree of the machine.
    m_writable = processFolder("mirevale-tests") + name + "/";
    std::filesystem::remove_all(m_writable);
    std::filesystem::create_directories(m_writable);

    freshEngine(m_writable);
    // Drops whatever setting up the engine recorded, so a test's transcript starts empty.
    m_recorder.clear();
}

void EngineFixture::TearDown() {
    engine::resetEngine();
    std::filesystem::remove_all(m_writable);
    std::error_code ignored; // the process folder goes with its last test
    // The first parent_path only strips the trailing slash, the second gives the process folder.
    // The removal fails harmlessly while that folder still holds anything.
    std::filesystem::remove(std::filesystem::path(m_writable).parent_path().parent_path(), ignored);
}

void EngineFixture::frames(int n) {
    for (int i = 0; i < n; ++i)
        engine::Director::instance().step();
}

void EngineFixture::seconds(double s) {
    // For example 0.5 s gives 30 frames, and 0.01 s (0.6 of a frame) gives one.
    frames(static_cast<int>(std::lround(s * 60.0)));
}

void EngineFixture::touchDown(float x, float y, int id) {
    engine::Director::instance().dispatchTouchesBegan({{id, designToView(x, y)}});
}

void EngineFixture::touchMove(float x, float y, int id) {
    engine::Director::instance().dispatchTouchesMoved({{id, designToView(x, y)}});
}

void EngineFixture::touchUp(float x, float y, int id) {
    engine::Director::instance().dispatchTouchesEnded({{id, designToView(x, y)}});
}

void EngineFixture::tap(float x, float y, int id) {
    touchDown(x, y, id);
    touchUp(x, y, id);
}

void EngineFixture::backKey() {
    engine::Director::instance().dispatchBackKey();
}

bool EngineFixture::hasLine(const std::string& line) const {
    return countLines(line) > 0;
}

int EngineFixture::countLines(const std::string& line) const {
    auto all = m_recorder.lines();
    // Only whole lines count; a line that merely contains the text does not.
    return static_cast<int>(std::count(all.begin(), all.end(), line));
}

} // namespace enginetest
