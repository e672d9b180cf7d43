// tavix-export: the editor's text-file export from a pattern file, for
// build pipelines. Exit codes: 0 done, 1 I/O error, 2 usage error,
// 3 not a pattern file.
#include "cli/ExportOptions.h"
#include "cli/StreamIo.h"
#include "output/ErrorText.h"
#include "output/ExportText.h"
#include "output/FileSource.h"
#include "output/InOutError.h"
#include "output/PatternFile.h"
#include "cli/StreamIo.h"
#include "output/TemporaryCleanup.h"
#include "output/TextFileWriter.h"

#include <iostream>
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

int run(const ExportOptions& options)
{
    DotGrid grid;
    std::string stage = options.inputPath;
    try {
        const PatternReadResult result = readPattern(options.inputPath, grid);
        if (result.status == PatternReadStatus::NotPatternFile) {
            std::cerr << "tavix-export: " << displayName(options.inputPath) << ": "
                      << PatternFile::NotPatternFileMessage << '\n';
            return ExitNotPattern;
        }
        const std::string text = Export::makeText(grid, result.width, options.settings,
                                                  Export::Destination::File);
        stage = options.outputPath.empty() ? "(standard output)" : options.outputPath;
        writeText(text, options.outputPath);
    } catch (const EInOutError& error) {
        std::cerr << "tavix-export: " << displayName(stage) << ": " << ErrorText::boxText(error.message()) << '\n';
        return ExitIoError;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    TemporaryCleanup::installSignalHandlers();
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
