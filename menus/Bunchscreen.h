#pragma once
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "menus/PageArrows.h"
#include "shell/SceneFactory.h"
#include "shell/ScreenLayer.h"

#include <array>
#include <memory>

namespace engine {
class Sprite;
}

// A level-select page: the ten levels of page K on a two-by-two grid, three sub-pages of four.
// The three pages differ only in K; Bunchscreen1 to Bunchscreen3 below name them.
class Bunchscreen : public ScreenLayer {
public:
    bool init() override;

    // Runs every box test against the one point, each on the boxes the earlier tests left.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    // Back to the main menu, silently.
    void onBackKey() override;

    // K, 1 to 3.
    int page() const { return m_pageNumber; }
    // The sub-page shown, 1 to 3.
    int subPage() const { return m_arrows.page(); }

protected:
    explicit Bunchscreen(int pageNumber) : m_pageNumber(pageNumber) {}

private:
    // Puts the pictures of a sub-page on the grid and parks every other level picture.
    void showSubPage(int subPage);
    // The levels a sub-page shows are the likely next screens: their pictures are decoded ahead.
    void decodeShownLevelsAhead(int subPage) const;

    const int m_pageNumber;
    PageArrows m_arrows;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_next = nullptr;
    engine::Sprite* m_previous = nullptr;
    engine::Sprite* m_back = nullptr;
    std::array<engine::Sprite*, 10> m_levelPictures{};
};

// The scene and create functions of page K, for the named page class Self.
template <class Self, int K> class BunchscreenPage : public Bunchscreen {
public:
    BunchscreenPage() : Bunchscreen(K) {}
    // A new scene holding one page layer, opened on sub-page 1.
    static std::unique_ptr<engine::Scene> scene() { return makeScreenScene<Self>(); }
    // The layer set up, or nullptr when the engine's layer fails to set up.
    static std::unique_ptr<Self> create() { return engine::create<Self>(); }
};

// Levels 1 to 10.
class Bunchscreen1 final : public BunchscreenPage<Bunchscreen1, 1> {
public:
    const char* className() const override { return "Bunchscreen1"; }
};

// Levels 11 to 20.
class Bunchscreen2 final : public BunchscreenPage<Bunchscreen2, 2> {
public:
    const char* className() const override { return "Bunchscreen2"; }
};

// Levels 21 to 30.
class Bunchscreen3 final : public BunchscreenPage<Bunchscreen3, 3> {
public:
    const char* className() const override { return "Bunchscreen3"; }
};
