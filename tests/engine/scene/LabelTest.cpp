/*
 * Checks how labels find their font, measure themselves and put off rendering. Sizes are compared
 * with each other or with loose bounds, not exact font metrics. Font fallback is read from the
 * effect log, and rendering is observed through texture ids: a fresh id means that a texture was
 * made, and a recording canvas shows which one each draw used.
 */
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/engine/RecordingCanvas.h"

#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/textures/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

class LabelTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::instance().addSearchPath(writableDir());
        // Gives the font a file name with spaces and brackets in a search path, so lookups by that
        // name depend on the search and not on an installed font.
        std::filesystem::copy_file(MIREVALE_FALLBACK_FONT, writableDir() + "Label Face (1).ttf");
    }
    int fontLogLines() const {
        int count = 0;
        // rfind() with start position 0 can match only at the beginning, so this counts lines with
        // that prefix and ignores the text elsewhere in a line.
        for (const std::string& line : lines(EffectKind::Log))
            count += line.rfind("log cannot load font", 0) == 0 ? 1 : 0;
        return count;
    }
    // The id the next texture made will get.
    static std::uint64_t nextTextureId() { return Texture::placeholder("probe")->id() + 1; }
};

TEST_F(LabelTest, FontFileFromTheSearchPathsIsUsed) {
    auto label = Label::create("Hello", "Label Face (1).ttf", 40);
    EXPECT_GT(label->getContentSize().width, 40);
    EXPECT_GT(label->getContentSize().height, 30);
    EXPECT_EQ(label->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(fontLogLines(), 0);
}

TEST_F(LabelTest, FontThatCannotBeOpenedFallsBackLoggedOncePerName) {
    // Loads the fallback font by its own path, which gives the size that a label with an unusable
    // font name must match.
    const Size reference = Label::create("03 : 00", MIREVALE_FALLBACK_FONT, 40)->getContentSize();
    for (const std::string name : {"Arial", "Missing Face.ttf"}) {
        SCOPED_TRACE(name);
        auto first = Label::create("03 : 00", name, 40);
        auto second = Label::create("99", name, 50);
        EXPECT_EQ(first->getContentSize(), reference);
        EXPECT_GT(second->getContentSize().height, reference.height);
        // Two labels of different sizes used this name, yet one line is expected: the report goes
        // by name, not by label or size.
        EXPECT_EQ(countLines("log cannot load font " + name + ", using DejaVu Sans"), 1);
    }
    EXPECT_EQ(fontLogLines(), 2);
}

TEST_F(LabelTest, SizeFollowsTheTextAndTheFontSize) {
    auto label = Label::create("00", "Label Face (1).ttf", 40);
    const Size two = label->getContentSize();
    label->setString("1000");
    // Twice as many digits should be clearly wider, but not exactly double, as glyphs and spacing
    // differ.
    EXPECT_GT(label->getContentSize().width, two.width * 1.5f);
    EXPECT_EQ(label->getContentSize().height, two.height);
    EXPECT_GT(Label::create("00", "Label Face (1).ttf", 50)->getContentSize().height, two.height);
    EXPECT_EQ(label->getString(), "1000");
    EXPECT_EQ(label->getFontName(), "Label Face (1).ttf");
    EXPECT_EQ(label->getFontSize(), 40);
}

TEST_F(LabelTest, RendersOnlyWhenDrawnAndOnlyAfterTheTextChanged) {
    auto label = Label::create("00:00", "Label Face (1).ttf", 50);
    label->setColor({255, 255, 0});
    const std::uint64_t before = nextTextureId();
    // Changes the text 60 times, from 180 down to 121, without a single draw.
    for (int second = 180; second > 120; --second)
        label->setString("03 : " + std::to_string(second));
    // Asking for the next id makes a probe texture and so uses one id up. The second answer is
    // therefore one higher even when no label rendered; a higher value would mean that one did.
    EXPECT_EQ(nextTextureId(), before + 1) << "no text was rendered while nobody drew it";

    enginetest::RecordingCanvas canvas;
    label->draw(canvas, Transform::identity());
    // Setting the text it already has must keep the rendered texture, so both draws carry the same
    // id.
    label->setString(label->getString());
    label->draw(canvas, Transform::identity());
    ASSERT_EQ(canvas.draws.size(), 2u);
    EXPECT_EQ(canvas.draws[0].textureId, canvas.draws[1].textureId);
    EXPECT_EQ(canvas.draws[0].destSize, label->getContentSize());
    EXPECT_EQ(canvas.draws[0].source.size, label->getContentSize());
    EXPECT_EQ(canvas.draws[0].tint.color, (Color3{255, 255, 0}));

    label->setString("02 : 00");
    label->draw(canvas, Transform::identity());
    ASSERT_EQ(canvas.draws.size(), 3u);
    EXPECT_NE(canvas.draws[2].textureId, canvas.draws[1].textureId);
}

TEST_F(LabelTest, EmptyTextHasNoWidthAndDrawsNothing) {
    auto label = Label::create("", "Arial", 40);
    EXPECT_EQ(label->getContentSize().width, 0);
    enginetest::RecordingCanvas canvas;
    label->draw(canvas, Transform::identity());
    EXPECT_TRUE(canvas.draws.empty());

    label->setString("7");
    EXPECT_GT(label->getContentSize().width, 0);
    // Going back to empty must clear the width measured for the 7, not just leave the label
    // undrawn.
    label->setString("");
    EXPECT_EQ(label->getContentSize().width, 0);
    label->draw(canvas, Transform::identity());
    EXPECT_TRUE(canvas.draws.empty());
}

} // namespace
