#pragma once

// What nearly every file of the game needs of the engine. The game is written in the engine's vocabulary, so this
// header also makes the engine's names usable without their prefix. The engine itself never includes it.

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"

using namespace engine;
