#pragma once

// Process-wide game state shared by the screens; none of it is persisted.
extern int sound_On_Off;  // 1 sound on, 0 off
extern int hint;          // hints left
extern int score_temp;    // the running score
extern int score;         // the score when the current level was set up
extern int pausecheck;    // level that opened the current overlay, 0 once replay/next consumed it
extern int levelcheck;    // resume handshake: level to resume, 0 when none
extern int nextcheck;     // 10 when the finished level is the last of its page, else 0
extern int time_check;    // rating code: 1 three stars, 2 two, 3 one, else none
extern float ScalePixels; // last banner-room percentage the host reported

// Back to the values of a fresh process (tests and the driver's restart).
void resetGameState();
