/*
 * A lower layer's function that needs nothing from above it.
 */
#include "lower/Lower.h"

int Lower() { return 1; }
