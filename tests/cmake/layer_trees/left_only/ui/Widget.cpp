#include "game/Cell.h"
#include "ui/Widget.h"
#include "imgui.h"
#include <glm/vec2.hpp>
