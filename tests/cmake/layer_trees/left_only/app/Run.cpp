#include "app/Run.h"
#include "ui/Widget.h"
#include "cicd/Build.h"
