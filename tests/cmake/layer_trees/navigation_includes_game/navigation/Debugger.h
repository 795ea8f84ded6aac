#pragma once
#include "navigation/Graph.h"
#include "game/workers/PathFollower.h"
