/*
 * Reads the arguments in one pass from left to right, where an option with a value also takes the
 * argument after it. Seeds and settings pile up in the order given, while a repeated option of
 * another kind replaces the earlier value.
 */
#include "standins/player/program/command_line.h"

#include <stdexcept>

#include "standins/player/program/unix_path.h"

namespace velmora::standin {
namespace {

std::pair<std::string, std::string> parseSetting(const std::string& text) {
  const std::size_t equals = text.find('=');
  // An empty value passes but an empty key does not: "a=" gives {"a", ""} and "=b" throws. The
  // first equals sign splits, so "a=b=c" gives {"a", "b=c"}.
  if (equals == 0 || equals == std::string::npos)
    throw std::runtime_error("Not KEY=VALUE: " + text);
  return {text.substr(0, equals), text.substr(equals + 1)};
}

}  // namespace

CommandLine parseCommandLine(std::span<char* const> arguments) {
  CommandLine line;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string option = *next++;
    // Moves the loop's own iterator, so the next argument is taken even if it looks like an
    // option.
    const auto value = [&]() -> std::string {
      if (next == arguments.end()) throw std::runtime_error(option + " needs a value");
      return *next++;
    };
    if (option == "--home") {
      line.home = fromUnixPath(value());
    } else if (option == "--music") {
      line.music = fromUnixPath(value());
    } else if (option == "--seed") {
      line.seeds.push_back(fromUnixPath(value()));
    } else if (option == "--set") {
      line.settings.push_back(parseSetting(value()));
    } else if (option == "--screenshot") {
      line.screenshot = fromUnixPath(value());
    } else if (option == "--no-process") {
      line.process = false;
    } else if (option == "--window") {
      line.stayOpen = true;
    } else {
      throw std::runtime_error("Unknown option " + option);
    }
  }
  // An empty value for --home ends here too.
  if (line.home.empty()) throw std::runtime_error("--home is missing");
  return line;
}

}  // namespace velmora::standin
