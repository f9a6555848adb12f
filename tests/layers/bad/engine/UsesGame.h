#pragma once
#include "shell/GameState.h"
