/*
 * Defines the shared grid, whose cells start at zero through DotGrid's own initializer.
 */
#include "model/DotData.h"

DotGrid DotData;
