#pragma once
#include <vector>
#include "engine/Object.h"
