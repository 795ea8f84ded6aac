/*
 * A lower layer's function that reaches up and calls Upper().
 */
#include "lower/Lower.h"

#include "upper/Upper.h"

int Lower() { return Upper() - 1; }
