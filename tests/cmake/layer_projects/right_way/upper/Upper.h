/*
 * Declares the upper function, which the lower folder never includes.
 */
#pragma once
int Upper();
