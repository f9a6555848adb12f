/*
 * Sizes a line of text at once from font metrics but makes its pixels only when drawn. The
 * constructor and setString() run measure(), so the content size is known before any texture
 * exists. draw() calls render(), which rebuilds the texture only while m_dirty is set, then maps
 * all of it onto the content size.
 */
#include "engine/scene/Label.h"

#include "engine/director/Director.h"
#include "engine/scene/Canvas.h"
#include "engine/textures/FontCache.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureCache.h"

#include <SDL_ttf.h>

namespace engine {

namespace {

TTF_Font* fontFor(const std::string& font, float size) {
    return Director::instance().getTextureCache().fonts().font(font, size);
}

} // namespace

Label::Label(std::string text, std::string font, float fontSize)
    : m_text(std::move(text)), m_font(std::move(font)), m_fontSize(fontSize) {
    setAnchorPoint({0.5f, 0.5f});
    measure();
}

Label::~Label() = default;

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& font, float fontSize) {
    auto label = std::make_unique<Label>(text, font, fontSize);
    label->init();
    return label;
}

void Label::setString(const std::string& text) {
    // Equal text keeps the current texture and size, so repeated calls cost one comparison.
    if (text == m_text)
        return;
    m_text = text;
    m_dirty = true;
    measure();
}

void Label::measure() {
    TTF_Font* font = fontFor(m_font, m_fontSize);
    if (!font) {
        Node::setContentSize({0, 0});
        return;
    }
    int width = 0;
    // Taken from the font, so an empty label is still one line tall, with width 0.
    int height = TTF_FontHeight(font);
    if (!m_text.empty() && TTF_SizeUTF8(font, m_text.c_str(), &width, &height) != 0)
        width = 0;
    Node::setContentSize({static_cast<float>(width), static_cast<float>(height)});
}

Size Label::getContentSize() const {
    return Node::getContentSize();
}

void Label::render() const {
    if (!m_dirty)
        return;
    // Cleared before the early returns: after a missing font or failed render, the next try waits
    // for different text.
    m_dirty = false;
    // Dropped first, so empty text or a failure draws nothing rather than the old string.
    m_rendered.reset();
    if (m_text.empty())
        return;
    TTF_Font* font = fontFor(m_font, m_fontSize);
    if (!font)
        return;
    // White glyphs: the node's colour and opacity tint them when drawn, so a colour change needs no render.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, m_text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface)
        m_rendered = std::make_shared<Texture>(surface, "label " + m_text);
}

void Label::draw(Canvas& canvas, const Transform& world) {
    render();
    if (!m_rendered || m_rendered->width() == 0)
        return;
    const Rect source{{0, 0},
                      {static_cast<float>(m_rendered->width()), static_cast<float>(m_rendered->height())}};
    canvas.drawTexture(*m_rendered, source, getContentSize(), world, Tint{getColor(), getOpacity()});
}

} // namespace engine
