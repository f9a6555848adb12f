#pragma once

// The host renderer's start, given the GL surface size in pixels. The first call of a process sets the
// shared GL view's frame size, creates the one GameApp and runs its launch; later calls (the GL context
// was created again) restore the engine's GL state and post "event_come_to_foreground" instead.
void rendererStart(int width, int height);

// Destroys the GameApp so that the next renderer start launches again (tests and the driver's restart).
void releaseGameApp();
