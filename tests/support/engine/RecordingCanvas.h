/*
 * Stands in for a real canvas and draws nothing: each call is appended to a list in call order, so
 * a test can check what a scene asked for. Single textures and quad batches go to separate lists,
 * so the order between the two kinds is not kept.
 */
#pragma once
#include "engine/scene/Canvas.h"
#include "engine/textures/Texture.h"

#include <string>
#include <vector>

namespace enginetest {

// A canvas that keeps every textured quad it is asked to draw.
class RecordingCanvas : public engine::Canvas {
public:
    struct Draw {
        std::uint64_t textureId;
        std::string textureName;
        engine::Rect source;
        engine::Size destSize;
        engine::Transform world;
        engine::Tint tint;
    };

    void drawTexture(const engine::Texture& texture, const engine::Rect& source, engine::Size destSize,
                     const engine::Transform& world, engine::Tint tint, engine::BlendMode) override {
        // Id and name are stored instead of the texture itself; the blend mode is not recorded.
        draws.push_back({texture.id(), texture.name(), source, destSize, world, tint});
    }
    void drawQuads(const engine::Texture& texture, const Quad*, std::size_t count,
                   engine::BlendMode) override {
        quadDraws.push_back({texture.id(), count});
    }

    std::vector<Draw> draws;
    struct QuadDraw {
        std::uint64_t textureId;
        std::size_t count;
    };
    std::vector<QuadDraw> quadDraws;
};

} // namespace enginetest
