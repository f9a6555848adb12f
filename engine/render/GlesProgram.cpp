/*
 * Builds the GL program that draws textured quads, plain or tinted, both from one vertex shader.
 * build() compiles, links and only then stores the program's name, so a failure is logged and
 * leaves the name 0. It leaves the new program in use, so a caller that caches the bound program
 * must reset that entry.
 */
#include "engine/render/GlesProgram.h"

#include "engine/base/Log.h"

#include <string>

namespace engine {

namespace {

// With uPixelScale (2 / width, -2 / height), an 800 x 600 output maps pixel (0, 0) to (-1, 1) and
// (800, 600) to (1, -1): y is flipped.
const char* const kVertexSource = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform vec2 uPixelScale;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPosition * uPixelScale + vec2(-1.0, 1.0), 0.0, 1.0);
    vTexCoord = aTexCoord;
    vColor = aColor;
}
)";

const char* const kTintedSource = R"(
precision mediump float;
uniform sampler2D uTexture;
// Half floats cannot address the texels of a large picture.
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 vTexCoord;
#else
varying vec2 vTexCoord;
#endif
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
}
)";

// Leaves out vColor, which the vertex shader still writes; GL links a varying that the fragment
// shader does not read.
const char* const kPlainSource = R"(
precision mediump float;
uniform sampler2D uTexture;
// Half floats cannot address the texels of a large picture.
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 vTexCoord;
#else
varying vec2 vTexCoord;
#endif
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord);
}
)";

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    if (!shader)
        return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char text[512] = {};
        glGetShaderInfoLog(shader, sizeof text - 1, nullptr, text);
        log("cannot compile the %s shader: %s", kind == GL_VERTEX_SHADER ? "vertex" : "fragment", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

bool GlesProgram::build(bool tinted) {
    // A program held before is dropped without being deleted; release() is the call that deletes
    // it.
    m_program = 0;
    m_pixelScale = -1;
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, tinted ? kTintedSource : kPlainSource);
    // When just one shader compiled, no program is made, but that shader is still deleted below.
    GLuint program = vertex && fragment ? glCreateProgram() : 0;
    if (program) {
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // Locations take effect at linking, so they are bound first. Being the same in both
        // programs, they let one vertex attribute setup serve either.
        glBindAttribLocation(program, kPosition, "aPosition");
        glBindAttribLocation(program, kTexCoord, "aTexCoord");
        glBindAttribLocation(program, kColor, "aColor");
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char text[512] = {};
            glGetProgramInfoLog(program, sizeof text - 1, nullptr, text);
            log("cannot link the quad shader program: %s", text);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // Attached shaders go with the program.
    if (vertex)
        glDeleteShader(vertex);
    if (fragment)
        glDeleteShader(fragment);
    if (!program)
        return false;
    m_program = program;
    m_pixelScale = glGetUniformLocation(program, "uPixelScale");
    // glUniform1i writes to the program in use, hence this call first. The sampler keeps unit 0,
    // the unit GlesDevice makes active.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    return true;
}

void GlesProgram::release() {
    if (m_program && glIsProgram(m_program))
        glDeleteProgram(m_program);
    // Zeroing the name makes a second release() do nothing.
    m_program = 0;
    m_pixelScale = -1;
}

} // namespace engine
