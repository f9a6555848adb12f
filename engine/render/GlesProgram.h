#pragma once
#include <GLES2/gl2.h>

namespace engine {

// A shader program of quad drawing: vertices in output pixels (origin top left), a texture coordinate and
// a tint each. The tinted program's fragment is the texel times the tint (premultiplied, as the texels
// are); the plain one's is the texel, for quads of no tint at full opacity, which the rasteriser then
// spares a multiply per pixel.
class GlesProgram {
public:
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kTexCoord = 1;
    static constexpr GLuint kColor = 2;

    // Compiles and links in the current context; false (logged) when the context refuses.
    bool build(bool tinted);
    // Deletes the program when the current context knows it; otherwise (its context is gone) only
    // forgets the name.
    void release();
    // Drops the name without a GL call: after a context loss the name may belong to someone else's object
    // in the new context.
    void forget() {
        m_program = 0;
        m_pixelScale = -1;
    }
    GLuint id() const { return m_program; }
    // The uniform that maps pixels to clip space: (2 / width, -2 / height).
    GLint pixelScale() const { return m_pixelScale; }

private:
    GLuint m_program = 0;
    GLint m_pixelScale = -1;
};

} // namespace engine
