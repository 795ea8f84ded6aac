#pragma once
#include "engine/Time.h"
