#include "ui/widgets/Widget.h"
#include "app/GameApp.h"
