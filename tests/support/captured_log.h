#pragma once

#include <string>

#include "support/temp_dir.h"

namespace velmora {

// Turns the log on for a scope, into a file of its own.
class CapturedLog {
 public:
  explicit CapturedLog(int level = 1);
  ~CapturedLog();

  // All that has been logged so far, with "\n" for each line break.
  std::string text() const;

 private:
  TempDir folder_;
};

}  // namespace velmora
