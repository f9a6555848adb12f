/*
 * Reads script lines, has Script parse each one and carries the command out on the shared
 * Director, the Application or the host callbacks. Input acts between frames, and its time gathers
 * in m_inputMs until the next timed step takes it over. Reports go to the transcript. Pictures go
 * through m_frameTarget, which drawFrame makes on first use. An error text, not the result of
 * execute alone, is what ends a run.
 */
#include "app/headless/ScriptRunner.h"

#include "app/driver/FrameTimes.h"
#include "app/driver/Stopwatch.h"
#include "app/headless/SceneDump.h"
#include "app/headless/StateDump.h"
#include "app/headless/Transcript.h"
#include "engine/base/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "shell/HostCallbacks.h"
#include "shell/Navigation.h"

#include <cmath>

namespace {

// Down, move and up all use touch id 0, which ties them together as one finger. The script gives
// design points, while the Director is handed view coordinates.
std::vector<engine::TouchPoint> touchAt(float x, float y) {
    return {{0, engine::GLView::shared().convertToView({x, y})}};
}

// The frame size is in floats; rounding makes 767.9 into 768, where a plain cast would give 767.
std::unique_ptr<engine::RenderTarget> frameSizedTarget() {
    const engine::Size frame = engine::GLView::shared().getFrameSize();
    return std::make_unique<engine::RenderTarget>(static_cast<int>(std::lround(frame.width)),
                                                  static_cast<int>(std::lround(frame.height)));
}

// Commands that act on the game between frames: their time belongs to the next frame's step.
bool isInput(ScriptCommand::Kind kind) {
    using Kind = ScriptCommand::Kind;
    // A kind not listed here counts as input, so a new command that only reports has to be added,
    // or its time is charged to the next frame.
    switch (kind) {
    case Kind::Frames:
    case Kind::Dump:
    case Kind::State:
    case Kind::Store:
    case Kind::Shot:
        return false;
    default:
        return true;
    }
}

} // namespace

// The transcript and the times are not owned and must outlive the runner. Null `times` turns the
// timing off.
ScriptRunner::ScriptRunner(Transcript& transcript, FrameTimes* times, bool drawFrames)
    : m_transcript(transcript), m_times(times), m_drawFrames(drawFrames) {}

// Defined here because the header only declares RenderTarget, and unique_ptr needs the full type
// to delete it.
ScriptRunner::~ScriptRunner() = default;

int ScriptRunner::run(std::istream& script, std::ostream& err) {
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the one in an
    // editor.
    for (int number = 1; std::getline(script, line); ++number) {
        std::string error;
        std::optional<ScriptCommand> command = Script::parseLine(line, error);
        // Started after parsing, so that only the command's own work is measured.
        Stopwatch watch;
        // A failure without a reason gets a general one, since the test below looks only at
        // `error`. A blank line has neither a command nor an error and passes through.
        if (command && !execute(*command, error) && error.empty())
            error = "could not run this line";
        if (command && isInput(command->kind))
            m_inputMs += watch.elapsedMs();
        if (!error.empty()) {
            err << "error: line " << number << ": " << error << std::endl;
            return 1;
        }
    }
    return 0;
}

bool ScriptRunner::execute(const ScriptCommand& command, std::string& error) {
    using Kind = ScriptCommand::Kind;
    engine::Director& director = engine::Director::instance();
    switch (command.kind) {
    case Kind::Frames:
        for (int i = 0; i < command.count; ++i)
            stepFrame();
        return true;
    case Kind::Down:
        director.dispatchTouchesBegan(touchAt(command.x, command.y));
        return true;
    case Kind::Move:
        director.dispatchTouchesMoved(touchAt(command.x, command.y));
        return true;
    case Kind::Up:
        director.dispatchTouchesEnded(touchAt(command.x, command.y));
        return true;
    case Kind::Tap:
        // No frame is stepped between the two, so the game gets the press and the release before
        // its next step.
        director.dispatchTouchesBegan(touchAt(command.x, command.y));
        director.dispatchTouchesEnded(touchAt(command.x, command.y));
        return true;
    case Kind::Back:
        director.dispatchBackKey();
        return true;
    case Kind::Background:
    case Kind::Foreground: {
        engine::Application* app = engine::Application::instance();
        if (!app) {
            error = "the game has not been launched";
            return false;
        }
        if (command.kind == Kind::Background)
            app->onBackground();
        else
            app->onForeground();
        return true;
    }
    case Kind::Host:
        // These names repeat the ones parseLine accepts; a new callback has to be added in both
        // places. The last branch catches commands that were built without the parser.
        if (command.text == "ScaleMyView")
            HostCallbacks::postScaleMyView(command.argument);
        else if (command.text == "saveShareCallback")
            HostCallbacks::postSaveShareCallback();
        else if (command.text == "isAdColonyAdAvailable")
            HostCallbacks::postIsAdColonyAdAvailable();
        else if (command.text == "AdColonyVideoShown")
            HostCallbacks::postAdColonyVideoShown();
        else {
            error = "unknown host callback '" + command.text + "'";
            return false;
        }
        return true;
    case Kind::Level: {
        std::unique_ptr<engine::Scene> scene = sceneForLevel(command.count);
        // Tested before replaceScene, so a level that cannot be built leaves the running scene in
        // place.
        if (!scene) {
            error = "level " + std::to_string(command.count) + " is not built";
            return false;
        }
        director.replaceScene(std::move(scene));
        return true;
    }
    case Kind::Dump:
        m_transcript.writeLine(SceneDump::runningScene());
        return true;
    case Kind::State:
        m_transcript.writeLine(gameStateJson());
        return true;
    case Kind::Store:
        m_transcript.writeLine(engine::Store::instance().toJson());
        return true;
    case Kind::Shot:
        return shot(command.text, error);
    }
    // Each case above returns, so this is reached only by a kind that has no case. Without a
    // `default`, a compiler can warn about such a kind.
    error = "unknown command";
    return false;
}

void ScriptRunner::stepFrame() {
    engine::Director& director = engine::Director::instance();
    if (!m_times) {
        director.step();
        if (m_drawFrames)
            drawFrame();
        return;
    }
    Stopwatch watch;
    director.step();
    // Input is added to one step and then cleared, so it is charged once: 2 ms of input and 5 ms
    // of stepping are recorded as 7 ms. The restart leaves the watch to measure the drawing alone.
    const double step = m_inputMs + watch.restart();
    m_inputMs = 0;
    if (m_drawFrames)
        drawFrame();
    m_times->add(step, m_drawFrames ? watch.elapsedMs() : 0.0);
}

void ScriptRunner::drawFrame() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene)
        return;
    // Made at the first drawing, so a run that draws nothing needs no target; it has the frame's
    // size at that moment.
    if (!m_frameTarget)
        m_frameTarget = frameSizedTarget();
    // The target is reused, so without the clearing the last picture would show wherever the scene
    // draws nothing.
    m_frameTarget->clear(0, 0, 0, 255);
    m_frameTarget->draw(*scene);
}

bool ScriptRunner::shot(const std::string& file, std::string& error) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // This has to come before drawFrame, which returns without making a target when no scene runs;
    // m_frameTarget could then still be null when its pixels are read.
    if (!scene) {
        error = "no scene is running";
        return false;
    }
    Stopwatch watch;
    // The frames' own target: the pictures it holds already are not uploaded again for each shot.
    drawFrame();
    // A shot adds a drawing time only, because no frame was stepped for it.
    if (m_times)
        m_times->addDraw(watch.elapsedMs());
    if (!m_frameTarget->readPixels().savePng(file)) {
        error = "cannot write the picture " + Script::quote(file);
        return false;
    }
    return true;
}
