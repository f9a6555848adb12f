#pragma once
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// A line of TTF text. Anchor (0.5, 0.5). The font is a file found through the asset search paths
// ("Static Bold.ttf") or a font name ("Arial"); a font that cannot be opened falls back to DejaVu Sans,
// logged once per font name. The text is rendered lazily, when its size or pixels are needed.
class Label : public Node {
public:
    Label(std::string text, std::string font, float fontSize);
    ~Label() override;
    const char* typeName() const override { return "Label"; }
    static std::unique_ptr<Label> create(const std::string& text, const std::string& font, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    const std::string& getFontName() const { return m_font; }
    float getFontSize() const { return m_fontSize; }

    Size getContentSize() const override;
    void draw(Canvas& canvas, const Transform& world) override;

private:
    // Sets the content size from the font's metrics; cheap, so it runs on every change of text.
    void measure();
    // Makes the pixels of the current text when they are stale.
    void render() const;

    std::string m_text;
    std::string m_font;
    float m_fontSize;
    mutable std::shared_ptr<Texture> m_rendered;
    mutable bool m_dirty = true;
};

} // namespace engine
