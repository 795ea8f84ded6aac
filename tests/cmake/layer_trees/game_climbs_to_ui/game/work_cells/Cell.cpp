#include "game/work_cells/Cell.h"
#include "../../ui/widgets/CellWidget.h"
#include "CellView.h"
