/*
 * Returns one more than Lower(), so this code depends on it.
 */
#include "upper/Upper.h"

#include "lower/Lower.h"

int Upper() { return Lower() + 1; }
