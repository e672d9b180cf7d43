#include "RecordedCell.h"

RecordedCell Click;
