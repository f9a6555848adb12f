#pragma once

namespace engine {

// What the renderer of the current GL context does when the engine restores its GL state. The GLES
// device registers itself as the one handler while it lives.
class GLStateHandler {
public:
    virtual ~GLStateHandler() = default;
    virtual void invalidateStateCache() = 0;
    virtual void reloadDefaultShaders() = 0;
    virtual void initPrimitives() = 0;
    virtual void reloadTextures() = 0;
    virtual void setDefaultValues() = 0;
};

// The GL-state calls of a renderer restart. Each is counted (tests observe them) and passed on to the
// registered handler; with none (no GL renderer, as headless) only the count moves.
struct GLState {
    // Forgets the cached bindings (program, texture, blend, buffers): the next draw sets them all.
    static void invalidateStateCache();
    // Compiles and links the shader programs again.
    static void reloadDefaultShaders();
    // Makes the vertex and index buffers of quad drawing again.
    static void initPrimitives();
    // Uploads every texture of the texture cache again from its decoded picture.
    static void reloadTextures();
    // The director's GL defaults: blending on, depth and culling off, the clear colour.
    static void setDefaultValues();

    // Registers the handler (nullptr: none). Not owned; a handler unregisters itself before it goes.
    static void setHandler(GLStateHandler* handler);
    static GLStateHandler* handler();

    struct Counts {
        int invalidateStateCache = 0;
        int reloadDefaultShaders = 0;
        int initPrimitives = 0;
        int reloadTextures = 0;
        int setGLDefaultValues = 0;
    };
    static Counts& counts();
};

} // namespace engine
