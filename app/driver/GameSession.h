#pragma once

struct Options;

// One run of the game in this process, as a host starts it: a fresh engine and game state, the asset
// folders (the options' first, then the placeholder pack), the writable folder and the in-process host.
// The window and the headless driver both use it; a later session in the same process starts afresh.
class GameSession {
public:
    explicit GameSession(const Options& options);
    // Destroys the game and resets the engine, so nothing of this run outlives it.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The host renderer's first start with a GL surface of width x height pixels: the launch, then the
    // splash screen runs. No frame is stepped.
    void launch(int width, int height);
};
