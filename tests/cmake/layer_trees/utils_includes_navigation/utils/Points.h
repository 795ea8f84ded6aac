#pragma once
#include "utils/Points.h"
#include "navigation/Graph.h"
