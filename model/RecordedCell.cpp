/*
 * Defines the one shared recorded cell, which starts as none.
 */
#include "model/RecordedCell.h"

RecordedCell Click;
