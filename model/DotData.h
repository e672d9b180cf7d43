#pragma once

#include "model/DotGrid.h"

// The editor's one pattern, alive for the whole run with every cell off at
// start. Tests use their own DotGrid values instead.
extern DotGrid DotData;
