/*
 * Drives touches and the back key through the Director and compares the journal, a list of strings
 * that layers and buttons append to, with the exact order expected. The fixture starts an empty
 * scene, and its helpers hang layers and one-button menus under it. Input comes either from the
 * tap, touch and back key helpers or as hand-built batches of touches given straight to the
 * Director. Scene and journal are shared within a test, so looped cases clear the journal before
 * the tap and remove their nodes after it.
 */
#include "tests/engine/director/InputJournal.h"
#include "tests/support/engine/EngineFixture.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Create.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using enginetest::JournalLayer;
using Journal = std::vector<std::string>;

namespace {

class TouchDispatchTest : public enginetest::EngineFixture {
protected:
    // The raw pointer is taken before the scene is moved into the Director, so m_scene is a view
    // without ownership and is only usable while that scene lives.
    void SetUp() override {
        EngineFixture::SetUp();
        auto scene = Scene::create();
        m_scene = scene.get();
        Director::instance().runWithScene(std::move(scene));
    }

    // Both switches are set before the layer joins the tree, so it registers on entering the
    // running scene and the order of addLayer calls becomes the registration order. A null parent
    // means the scene itself.
    JournalLayer* addLayer(const std::string& name, Node* parent = nullptr, bool touch = true,
                           bool keypad = false) {
        auto layer = engine::create<JournalLayer>(name, journal);
        layer->setTouchEnabled(touch);
        layer->setKeypadEnabled(keypad);
        return (parent ? parent : m_scene)->addChild(std::move(layer));
    }

    // A 100 x 100 item centred on `at`, alone in a menu at (0, 0); its activation is journalled.
    MenuItem* addButton(Node* parent, const std::string& name, Vec2 at,
                        int priority = Menu::kDefaultPriority) {
        auto item = std::make_unique<MenuItem>();
        item->setContentSize({100, 100});
        item->setPosition(at);
        // The name is captured by value because the callback runs long after this call has
        // returned.
        item->setCallback([this, name](MenuItem*) { journal.push_back(name + " activated"); });
        auto menu = Menu::createWithItem(std::move(item));
        menu->setTouchPriority(priority);
        Menu* added = parent->addChild(std::move(menu));
        // The item was moved into the menu, which holds just that one, so the front child is the
        // item again. The caller gets a pointer without ownership.
        return static_cast<MenuItem*>(added->getChildren().front());
    }

    // Tests think in GL coordinates while the dispatch calls take view coordinates: with the frame
    // the fixture starts with, GL (10, 748) is view (10, 20).
    static TouchPoint at(int id, float x, float y) { return {id, GLView::shared().convertToView({x, y})}; }

    Scene* m_scene = nullptr;
    Journal journal;
};

TEST_F(TouchDispatchTest, MenusAreAskedByPriorityThenLaterRegistrationFirst) {
    struct Case {
        int first, second;
        bool reenterFirst;
        const char* taker;
    };
    // The lower number is asked first: -200 wins from either position, and 4 beats 5 although the
    // first menu was registered again last. Only with equal priorities does the later registration
    // decide.
    const Case cases[] = {
        {Menu::kDefaultPriority, Menu::kDefaultPriority, false, "second activated"},
        {Menu::kDefaultPriority, Menu::kDefaultPriority, true, "first activated"},
        {-200, Menu::kDefaultPriority, false, "first activated"},
        {Menu::kDefaultPriority, -200, false, "second activated"},
        {5, 4, true, "second activated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taker);
        Node* holder = m_scene->addChild(std::make_unique<Node>());
        MenuItem* first = addButton(holder, "first", {500, 400}, c.first);
        addButton(holder, "second", {520, 420}, c.second);
        // This layer would journal a touch that no menu claimed, so a journal with one activation
        // also shows that the touch was swallowed.
        addLayer("layer", holder);
        if (c.reenterFirst) {
            // Detaching the menu and adding it back registers it anew, which makes the first menu
            // the later of the two.
            Node* menu = first->getParent();
            holder->addChildNode(holder->detachChild(menu), 0, -1);
        }
        journal.clear();
        // The buttons cover 450 to 550 by 350 to 450 and 470 to 570 by 370 to 470, so (510, 410)
        // hits both and only the asking order picks the taker.
        tap(510, 410);
        EXPECT_EQ(journal, Journal{c.taker});
        holder->removeFromParent();
        frames(1);
    }
}

TEST_F(TouchDispatchTest, ClaimedTouchStaysWithItsMenuAndOthersGoToTheLayers) {
    addLayer("layer");
    addButton(m_scene, "button", {200, 200});
    auto& director = Director::instance();

    // Touch 0 hits the button, which spans 150 to 250 on both axes, and is claimed; touch 1 misses
    // it and falls to the layer.
    director.dispatchTouchesBegan({at(0, 200, 200), at(1, 700, 500)});
    // Touch 0 is now far off the button but still belongs to the menu, so the layer hears of touch
    // 1 alone.
    director.dispatchTouchesMoved({at(0, 800, 600), at(1, 710, 510)});
    // Back on the button before the end, which lets it activate. The batch holds only a claimed
    // touch, so the layer is not called.
    director.dispatchTouchesMoved({at(0, 210, 190)});
    director.dispatchTouchesEnded({at(0, 210, 190), at(1, 710, 510)});

    EXPECT_EQ(journal, (Journal{"layer began 1", "layer moved 1", "button activated", "layer ended 1"}));
}

TEST_F(TouchDispatchTest, MenusAndItemsThatCannotTakeTouchesLetThemThrough) {
    struct Case {
        const char* name;
        std::function<void(MenuItem*)> spoil;
    };
    const Case cases[] = {
        {"disabled menu", [](MenuItem* item) { static_cast<Menu*>(item->getParent())->setEnabled(false); }},
        {"invisible menu", [](MenuItem* item) { item->getParent()->setVisible(false); }},
        {"invisible ancestor", [](MenuItem* item) { item->getParent()->getParent()->setVisible(false); }},
        {"disabled item", [](MenuItem* item) { item->setEnabled(false); }},
        {"invisible item", [](MenuItem* item) { item->setVisible(false); }},
    };
    addLayer("layer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* holder = m_scene->addChild(std::make_unique<Node>());
        // The button is spoiled after its menu has entered the running scene, so a menu that could
        // take touches a moment ago must now let them through.
        c.spoil(addButton(holder, "button", {300, 300}));
        journal.clear();
        tap(300, 300);
        EXPECT_EQ(journal, (Journal{"layer began 0", "layer ended 0"}));
        holder->removeFromParent();
        frames(1);
    }
}

TEST_F(TouchDispatchTest, LayersGetTheUnclaimedTouchesOfAnEventInOneCallInRegistrationOrder) {
    JournalLayer* a = addLayer("A");
    addLayer("B");
    addLayer("off", nullptr, false);
    // Touch is enabled here but the layer has no parent yet, so it must stay out of the first
    // dispatch.
    auto waiting = engine::create<JournalLayer>("C", journal);
    waiting->setTouchEnabled(true);
    auto& director = Director::instance();

    director.dispatchTouchesBegan({at(0, 10, 10), at(1, 20, 20)});
    EXPECT_EQ(journal, (Journal{"A began 0,1", "B began 0,1"})) << "a layer out of the tree gets nothing";

    m_scene->addChild(std::move(waiting));
    // Switching touch off and on gives up A's place and registers it at the end, behind C, which
    // entered just before: B, C, A.
    a->setTouchEnabled(false);
    a->setTouchEnabled(true);
    journal.clear();
    // C gets the end of touches whose beginning it never saw, as layers are not tied to the
    // touches they were given.
    director.dispatchTouchesEnded({at(0, 10, 10), at(1, 20, 20)});
    EXPECT_EQ(journal, (Journal{"B ended 0,1", "C ended 0,1", "A ended 0,1"}));

    a->removeFromParent();
    journal.clear();
    tap(5, 5);
    EXPECT_EQ(journal, (Journal{"B began 0", "C began 0", "B ended 0", "C ended 0"}));
}

TEST_F(TouchDispatchTest, BackKeyReachesEveryRunningKeypadLayerEvenHiddenOnesAndSceneChanges) {
    JournalLayer* hidden = addLayer("hidden", nullptr, false, true);
    hidden->setVisible(false);
    addLayer("deaf", nullptr, false, false);
    JournalLayer* leaver = addLayer("leaver", nullptr, false, true);
    addLayer("last", nullptr, false, true);
    // The scene is replaced from inside the dispatch, yet "last" still gets this key press: the
    // old scene stays until the next frame.
    leaver->onBack = [] { Director::instance().replaceScene(Scene::create()); };

    backKey();
    EXPECT_EQ(journal, (Journal{"hidden back", "leaver back", "last back"}));

    frames(1);
    journal.clear();
    backKey();
    EXPECT_TRUE(journal.empty()) << "the layers left with their scene";
}

TEST_F(TouchDispatchTest, SwitchesRegisterAtOnceWhenRunningAndOnEnterOtherwise) {
    JournalLayer* layer = addLayer("layer", nullptr, false, false);
    layer->setKeypadEnabled(true);
    backKey();
    layer->setKeypadEnabled(false);
    backKey();
    EXPECT_EQ(journal, Journal{"layer back"});

    // The returned owner keeps the layer alive outside the tree, so the raw pointer can still be
    // used to set switches.
    std::unique_ptr<Node> detached = m_scene->detachChild(layer);
    layer->setKeypadEnabled(true);
    layer->setTouchEnabled(true);
    backKey();
    tap(1, 1);
    EXPECT_EQ(journal, Journal{"layer back"}) << "nothing reaches a layer outside the running tree";

    // Entering the tree again registers the layer for both inputs, from the switches set while it
    // was detached.
    m_scene->addChildNode(std::move(detached), 0, -1);
    journal.clear();
    backKey();
    tap(1, 1);
    EXPECT_EQ(journal, (Journal{"layer back", "layer began 0", "layer ended 0"}));
}

TEST_F(TouchDispatchTest, HandlersMayRemoveFreeAndAddLayersMidDispatch) {
    JournalLayer* a = addLayer("A");
    JournalLayer* removed = addLayer("removed");
    JournalLayer* freed = addLayer("freed");
    addLayer("D");
    // This runs while the began event is on its way, before the layers behind A have been reached.
    a->onBegan = [&] {
        removed->removeFromParent();
        // The layer is destroyed on the spot, so the running dispatch must not reach for its
        // pointer afterwards.
        m_scene->detachChild(freed).reset();
        addLayer("late");
    };
    tap(50, 50);
    // "late" is missing from the round it was added in but takes part in the next one, the end of
    // the same tap.
    EXPECT_EQ(journal, (Journal{"A began 0", "D began 0", "A ended 0", "D ended 0", "late ended 0"}));
    frames(1);
}

TEST_F(TouchDispatchTest, MenuRemovedWhileHoldingATouchSwallowsItsEnd) {
    addLayer("layer");
    MenuItem* item = addButton(m_scene, "button", {400, 400});
    touchDown(400, 400);
    // The menu leaves while it holds the touch, so the end reaches neither the button nor the
    // layer beneath; the next tap starts afresh and goes to the layer.
    item->getParent()->removeFromParent();
    frames(1);
    touchUp(400, 400);
    EXPECT_TRUE(journal.empty());
    tap(400, 400);
    EXPECT_EQ(journal, (Journal{"layer began 0", "layer ended 0"}));
}

TEST_F(TouchDispatchTest, TouchLocationIsConvertedFromViewToGlThroughTheDirector) {
    // With a height of 768 the y axis flips: 768 - 20 = 748.
    Touch touch{3, {10, 20}, {10, 20}};
    EXPECT_EQ(touch.getLocation(), (Vec2{10, 748}));
    // The frame doubles while the GL size stays, so view (200, 300) is halved to (100, 150) and
    // flipped to (100, 618).
    GLView::shared().setFrameSize(2048, 1536);
    touch.viewLocation = {200, 300};
    EXPECT_EQ(touch.getLocation(), (Vec2{100, 618}));
    EXPECT_EQ(touch.getLocationInView(), (Vec2{200, 300}));
}

} // namespace
