/*
 * Each restart step bumps its own counter before it forwards to the one handler slot, so the count
 * moves even when no handler is set. The slot and the counters are function-local statics shared
 * by the whole process.
 */
#include "engine/director/GLState.h"

namespace engine {

namespace {

GLStateHandler*& registered() {
    static GLStateHandler* handler = nullptr;
    return handler;
}

} // namespace

void GLState::invalidateStateCache() {
    ++counts().invalidateStateCache;
    // The slot is read afresh on each call, so a handler set back to nullptr is no longer reached.
    if (GLStateHandler* h = registered())
        h->invalidateStateCache();
}

void GLState::reloadDefaultShaders() {
    ++counts().reloadDefaultShaders;
    if (GLStateHandler* h = registered())
        h->reloadDefaultShaders();
}

void GLState::initPrimitives() {
    ++counts().initPrimitives;
    if (GLStateHandler* h = registered())
        h->initPrimitives();
}

void GLState::reloadTextures() {
    ++counts().reloadTextures;
    if (GLStateHandler* h = registered())
        h->reloadTextures();
}

void GLState::setDefaultValues() {
    ++counts().setGLDefaultValues;
    if (GLStateHandler* h = registered())
        h->setDefaultValues();
}

void GLState::setHandler(GLStateHandler* handler) {
    registered() = handler;
}

GLStateHandler* GLState::handler() {
    return registered();
}

GLState::Counts& GLState::counts() {
    static Counts counts;
    return counts;
}

} // namespace engine
