#pragma once
#include <vector>
#include "engine/core/Object.h"
