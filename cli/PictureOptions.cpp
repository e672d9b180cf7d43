/*
 * Reads the options for picture input and PNG scale, then judges their combinations.
 * TakePictureOption sees one word at a time and cannot know which source or syntax a later word
 * picks, so it only records what was given. CheckPictureOptions therefore has to run once all
 * words are taken.
 */
#include "cli/PictureOptions.h"

#include "picture/PictureLimits.h"
#include "picture/PictureScales.h"

namespace {

// Refusals list the words in this order, as bright|dark.
const Words<DotConversion::Lit> LitWords = {{"bright", DotConversion::Lit::Bright},
                                            {"dark", DotConversion::Lit::Dark}};

} // namespace

OptionResult TakePictureOption(const OptionWord& option, ExportOptions& options)
{
    const std::string& name = option.name;
    if (name == "--image") {
        std::string path;
        // Refuses "--image=" as well as a missing value; "-" passes as an ordinary path.
        if (!option.takeValue(path) || path.empty())
            return {true, "--image needs a file name"};
        return takeSource(options, ExportOptions::Source::Image, path);
    }
    if (name == "--threshold") {
        // Recorded apart from the value, so that giving the default, 128, still counts as given
        // when --image is absent.
        options.thresholdGiven = true;
        return takeNumber(option, DotConversion::MinThreshold, DotConversion::MaxThreshold,
                          options.conversion.threshold);
    }
    if (name == "--lit") {
        options.litGiven = true;
        return takeWord(option, LitWords, options.conversion.lit);
    }
    if (name == "--image-left") {
        options.imageLeftGiven = true;
        // Columns count from 0, so the last one allowed is one less than the widest side.
        return takeNumber(option, 0, int(PictureLimits::MaxSide) - 1, options.imageLeft);
    }
    if (name == "--scale")
        return takeNumber(option, PatternPicture::MinScale, PatternPicture::MaxScale, options.scale);
    // A default result has known false, which tells the caller the option belongs to another
    // taker.
    return {};
}

std::string CheckPictureOptions(const ExportOptions& options)
{
    const bool image = options.source == ExportOptions::Source::Image;
    const bool png = options.settings.syntax == Export::Syntax::Png;
    // One option is named even when several are misplaced: --image-left and --lit without --image
    // report --lit.
    if (!image && (options.thresholdGiven || options.litGiven || options.imageLeftGiven))
        return (options.thresholdGiven ? "--threshold" : options.litGiven ? "--lit" : "--image-left") +
               std::string(" needs --image");
    // Zero stands for no --scale, so no separate flag is kept. This holds only while MinScale is
    // above 0.
    if (options.scale != 0 && !png)
        return "--scale needs --syntax png";
    return {};
}

std::string PictureUsage()
{
    // Ranges and defaults are written out as plain text, so a changed limit or default has to be
    // changed here by hand too.
    return "\n"
           "Pictures:\n"
           "  --image PICTURE   read a picture (PNG, BMP, GIF, JPEG, PGM/PPM, TGA; - for\n"
           "                    standard input) instead of a pattern file: up to 16 pixels\n"
           "                    high one pixel per dot from row 1, taller ones scaled to\n"
           "                    16 rows; at most 2048 columns\n"
           "  --threshold N     brightness 0..255 from which a pixel is lit (default 128)\n"
           "  --lit bright|dark light the pixels at or above the threshold (default), or\n"
           "                    those below it (a dark drawing on white)\n"
           "  --image-left X    take the part of the picture from its column X (0 is the\n"
           "                    left edge, counted after scaling to 16 rows): as many\n"
           "                    columns as fit in 2048, so a wider picture is no error\n"
           "  --syntax png      write a PNG instead of text: one 8-bit grey pixel per dot,\n"
           "                    255 lit and 0 unlit, which --image reads back\n"
           "  --scale N         with --syntax png: the LED look instead, N x N pixels per\n"
           "                    dot (2..64), red and grey circles on black\n";
}
