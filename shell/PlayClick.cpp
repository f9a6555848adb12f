/*
 * Plays the button press sound through the audio engine the caller hands in.
 */
#include "shell/PlayClick.h"

#include "engine/audio/AudioEngine.h"

void play_click(engine::AudioEngine& audio) {
    audio.playEffect("Btn Press.mp3", false);
}
