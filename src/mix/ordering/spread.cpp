#include "mix/ordering/spread.h"

#include <algorithm>
#include <utility>

#include "library/records/analysis_distance.h"
#include "mix/chance.h"

namespace velmora {
namespace {

// Picks songs at random that lie at least a threshold from the last one. The threshold starts far
// too high, and sinks to what the list can offer.
class SpreadWalk {
 public:
  explicit SpreadWalk(bool avoidSecondLast) : avoidSecondLast_(avoidSecondLast) {}

  // Moves the next song to the front of `left`, which is not empty.
  void placeNext(std::span<Song*> left) {
    Pick pick = pass(left);
    if (!pick.farEnough) pick = pass(left);
    std::swap(left.front(), left[pick.index]);

    if (avoidSecondLast_) secondLast_ = last_;
    last_ = left.front();
  }

 private:
  static constexpr double kFirstThreshold = 2e9;
  static constexpr double kThresholdDecay = 0.9;
  static constexpr double kSecondLastShare = 0.5;
  static constexpr int kTriesPerPass = 20;

  struct Pick {
    std::size_t index;
    bool farEnough;
  };

  // Songs that were tried go behind those still to draw from. A pass that fails lowers the
  // threshold, and answers its last draw.
  Pick pass(std::span<Song*> left) {
    double nearSum = 0;
    int nearCount = 0;
    std::size_t untried = left.size();
    std::size_t index = randomIndexWrapping(untried);
    for (int tries = 0; untried > 1 && tries < kTriesPerPass; ++tries) {
      if (!last_) return {index, true};
      const double distance = analysisDistanceSquared(*last_, *left[index]);
      if (distance < threshold_) {
        nearSum += distance;
        ++nearCount;
      } else if (!isCloseToSecondLast(*left[index])) {
        return {index, true};
      }
      std::swap(left[index], left[--untried]);
      index = randomIndexWrapping(untried);
    }
    threshold_ = nearCount > 0 ? nearSum / nearCount : threshold_ * kThresholdDecay;
    return {index, false};
  }

  bool isCloseToSecondLast(const Song& song) const {
    return secondLast_ &&
           analysisDistanceSquared(*secondLast_, song) < threshold_ * kSecondLastShare;
  }

  bool avoidSecondLast_;
  double threshold_ = kFirstThreshold;
  const Song* last_ = nullptr;
  const Song* secondLast_ = nullptr;
};

}  // namespace

void orderBySpread(std::span<Song*> songs, bool avoidSecondLast) {
  constexpr std::size_t kLeastToSpread = 3;

  const auto firstUnanalysed = std::partition(songs.begin(), songs.end(),
                                              [](const Song* song) { return song->isAnalysed(); });
  std::span<Song*> left(songs.begin(), firstUnanalysed);
  if (left.size() < kLeastToSpread) return shuffle(songs);

  SpreadWalk walk(avoidSecondLast);
  for (; left.size() > 1; left = left.subspan(1)) walk.placeNext(left);
  shuffle(std::span(firstUnanalysed, songs.end()));
}

}  // namespace velmora
