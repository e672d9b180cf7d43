#include "DotData.h"

DotGrid DotData;
