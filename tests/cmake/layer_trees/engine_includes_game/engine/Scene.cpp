#include "engine/Scene.h"

#include <game/Game.h>
