package jvmtest;

// A GL surface of the test's own for the renderer thread (natives in the test-only helper library).
final class GlSurface {
    // Makes an OpenGL ES 2 context with a width x height surface current on the calling thread.
    static native boolean create(int width, int height);
    // Destroys the context: its GL objects are gone, as when the host loses its context.
    static native void destroy();
    static native void clear(int red, int green, int blue);
    // The surface's pixels, 0xAARRGGBB, top row first.
    static native int[] readPixels();
}
