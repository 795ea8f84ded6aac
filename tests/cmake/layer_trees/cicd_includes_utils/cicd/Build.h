#pragma once
#include "utils/Points.h"
