#pragma once

#include <string>
#include <vector>

namespace velmora {

struct ToolResult {
  int exitCode = -1;  // -1 when the tool could not be started or was killed.
  std::string output;
  std::string errors;

  bool succeeded() const { return exitCode == 0; }
};

// Runs a program from the search path, without a shell, and waits for it:
// runTool({"base64", "-w0", dir.nativePath(L"in")}).
ToolResult runTool(const std::vector<std::string>& command);

}  // namespace velmora
