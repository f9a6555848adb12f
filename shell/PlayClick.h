#pragma once

namespace engine {
class AudioEngine;
}

// Plays "Btn Press.mp3" once and drops the effect id.
void play_click(engine::AudioEngine& audio);
