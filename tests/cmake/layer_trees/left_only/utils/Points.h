#pragma once
#include "engine/Object.h"
#include "utils/Points.h"
