#pragma once

#include "support/TempDir.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

// Runs a program through the shell in a folder, its standard streams held
// in files of that folder.
namespace Process {

struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string quoted(const std::string& word)
{
    std::string result = "'";
    for (char ch : word)
        result += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return result + "'";
}

// words[0] is the program; input goes to its standard input.
inline Result run(const TempDir& folder, const std::vector<std::string>& words, std::string_view input = {})
{
    FileBytes::write(folder.file(".stdin"), input);
    std::string command = "cd " + quoted(folder.path()) + " &&";
    for (const auto& word : words)
        command += ' ' + quoted(word);
    command += " < .stdin > .stdout 2> .stderr";
    const int status = std::system(command.c_str());
    Result result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = FileBytes::read(folder.file(".stdout"));
    result.err = FileBytes::read(folder.file(".stderr"));
    return result;
}

} // namespace Process
