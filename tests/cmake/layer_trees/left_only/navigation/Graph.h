#pragma once
#include "engine/Object.h"
