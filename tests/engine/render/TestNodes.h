/*
 * Two nodes that call the canvas directly, so that a test can put additive blending or free-form
 * quads into a scene tree. They differ in who applies the world transform: the swatch hands it to
 * the canvas along with its size, colour and opacity, while the quad node moves each corner
 * itself, since its canvas call takes no transform.
 */
#pragma once
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/textures/Texture.h"

#include <memory>
#include <vector>

namespace mediatest {

// Draws its texture over its content size with additive blending.
class AdditiveSwatch : public engine::Node {
public:
    explicit AdditiveSwatch(std::shared_ptr<engine::Texture> texture) : m_texture(std::move(texture)) {
        // The size is read through the member because the parameter has already been moved from
        // and is null here.
        setContentSize({static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height())});
    }
    void draw(engine::Canvas& canvas, const engine::Transform& world) override {
        const engine::Rect source{{0, 0}, getContentSize()};
        canvas.drawTexture(*m_texture, source, getContentSize(), world, {getColor(), getOpacity()},
                           engine::BlendMode::Additive);
    }

private:
    std::shared_ptr<engine::Texture> m_texture;
};

// Draws the quads it holds, corners in its own space.
class QuadNode : public engine::Node {
public:
    QuadNode(std::shared_ptr<engine::Texture> texture, std::vector<engine::Canvas::Quad> quads,
             engine::BlendMode blend = engine::BlendMode::Alpha)
        : m_texture(std::move(texture)), m_quads(std::move(quads)), m_blend(blend) {}
    void draw(engine::Canvas& canvas, const engine::Transform& world) override {
        // Works on a copy so that the stored corners stay in local space. Transforming them in
        // place would apply the world transform again on the next draw.
        std::vector<engine::Canvas::Quad> placed = m_quads;
        for (auto& quad : placed) {
            for (auto& corner : quad.corners)
                corner = world.apply(corner);
        }
        canvas.drawQuads(*m_texture, placed.data(), placed.size(), m_blend);
    }

private:
    std::shared_ptr<engine::Texture> m_texture;
    std::vector<engine::Canvas::Quad> m_quads;
    engine::BlendMode m_blend;
};

} // namespace mediatest
