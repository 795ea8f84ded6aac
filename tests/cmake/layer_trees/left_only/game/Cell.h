#pragma once
#include "engine/Object.h"
#include "utils/Points.h"
#include "navigation/Graph.h"
#include "game/CellView.h"
