// The command line of a host tool: --help prints its usage, and what the tool does not take is refused with it.
#pragma once

#include <string>
#include <vector>

namespace ovi::tools {

// Ends the program with the usage on the output when an argument asks for help.
void AnswerHelp(const std::vector<std::string>& arguments, const std::string& usage);

// The arguments after the program's name, once `AnswerHelp` has seen them: exactly `count` of them, none an option.
std::vector<std::string> ArgumentsOrQuit(int argc, char** argv, size_t count, const std::string& usage);

}  // namespace ovi::tools
