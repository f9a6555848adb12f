#pragma once
#include "menus/PageArrows.h"
#include "shell/ScreenLayer.h"

#include <array>
#include <memory>

namespace engine {
class Scene;
class Sprite;
} // namespace engine

// The page selection: one page picture at a time between two arrows, and a home button.
class selectbunch : public ScreenLayer {
public:
    // A new scene holding one page selection, opened on page 1.
    static std::unique_ptr<engine::Scene> scene();
    // The layer set up, or nullptr when the engine's layer fails to set up.
    static std::unique_ptr<selectbunch> create();

    const char* className() const override { return "selectbunch"; }
    bool init() override;

    // Runs every box test against the one point, each on the boxes the earlier tests left.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    // Back to the main menu, silently.
    void onBackKey() override;

    // The page shown, 1 to 3.
    int page() const { return m_arrows.page(); }

private:
    void showPagePicture(int page);

    PageArrows m_arrows;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_next = nullptr;
    engine::Sprite* m_previous = nullptr;
    engine::Sprite* m_home = nullptr;
    std::array<engine::Sprite*, 3> m_pagePictures{};
};
