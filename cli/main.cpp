// tavix-export: the editor's text-file export from a pattern file, for
// build pipelines. Exit codes: 0 done, 1 I/O error (a missing default font
// too), 2 usage error (a text that cannot be drawn or does not fit, a font
// family name that no installed font has, too),
// 3 not a pattern file (or data statements that hold no pattern, a picture
// that cannot be read or does not fit a pattern, a font that cannot be
// used, or an input too large to read whole).
#include "cli/BoardOutput.h"
#include "cli/ExportOptions.h"
#include "cli/StreamIo.h"
#include "cli/TextInput.h"
#include "model/BlockPattern.h"
#include "output/DataReadError.h"
#include "output/DataStatementReader.h"
#include "output/ErrorText.h"
#include "output/ExportText.h"
#include "output/FileSource.h"
#include "output/FirmwareFolderError.h"
#include "output/InOutError.h"
#include "output/PatternFile.h"
#include "output/TemporaryCleanup.h"
#include "output/TextFileWriter.h"
#include "output/WholeFile.h"
#include "picture/DotConversion.h"
#include "picture/PatternPicture.h"
#include "picture/PictureDecoder.h"
#include "picture/PictureError.h"
#include "picture/PictureLimits.h"
#include "text/FontError.h"
#include "text/TextError.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ExitIoError = 1;
constexpr int ExitUsage = 2;
constexpr int ExitNotPattern = 3;

std::string displayName(const std::string& path)
{
    return path == "-" ? "(standard input)" : path;
}

// A missing default font is a missing file; a family name that no font
// has is a bad --font; every other fault is the font file's.
int fontErrorExit(EFontError::Kind kind)
{
    switch (kind) {
    case EFontError::Kind::MissingDefaultFont:
        return ExitIoError;
    case EFontError::Kind::UnknownFamily:
        return ExitUsage;
    default:
        return ExitNotPattern;
    }
}

PatternReadResult readPattern(const std::string& path, DotGrid& grid)
{
    if (path == "-") {
        StandardInput input;
        return ReadPatternFile(input, grid);
    }
    FileSource file(path);
    const PatternReadResult result = ReadPatternFile(file, grid);
    file.close();
    return result;
}

// A whole input in memory: standard input for "-", else the file (a pipe
// or device too), at most limit bytes.
std::string readWholeInput(const std::string& path, std::size_t limit)
{
    if (path == "-") {
        StandardInput input;
        return ReadAllBytes(input, limit);
    }
    return ReadWholeFile(path, FileSource::Kinds::Any, limit);
}

// The dots of a picture, as wide as its columns rounded up to a multiple
// of 8.
void readPicture(const ExportOptions& options, Export::StreamPattern& pattern)
{
    const std::string bytes = readWholeInput(options.input, std::size_t(PictureLimits::MaxFileBytes));
    const GreyImage grey =
        PictureDecoder::decodeBytes(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()))).rows;
    const ColumnBlock block =
        options.imageLeftGiven ? DotConversion::convertFrom(grey, options.imageLeft, DotGrid::Columns, options.conversion)
                               : DotConversion::convert(grey, options.conversion);
    const auto width = BlockPattern::write(pattern.grid, block);
    if (!width)
        throw EPictureError::tooWide(block.columns());
    pattern.width = *width;
}

// The date line of a pattern file written today.
std::string todayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y/%m/%d", &local);
    return text;
}

void writeText(const std::string& text, const std::string& outputPath)
{
    if (outputPath.empty()) {
        StandardOutput output;
        output.write(text);
        return;
    }
    // A FIFO given as OUT is waited on like a shell redirection's.
    WriteTextFile(outputPath, text, {TextFileWriter::NoReader::Wait, TextFileWriter::Temporary::Unnamed});
}

// Reads the pattern from its source; false for a pattern file that is not
// one. stage names the file being read, for the error of a failed read.
bool readInput(const ExportOptions& options, Export::StreamPattern& pattern, std::string& stage)
{
    switch (options.source) {
    case ExportOptions::Source::Data: {
        const int skipped = DataStatements::readPattern(readWholeInput(options.input, DataStatements::MaxTextBytes),
                                                        options.settings.layout, options.settings.directive, pattern);
        if (skipped > 0)
            std::cerr << "tavix-export: " << displayName(options.input) << ": "
                      << DataStatements::skippedLinesText(skipped) << '\n';
        return true;
    }
    case ExportOptions::Source::Image:
        readPicture(options, pattern);
        return true;
    case ExportOptions::Source::Text:
        // A text is read from its fonts; an error names the one being read.
        TextInput::makePattern(options, TextInput::fontPaths(options), pattern, std::cerr, stage);
        return true;
    case ExportOptions::Source::Pattern:
        break;
    }
    const PatternReadResult result = readPattern(options.input, pattern.grid);
    pattern.width = result.width;
    return result.status != PatternReadStatus::NotPatternFile;
}

std::string outputBytes(const ExportOptions& options, const Export::StreamPattern& pattern)
{
    if (options.settings.syntax == Export::Syntax::Png) {
        const int scale = options.scale == 0 ? PatternPicture::PlainScale : options.scale;
        return PatternPicture::pngBytes(PatternPicture::render(pattern.grid, pattern.width, scale));
    }
    if (options.board)
        return BoardOutput::boardText(options, pattern, std::cerr);
    Export::Settings settings = options.settings;
    settings.dateText = todayText();
    return Export::makeText(pattern.grid, pattern.width, settings, Export::Destination::File);
}

int run(const ExportOptions& options)
{
    // A text is no file: its errors are named by the font or the option.
    const std::string inputName = options.source == ExportOptions::Source::Text ? std::string() : options.input;
    const std::string outputName = options.outputPath.empty() ? "(standard output)" : options.outputPath;
    std::string stage = inputName;
    try {
        auto pattern = std::make_unique<Export::StreamPattern>();
        if (!readInput(options, *pattern, stage)) {
            std::cerr << "tavix-export: " << displayName(inputName) << ": " << PatternFile::NotPatternFileMessage
                      << '\n';
            return ExitNotPattern;
        }
        stage = outputName;
        if (options.firmware) {
            BoardOutput::writeFirmware(options, *pattern);
            return 0;
        }
        const std::string bytes = outputBytes(options, *pattern);
        writeText(bytes, options.outputPath);
    } catch (const EInOutError& error) {
        std::cerr << "tavix-export: " << displayName(stage) << ": " << ErrorText::boxText(InOut::commandLineMessage(error)) << '\n';
        return ExitIoError;
    } catch (const EFirmwareFolderError& error) {
        std::cerr << "tavix-export: " << error.path() << ": " << ErrorText::boxText(error.message()) << '\n';
        return ExitIoError;
    } catch (const BoardOutput::ENoBoardLayout& error) {
        std::cerr << "tavix-export: " << error.message() << '\n';
        return ExitUsage;
    } catch (const EDataReadError& error) {
        std::cerr << "tavix-export: " << displayName(inputName) << ": " << error.message() << '\n';
        return ExitNotPattern;
    } catch (const ETextError& error) {
        std::cerr << "tavix-export: --text: " << error.message() << '\n';
        return ExitUsage;
    } catch (const EFontError& error) {
        std::cerr << "tavix-export: " << error.message() << '\n';
        return fontErrorExit(error.kind());
    } catch (const EInputTooLarge& error) {
        std::cerr << "tavix-export: " << displayName(stage) << ": " << error.message() << '\n';
        return ExitNotPattern;
    } catch (const EPictureError& error) {
        // A picture that cannot be written is the output's; every other one
        // is the input's.
        const bool unwritable = error.kind() == EPictureError::Kind::Unwritable;
        std::cerr << "tavix-export: " << displayName(unwritable ? outputName : inputName) << ": "
                  << ErrorText::boxText(error.message()) << '\n';
        return unwritable ? ExitIoError : ExitNotPattern;
    }
    return 0;
}

// Qt's picture readers report every flaw of a damaged file on standard
// error; the exporter says itself, in one line, why a picture was refused.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    TemporaryCleanup::installSignalHandlers();
    qInstallMessageHandler(quietQtMessages);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedCommand command = ParseExportArguments(arguments);
    if (std::holds_alternative<ShowHelp>(command)) {
        std::cout << ExportUsage();
        return 0;
    }
    if (std::holds_alternative<ShowVersion>(command)) {
        std::cout << "tavix-export " << TAVIX_VERSION << '\n';
        return 0;
    }
    if (const auto* error = std::get_if<UsageError>(&command)) {
        std::cerr << "tavix-export: " << error->message << "\n\n" << ExportUsage();
        return ExitUsage;
    }
    return run(std::get<ExportOptions>(command));
}
