/*
 * Declares the lower function, whose definition depends on the upper layer.
 */
#pragma once
int Lower();
