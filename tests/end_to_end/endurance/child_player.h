#pragma once

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "standins/player/driver/waiting.h"

namespace velmora::standin {

// The program behind ./run, player.exe, as a process of its own: what a person's player is to the
// plug-in, down to being ended at any moment. Its standard output and error go to one file.
class ChildPlayer {
 public:
  ChildPlayer(const std::vector<std::string>& arguments, const std::string& outputFile);
  ChildPlayer(const ChildPlayer&) = delete;
  ChildPlayer& operator=(const ChildPlayer&) = delete;
  // Ends it if it still runs.
  ~ChildPlayer();

  HANDLE process() const { return process_; }
  bool hasExited() const { return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0; }
  // Ends it at once, as a crash or the task manager would. False when it had ended already.
  bool kill();
  // Its exit code. Throws when it runs on beyond `patience`.
  DWORD waitForExit(std::chrono::seconds patience = kPatience) const;

 private:
  HANDLE process_ = nullptr;
};

}  // namespace velmora::standin
