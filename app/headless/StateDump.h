#pragma once
#include <string>

// The shared game variables as one line of JSON, under their own names.
std::string gameStateJson();
