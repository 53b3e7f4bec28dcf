#include "filter/expression_song_filter.h"

#include <utility>

#include "filter/filter_context.h"

namespace velmora {
namespace {

// One of the tests that this thread is in the middle of. A ring of references passes through the
// library's own filters, which cannot hand such a trail on.
class RunningTest {
 public:
  explicit RunningTest(const SongFilter* filter)
      : filter_(filter), outer_(std::exchange(innermost, this)) {}
  RunningTest(const RunningTest&) = delete;
  RunningTest& operator=(const RunningTest&) = delete;
  ~RunningTest() { innermost = outer_; }

  bool closesRing() const {
    for (const RunningTest* test = outer_; test; test = test->outer_) {
      if (test->filter_ == filter_) return true;
    }
    return false;
  }

 private:
  static inline thread_local const RunningTest* innermost = nullptr;

  const SongFilter* filter_;
  const RunningTest* outer_;
};

}  // namespace

bool ExpressionSongFilter::matches(const Library* library, const Song* song) const {
  const RunningTest test(this);
  return test.closesRing() || FilterContext(library, song).evaluateNumber(*expression_) != 0;
}

}  // namespace velmora
