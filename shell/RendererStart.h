#pragma once

// The host renderer's start, given the GL surface size in pixels. The first call of a process sets the
// shared GL view's frame size, creates the one GameApp and runs its launch; later calls (the GL context
// was created again) restore the engine's GL state (state cache, shaders, quad buffers, every cached
// texture uploaded again, GL defaults) and post "event_come_to_foreground" instead.
void rendererStart(int width, int height);

// From now on draw into the GL context current on the calling thread, a surface of width x height
// pixels (the host renderer's). Sets the engine's GL drawing up there the first time;
// after a restart rendererStart has rebuilt it. Does nothing when no context is current.
void attachRendererSurface(int width, int height);

// Draws the running scene into the attached surface; does nothing when none is attached or no
// context is current.
void rendererDrawFrame();

// Destroys the GameApp and the GL drawing, so that the next renderer start launches again (tests and the
// driver's restart). With the drawing's context current its GL objects are deleted, else forgotten.
void releaseGameApp();
