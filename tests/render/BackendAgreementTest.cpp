/*
 * Puts the game on a set of screens and draws the running scene twice with no frame stepped
 * between, once in software and once by GLES, to compare the two images within the tolerance the
 * case gives. A third comparison holds the GLES image against a frame drawn into the host's
 * surface. A case brings its screen as a function that gets the fixture and plays the game there.
 */
#include "tests/render/RenderFixture.h"
#include "tests/support/engine/ImageCompare.h"

#include "shell/HostCallbacks.h"

#include <functional>

namespace {

// Every node under `node` drawn at `opacity`.
void fade(engine::Node& node, std::uint8_t opacity) {
    node.setOpacity(opacity);
    // Goes down to the leaves; a node without children ends the recursion.
    for (engine::Node* child : node.getChildren())
        fade(*child, opacity);
}

// Declared ahead because the two types need each other: ScreenCase names the fixture in its
// function's signature, and the fixture takes ScreenCase as its parameter type.
class BackendAgreement;

struct ScreenCase {
    const char* name;
    std::function<void(BackendAgreement&)> play;
    enginetest::Tolerance tolerance;
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

// The using lines make these helpers public, since the cases' lambdas stand outside the class and
// could not call protected members.
class BackendAgreement : public RenderFixture, public ::testing::WithParamInterface<ScreenCase> {
public:
    using RenderFixture::childrenOf;
    using RenderFixture::find;
    using RenderFixture::frames;
    using RenderFixture::launchApp;
    using RenderFixture::pressPause;
    using RenderFixture::seconds;
    using RenderFixture::start;
};

// The same screen drawn by the software path and by GLES: they differ by blending's rounding, and in the
// squeeze, where the software path stretches the whole frame once and GLES scales every picture, by the
// row an edge falls on (kSqueezed).
TEST_P(BackendAgreement, BothBackendsDrawTheScreenAlike) {
    GetParam().play(*this);
    // Both drawings dereference the running scene, so a case that left none must end here.
    ASSERT_NE(engine::Director::instance().getRunningScene(), nullptr);
    const engine::Image software = drawn(false);
    const engine::Image gles = drawn(true);
    EXPECT_TRUE(enginetest::imagesAgree(software, gles, GetParam().tolerance));
    EXPECT_TRUE(enginetest::imagesAgree(gles, surfaceFrame(), {1, 0, 0.01, 0}))
        << "the host's surface shows it";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackendAgreement,
    ::testing::Values(ScreenCase{"splash",
                                 [](BackendAgreement& t) {
                                     t.launchApp();
                                     t.frames(2);
                                 },
                                 {}},
                      ScreenCase{"levelWithItsStrip",
                                 [](BackendAgreement& t) {
                                     t.start(1);
                                     t.frames(2);
                                 },
                                 {}},
                      ScreenCase{"squeezedTo091",
                                 [](BackendAgreement& t) {
                                     t.start(1);
                                     HostCallbacks::postScaleMyView("90");
                                     t.seconds(0.6);
                                 },
                                 enginetest::kSqueezed},
                      ScreenCase{"particlesAndLabels",
                                 [](BackendAgreement& t) {
                                     t.start(1);
                                     t.find(1); // a burst of particles and a "+10" label flying to the score
                                     t.frames(20);
                                 },
                                 {}},
                      ScreenCase{"overlayWithOpacity",
                                 [](BackendAgreement& t) {
                                     t.start(1);
                                     t.pressPause();
                                     t.frames(1);
                                     // Just the overlay is faded, to 150 of 255 or about 59
                                     // percent, so the level below shows through and both backends
                                     // have to blend the two.
                                     for (engine::Node* overlay : t.childrenOf("Pausescreen"))
                                         fade(*overlay, 150);
                                 },
                                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
