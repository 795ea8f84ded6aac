#include "engine/core/Scene.h"

#include <game/Game.h>
