#pragma once
#include "engine/scene/Layer.h"

#include <array>
#include <memory>

namespace engine {
class Scene;
class Sprite;
} // namespace engine

// The page selection: one page picture at a time between two arrows, and a home button.
class selectbunch : public engine::Layer {
public:
    // A new scene holding one page selection, opened on page 1.
    static std::unique_ptr<engine::Scene> scene();
    // The layer set up, or nullptr when the engine's layer fails to set up.
    static std::unique_ptr<selectbunch> create();

    const char* className() const override { return "selectbunch"; }
    bool init() override;

    // Runs every box test against the one point, each on the boxes the earlier tests left.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // Back to the main menu, silently.
    void onBackKey() override;

    // The page shown, 1 to 3.
    int page() const { return m_page; }

private:
    engine::Sprite* addPicture(const char* file, engine::Vec2 position);
    void showPagePicture(int page);
    engine::Vec2 design(float x, float y) const { return {x * m_sx, y * m_sy}; }

    engine::Vec2 m_touchPoint;
    engine::Size m_winSize;
    float m_sx = 0;
    float m_sy = 0;
    int m_page = 0;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_next = nullptr;
    engine::Sprite* m_previous = nullptr;
    engine::Sprite* m_home = nullptr;
    std::array<engine::Sprite*, 3> m_pagePictures{};
};
