// tavix-export: the editor's text-file export from a pattern file, for
// build pipelines. Exit codes: 0 done, 1 I/O error (a missing default font
// too), 2 usage error (a text that cannot be drawn or does not fit too),
// 3 not a pattern file (or data statements that hold no pattern, or a font
// that is not a .hex font).
#include "cli/ExportOptions.h"
#include "cli/FormatOptions.h"
#include "cli/StreamIo.h"
#include "cli/TextInput.h"
#include "output/DataReadError.h"
#include "output/DataStatementReader.h"
#include "output/ErrorText.h"
#include "output/ExportText.h"
#include "output/FileSource.h"
#include "output/InOutError.h"
#include "output/PatternFile.h"
#include "output/TextFileWriter.h"
#include "text/FontError.h"
#include "text/TextError.h"

#include <array>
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

std::string readAll(ByteSource& source)
{
    std::string bytes;
    std::array<char, 65536> chunk;
    while (const std::size_t count = source.read(chunk))
        bytes.append(chunk.data(), count);
    return bytes;
}

std::string readDataText(const std::string& path)
{
    if (path == "-") {
        StandardInput input;
        return readAll(input);
    }
    FileSource file(path);
    std::string bytes = readAll(file);
    file.close();
    return bytes;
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
    WriteTextFile(outputPath, text);
}

int run(const ExportOptions& options)
{
    const bool fromData = !options.dataPath.empty();
    const std::string& inputPath = fromData ? options.dataPath : options.inputPath;
    std::string stage = inputPath;
    try {
        auto pattern = std::make_unique<Export::StreamPattern>();
        if (fromData) {
            DataStatements::readPattern(readDataText(inputPath), options.layout, *pattern);
        } else if (options.textGiven) {
            stage = TextInput::fontPath(options);
            TextInput::makePattern(options, stage, *pattern, std::cerr);
        } else {
            const PatternReadResult result = readPattern(inputPath, pattern->grid);
            if (result.status == PatternReadStatus::NotPatternFile)
                throw EDataReadError(std::string(PatternFile::NotPatternFileMessage));
            pattern->width = result.width;
        }
        const std::string text = Export::makeText(pattern->grid, pattern->width,
                                                  ExportSettingsOf(options, todayText()), Export::Destination::File);
        stage = options.outputPath.empty() ? "(standard output)" : options.outputPath;
        writeText(text, options.outputPath);
    } catch (const EInOutError& error) {
        std::cerr << "tavix-export: " << displayName(stage) << ": " << ErrorText::boxText(error.message()) << '\n';
        return ExitIoError;
    } catch (const EDataReadError& error) {
        std::cerr << "tavix-export: " << displayName(inputPath) << ": " << error.message() << '\n';
        return ExitNotPattern;
    } catch (const ETextError& error) {
        std::cerr << "tavix-export: --text: " << error.message() << '\n';
        return ExitUsage;
    } catch (const EFontError& error) {
        std::cerr << "tavix-export: " << error.message() << '\n';
        return error.kind() == EFontError::Kind::MissingDefaultFont ? ExitIoError : ExitNotPattern;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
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
