// libFuzzer's way into the targets.
//   fuzzer                                  lists them, each with its largest input
//   fuzzer --seed=TARGET FOLDER             writes the seeds of one
//   fuzzer --target=TARGET [libFuzzer's options, folders or files]

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "core/bytes.h"
#include "core/text/encoding.h"
#include "fuzz/fuzz_target.h"
#include "support/test_files.h"

namespace velmora {
namespace {

const FuzzTarget* chosenTarget = nullptr;

const FuzzTarget* targetNamedBy(std::string_view argument, const std::string& option) {
  for (const FuzzTarget* target : fuzzTargets()) {
    if (argument == option + std::string(target->name)) return target;
  }
  return nullptr;
}

void writeSeeds(const FuzzTarget& target, std::string_view folder) {
  int number = 0;
  for (const std::string& seed : target.makeSeeds()) {
    writeFile(utf8ToWide(folder) + L"/seed-" + std::to_wstring(++number), seed);
  }
}

// Returns only when there is a target to run.
void readCommandLine(std::span<char* const> arguments) {
  if (arguments.empty()) {
    for (const FuzzTarget* target : fuzzTargets()) {
      std::cout << target->name << ' ' << target->maxInputSize << '\n';
    }
    std::exit(EXIT_SUCCESS);
  }
  const FuzzTarget* toSeed = targetNamedBy(arguments[0], "--seed=");
  if (toSeed && arguments.size() == 2) {
    writeSeeds(*toSeed, arguments[1]);
    std::exit(EXIT_SUCCESS);
  }
  chosenTarget = targetNamedBy(arguments[0], "--target=");
  if (!chosenTarget) {
    std::cerr << "No such target: " << arguments[0] << '\n';
    std::exit(EXIT_FAILURE);
  }
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  velmora::readCommandLine({*argv + 1, *argv + *argc});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmora::chosenTarget->run(velmora::asText({data, size}));
  return 0;
}
