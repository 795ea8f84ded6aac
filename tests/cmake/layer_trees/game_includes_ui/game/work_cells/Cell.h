#pragma once
// A view the cell drives.

#include "game/work_cells/CellView.h"
#include "ui/widgets/CellWidget.h"
