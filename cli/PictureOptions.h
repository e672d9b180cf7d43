#pragma once

#include "cli/ExportOptions.h"
#include "cli/FormatOptions.h"

#include <functional>
#include <string>

// tavix-export's picture options: a picture read instead of a pattern file
// (--image, --threshold, --lit) and a PNG written instead of text
// (--syntax png, --scale).

// Takes the option `name` if it is one of these; "--syntax" is taken here
// when its value is png and handed on to TakeFormatOption otherwise.
FormatOptionResult TakePictureOption(const std::string& name, bool hasValue,
                                     const std::function<bool(std::string&)>& takeValue,
                                     ExportOptions& options);

// Combinations the picture options cannot honour; empty when there are none.
// inputGiven: a pattern file was named as well.
std::string CheckPictureOptions(const ExportOptions& options, bool inputGiven);

// The usage lines of these options.
std::string PictureUsage();
