#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace velmora::standin {

// The options of ./run, with --home in place of --data. Paths come in as absolute Unix paths and
// are kept here as Windows sees them.
struct CommandLine {
  std::string home;
  std::string music;
  std::vector<std::string> seeds;
  std::vector<std::pair<std::string, std::string>> settings;
  std::string screenshot;
  bool process = true;
  bool stayOpen = false;
};

// Throws at anything it does not know.
CommandLine parseCommandLine(std::span<char* const> arguments);

}  // namespace velmora::standin
