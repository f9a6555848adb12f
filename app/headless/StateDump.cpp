/*
 * Reads the shared game variables at the moment of the call and joins them, in a fixed order, into
 * one JSON object.
 */
#include "app/headless/StateDump.h"

#include "engine/base/Json.h"
#include "shell/GameState.h"

std::string gameStateJson() {
    // Gives a pair without a comma; the commas are added below, so the last pair must have none
    // after it.
    auto integer = [](const char* name, int value) {
        return engine::json::quote(name) + ":" + std::to_string(value);
    };
    return "{" + integer("sound_On_Off", sound_On_Off) + "," + integer("hint", hint) + "," +
           integer("score_temp", score_temp) + "," + integer("score", score) + "," +
           integer("pausecheck", pausecheck) + "," + integer("levelcheck", levelcheck) + "," +
           integer("nextcheck", nextcheck) + "," + integer("time_check", time_check) + "," +
           engine::json::quote("ScalePixels") + ":" + engine::json::number(ScalePixels) + "}";
}
