/*
 * Declares the lower function, whose definition includes no upper header.
 */
#pragma once
int Lower();
