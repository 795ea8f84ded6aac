/*
 * Declares the upper function that the lower layer's source calls.
 */
#pragma once
int Upper();
