#pragma once

#include "cli/ExportOptions.h"
#include "cli/OptionValue.h"

#include <string>

// tavix-export's picture options: a picture read instead of a pattern file
// (--image, --threshold, --lit, --image-left) and the scale of a PNG written instead of
// text (--syntax png, --scale).

// Takes the option if it is one of these.
OptionResult TakePictureOption(const OptionWord& option, ExportOptions& options);

// Combinations the picture options cannot honour; empty when there are none.
std::string CheckPictureOptions(const ExportOptions& options);

// The usage lines of these options.
std::string PictureUsage();
