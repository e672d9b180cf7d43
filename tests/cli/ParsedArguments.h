#pragma once

#include "cli/ExportOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

// tavix-export's arguments parsed as its main() parses them, without
// running it.
namespace ParsedArguments {

// The options of arguments that must parse; a usage error fails the test
// and gives the defaults.
inline ExportOptions parsed(const std::vector<std::string>& arguments)
{
    const ParsedCommand command = ParseExportArguments(arguments);
    if (const auto* error = std::get_if<UsageError>(&command))
        ADD_FAILURE() << error->message << " for " << testing::PrintToString(arguments);
    const auto* options = std::get_if<ExportOptions>(&command);
    return options ? *options : ExportOptions{};
}

// Every one of the argument lists must be a usage error with a message.
inline void expectUsageErrors(const std::vector<std::vector<std::string>>& cases)
{
    for (const auto& arguments : cases) {
        const ParsedCommand command = ParseExportArguments(arguments);
        const auto* error = std::get_if<UsageError>(&command);
        ASSERT_NE(error, nullptr) << testing::PrintToString(arguments);
        EXPECT_FALSE(error->message.empty());
    }
}

} // namespace ParsedArguments
