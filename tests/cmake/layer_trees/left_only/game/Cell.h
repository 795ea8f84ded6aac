#pragma once
#include "engine/core/Object.h"
#include "utils/Points.h"
#include "navigation/Graph.h"
#include "game/CellView.h"
