#include "platform/file_step_observer.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/file_io.h"
#include "platform/file.h"
#include "platform/file_system.h"
#include "support/temp_dir.h"
#include "support/test_bytes.h"
#include "support/test_files.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Notes each step, and refuses it while `refusing` is set.
struct StepLog final : FileStepObserver {
  bool allow(FileStep step, std::wstring_view path) override {
    heard.emplace_back(step, path);
    return !refusing;
  }

  std::vector<std::pair<FileStep, std::wstring>> heard;
  bool refusing = false;
};

TEST(FileStepObserver, HearsEachChangeFirstAndARefusedOneChangesNothing) {
  using Content = std::optional<std::string>;
  const TempDir dir;
  const std::wstring a = dir.path(L"a"), b = dir.path(L"b");
  writeFile(b, "old");
  const auto onDisk = [&] {
    const auto text = [](const std::wstring& path) -> Content {
      const auto bytes = readWholeFile(path);
      return bytes ? Content(std::in_place, bytes->begin(), bytes->end()) : std::nullopt;
    };
    return std::pair(text(a), text(b));
  };

  File file;
  const struct {
    FileStep step;
    std::wstring path;
    std::function<bool()> take;
    Content a, b;  // after the step
  } changes[] = {
      {FileStep::open, a, [&] { return (file = File(a, FileMode::create)).isOpen(); }, "", "old"},
      {FileStep::write, L"", [&] { return file.writeAll(bytesOf("new!")); }, "new!", "old"},
      {FileStep::truncate, L"", [&] { return file.truncate(3); }, "new", "old"},
      {FileStep::flushToDisk, L"", [&] { return file.flushToDisk(); }, "new", "old"},
      {FileStep::replace, b, [&] { return file.close() && replaceFile(a, b); }, {}, "new"},
      {FileStep::rename, a, [&] { return renameFile(b, a); }, "new", {}},
      {FileStep::remove, a, [&] { return removeFile(a); }, {}, {}},
  };

  StepLog log;
  const ObservedFileSteps observed(log);
  for (const auto& change : changes) {
    SCOPED_TRACE(static_cast<int>(change.step));
    log.heard.clear();
    const auto before = onDisk();
    log.refusing = true;
    EXPECT_FALSE(change.take());
    EXPECT_EQ(onDisk(), before);

    log.refusing = false;
    EXPECT_TRUE(change.take());
    EXPECT_EQ(onDisk(), std::pair(change.a, change.b));
    EXPECT_THAT(log.heard,
                ElementsAre(Pair(change.step, change.path), Pair(change.step, change.path)));
  }
}

}  // namespace
}  // namespace velmora
