#include "platform/file_step_observer.h"

#include <atomic>

namespace velmora {
namespace {

std::atomic<FileStepObserver*> installedFileStepObserver = nullptr;

}  // namespace

ObservedFileSteps::ObservedFileSteps(FileStepObserver& observer)
    : former_(installedFileStepObserver.exchange(&observer)) {}

ObservedFileSteps::~ObservedFileSteps() { installedFileStepObserver = former_; }

bool fileStepAllowed(FileStep step, std::wstring_view path) {
  FileStepObserver* const observer = installedFileStepObserver;
  return observer == nullptr || observer->allow(step, path);
}

}  // namespace velmora
