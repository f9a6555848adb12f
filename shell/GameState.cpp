/*
 * Defines the shared game globals and the function that puts them back. Each starting value is
 * written twice, so a new default must be changed in both places.
 */
#include "shell/GameState.h"

int sound_On_Off = 1;
int hint = 1000;
int score_temp = 0;
int score = 0;
int pausecheck = 0;
int levelcheck = 0;
int nextcheck = 0;
int time_check = 0;
float ScalePixels = 100.0f;

void resetGameState() {
    sound_On_Off = 1;
    hint = 1000;
    score_temp = 0;
    score = 0;
    pausecheck = 0;
    levelcheck = 0;
    nextcheck = 0;
    time_check = 0;
    ScalePixels = 100.0f;
}
