#include "tools/common/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tools/common/host_files.h"

namespace ovi::tools {
namespace {

bool AsksForHelp(const std::string& argument) { return argument == "-h" || argument == "--help"; }

bool IsOption(const std::string& argument) { return argument.starts_with('-'); }

}  // namespace

void AnswerHelp(const std::vector<std::string>& arguments, const std::string& usage) {
  if (std::ranges::none_of(arguments, AsksForHelp)) return;
  std::puts(usage.c_str());
  std::exit(EXIT_SUCCESS);
}

std::vector<std::string> ArgumentsOrQuit(int argc, char** argv, size_t count, const std::string& usage) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  AnswerHelp(arguments, usage);
  if (arguments.size() != count || std::ranges::any_of(arguments, IsOption)) Quit(usage);
  return arguments;
}

}  // namespace ovi::tools
