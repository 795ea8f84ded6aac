#pragma once
#include "engine/core/Object.h"
#include "utils/Points.h"
