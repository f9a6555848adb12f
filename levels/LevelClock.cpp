/*
 * Counts the level's seconds down, one per onTicking() call, and adds the game over overlay once
 * the count falls below zero.
 */
#include "levels/LevelLayer.h"

#include "engine/scene/Label.h"
#include "shell/GameState.h"
#include "shell/Navigation.h"

#include <cstdio>
#include <string>

std::string LevelLayer::time_format(int seconds) {
    // Whole hours are dropped: 3725 seconds leave 125, which gives "02 : 05".
    const int minutes = (seconds % 3600) / 60;
    const int rest = seconds % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%s%d : %s%d", minutes <= 9 ? "0" : "", minutes, rest <= 9 ? "0" : "",
                  rest);
    return text;
}

void LevelLayer::onTicking(float /*dt*/) {
    --m_secondsLeft;
    if (m_secondsLeft > 0) {
        m_clockLabel->setString(time_format(m_secondsLeft));
        return;
    }
    // At exactly 0 the clock keeps showing 00 : 01.
    if (m_secondsLeft < 0 && !m_gameOverAdded) {
        // Set before the overlay is made, so later ticks do not try again even if none comes back.
        m_gameOverAdded = true;
        pausecheck = m_data.number;
        if (auto overlay = createGameoverOverlay()) {
            addChild(std::move(overlay), 5);
        }
    }
}
