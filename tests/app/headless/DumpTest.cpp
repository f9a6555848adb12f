/*
 * Checks what the headless commands dump, state, store and shot produce. The Dumps tests run a
 * script, pick the JSON lines out of its transcript and parse them, or load the written pictures
 * back from disk. The NodeDump test builds a small node tree by hand and calls SceneDump::node()
 * on it directly, to try extreme positions, awkward text and a disabled menu item.
 */
#include "tests/app/headless/HeadlessFixture.h"
#include "tests/app/headless/JsonValue.h"
#include "tests/support/engine/ImageCompare.h"
#include "tests/support/engine/PictureFile.h"

#include "app/headless/SceneDump.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace apptest {
namespace {

// Returns the first node, in the order collectNodes() lists them, whose `key` holds the string
// `value`, or null when there is none. The pointer leads into the parsed tree, so `root` must
// outlive it.
const JsonValue* findNode(const JsonValue& root, const std::string& key, const std::string& value) {
    std::vector<const JsonValue*> nodes;
    collectNodes(root, nodes);
    for (const JsonValue* node : nodes) {
        // has() comes first because not every node carries every key; a picture, for example,
        // belongs to some types only.
        if (node->has(key) && (*node)[key].string == value)
            return node;
    }
    return nullptr;
}

class Dumps : public HeadlessFixture {};

TEST_F(Dumps, DumpIsOneLineOfJsonHoldingTheSplashScreen) {
    const RunResult run = runScript("frames 1\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = run.jsonLines();
    ASSERT_EQ(json.size(), 1u);
    const std::optional<JsonValue> dump = JsonValue::parse(json[0]);
    ASSERT_TRUE(dump) << json[0];
    EXPECT_EQ((*dump)["type"].string, "Scene");
    EXPECT_EQ((*dump)["class"].string, "SplashActivity");
    EXPECT_EQ((*dump)["scale"][1].number, 1);
    // The scene and its layer report the same class name here, so it is the type that tells them
    // apart.
    const JsonValue* splashLayer = &(*dump)["children"][0];
    EXPECT_EQ((*splashLayer)["type"].string, "Layer");
    EXPECT_EQ((*splashLayer)["class"].string, "SplashActivity");

    const JsonValue* play = findNode(*dump, "picture", "play_portrait.png");
    ASSERT_TRUE(play);
    EXPECT_EQ((*play)["type"].string, "Sprite");
    EXPECT_TRUE((*play)["visible"].boolean);
    EXPECT_EQ((*play)["opacity"].number, 255);
    for (const char* key : {"tag", "z", "position", "anchor", "scale", "size", "bbox", "children"})
        EXPECT_TRUE(play->has(key)) << key;
    // The four numbers are x, y, width and height, as the sums below use them: the far edge is
    // box[0] + box[2] across and box[1] + box[3] up.
    EXPECT_EQ((*play)["bbox"].array.size(), 4u);
    // The play tap of the scripts lands inside the picture's box.
    const JsonValue& box = (*play)["bbox"];
    EXPECT_LE(box[0].number, 538);
    EXPECT_GE(box[0].number + box[2].number, 538);
    EXPECT_LE(box[1].number, 203);
    EXPECT_GE(box[1].number + box[3].number, 203);
}

TEST_F(Dumps, StateAndStoreAreJsonUnderTheirOwnNames) {
    // No frame is run first, so these are the values a fresh start leaves.
    const RunResult run = runScript("state\nstore\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = run.jsonLines();
    ASSERT_EQ(json.size(), 2u);
    const std::optional<JsonValue> state = JsonValue::parse(json[0]);
    ASSERT_TRUE(state) << json[0];
    const std::pair<const char*, double> expected[] = {
        {"sound_On_Off", 1}, {"hint", 1000},   {"score_temp", 0}, {"score", 0},         {"pausecheck", 0},
        {"levelcheck", 0},   {"nextcheck", 0}, {"time_check", 0}, {"ScalePixels", 100},
    };
    // The size check catches an added name, which the loop over the expected names would miss.
    EXPECT_EQ(state->object.size(), std::size(expected));
    for (const auto& [name, value] : expected)
        EXPECT_EQ((*state)[name].number, value) << name;
    // Comparing the raw text also pins down the order of the keys and the spacing.
    EXPECT_EQ(json[1], "{\"Ad_Gravity_Bottom\":false,\"Scale_Ratio\":1}");
}

TEST_F(Dumps, ShotWritesAPngOfTheFrameSize) {
    // The space in the name shows that shot takes the rest of its line as the path.
    const std::string file = writableDir() + "splash shot.png";
    const RunResult run = runScript("frames 1\nshot " + file + "\n", {"--size", "800x600"});
    ASSERT_EQ(run.status, 0) << run.err;
    // IMG_Load() hands over a new surface, which the test must free.
    SDL_Surface* picture = IMG_Load(file.c_str());
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 800);
    EXPECT_EQ(picture->h, 600);
    SDL_FreeSurface(picture);
}

TEST_F(Dumps, GlesShotsAgreeWithSoftwareShots) {
    // The script ends in an open "shot ", so each run can add its own file name and both draw the
    // same moment.
    const std::string script = "frames 1\ntap 538 203\nframes 2\nhost ScaleMyView 90\nwait 0.6\nshot ";
    const std::string software = writableDir() + "software.png";
    const std::string gles = writableDir() + "gles.png";
    ASSERT_EQ(runScript(script + software + "\n").status, 0);
    const RunResult run = runScript(script + gles + "\n", {"--renderer", "gles"});
    ASSERT_EQ(run.status, 0) << run.err;
    const engine::Image softwareImage = enginetest::loadPicture(software);
    const engine::Image glesImage = enginetest::loadPicture(gles);
    // The two renderers resample the squeezed picture differently, so the comparison uses a
    // tolerance instead of equal bytes.
    EXPECT_TRUE(enginetest::imagesAgree(softwareImage, glesImage, enginetest::kSqueezed));
    // Agreement alone would also pass if --renderer were ignored and the software renderer had
    // drawn both pictures.
    EXPECT_NE(softwareImage.rgba, glesImage.rgba) << "GL drew it: it resamples the squeeze its own way";
}

TEST_F(Dumps, ShotIntoAMissingFolderIsAnError) {
    const RunResult run = runScript("shot " + writableDir() + "no/such/folder/x.png\nstate\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("error: line 1: cannot write the picture"), std::string::npos) << run.err;
    // The failed line ends the script, so the state command after it prints nothing.
    EXPECT_TRUE(run.jsonLines().empty());
}

class NodeDump : public GameFixture {};

TEST_F(NodeDump, KeepsFarPointsExactAndEscapesTexts) {
    auto root = engine::Scene::create();
    // The file does not exist, yet the node must still report the name it was asked for. The 3 is
    // the z order and the 7 the tag, as the checks below confirm.
    auto* parked = root->addChild(engine::Sprite::create("no such picture.png"), 3, 7);
    // Both values lie beyond 2^24, where a float no longer holds every whole number: the second is
    // stored as -123456792. The dump must print enough digits to give the same float back.
    parked->setPosition(2e9f, -123456789.0f);
    // Holds what JSON has to escape (quotes, a backslash, a newline, a tab and control byte 1) and
    // a two-byte UTF-8 letter that must come through intact.
    const std::string text = "say \"hi\"\\ \n\ttab \x01 \xc3\xa9";
    root->addChild(engine::Label::create(text, "Arial", 24), -1);
    auto menu = engine::Menu::create();
    auto* item = menu->addItem(engine::MenuItemImage::create("Start.png", "Start2.png", nullptr));
    item->setEnabled(false);
    // Moving the menu hands over its ownership but leaves the object in place; the root then keeps
    // it and its item alive for the dump.
    root->addChild(std::move(menu));

    const std::string line = SceneDump::node(*root);
    // A dump takes one transcript line, so the newline inside the label's text must appear in
    // escaped form.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const std::optional<JsonValue> dump = JsonValue::parse(line);
    ASSERT_TRUE(dump) << line;
    const JsonValue& children = (*dump)["children"];
    ASSERT_EQ(children.array.size(), 3u);
    // Drawing order: by z, so the label (z -1), the menu (z 0), the sprite (z 3).
    EXPECT_EQ(children[0]["type"].string, "Label");
    EXPECT_EQ(children[0]["text"].string, text);
    EXPECT_EQ(children[0]["font"].string, "Arial");
    const JsonValue& sprite = children[2];
    EXPECT_EQ(sprite["picture"].string, "no such picture.png");
    EXPECT_EQ(sprite["tag"].number, 7);
    EXPECT_EQ(sprite["z"].number, 3);
    // The parsed number is a double, so it is narrowed to float before the exact comparison.
    EXPECT_EQ(static_cast<float>(sprite["position"][0].number), 2e9f);
    EXPECT_EQ(static_cast<float>(sprite["position"][1].number), -123456789.0f);
    // The class key is left out for a plain engine node, while the game's own splash scene and
    // layer above carry one.
    EXPECT_FALSE(sprite.has("class"));
    const JsonValue& menuNode = children[1];
    EXPECT_EQ(menuNode["type"].string, "Menu");
    const JsonValue& itemNode = menuNode["children"][0];
    EXPECT_EQ(itemNode["type"].string, "MenuItemImage");
    EXPECT_EQ(itemNode["picture"].string, "Start.png");
    EXPECT_FALSE(itemNode["enabled"].boolean);
}

} // namespace
} // namespace apptest
