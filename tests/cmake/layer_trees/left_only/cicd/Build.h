#pragma once
#include "engine/core/Time.h"
