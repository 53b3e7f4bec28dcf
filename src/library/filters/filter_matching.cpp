/*
 * Decides whether a song, or a file that is not yet a song, passes a filter. For a song, the
 * public methods start an Evaluation, which walks the chain, tests the conditions and follows
 * references to other filters back into testChain(). Each condition answers true, false or
 * neutral, and combine() folds the answers using the filter's all-or-any setting and its negation.
 * Files go through the same combine(), with testFile() answering for each condition.
 */
#include <algorithm>

#include "library/filters/comparisons.h"
#include "library/filters/song_filter.h"
#include "library/library.h"

namespace velmora {

// One song on its way through a filter and the filters that it refers to.
class SongFilter::Evaluation {
 public:
  Evaluation(const Library* library, const Song* song) : library_(library), song_(song) {}

  // The filters being tested, from the innermost out.
  struct Trail {
    const SongFilter* filter;
    // Points into the stack frame of a caller, so a trail must not be kept beyond the call that
    // receives it.
    const Trail* outer = nullptr;
  };

  bool testChain(const SongFilter* filter, const Trail* outer = nullptr) {
    for (; filter; filter = filter->next_) {
      // Only expression filters go through the virtual matches(). For a plain filter that would
      // start a new Evaluation and lose both the trail and the count of references, which are what
      // end a ring.
      const bool matched = filter->isExpressionFilter() ? filter->matches(library_, song_)
                                                        : testConditions({filter, outer});
      if (!matched) return false;
    }
    return true;
  }

  bool testConditions(const Trail& trail) {
    // Without a song, a filter that has conditions fails even when it is negated, because
    // combine() is not reached.
    if (!song_) return trail.filter->conditions_.empty();
    return trail.filter->combine(
        [&](const DatedCondition& condition) { return test(condition, trail); });
  }

  // None when the condition is neutral.
  std::optional<bool> test(const DatedCondition& condition, const Trail& trail) {
    const FilterField field = condition.field;
    const std::optional<FieldType> type = getFieldType(field);
    if (!type) return std::nullopt;
    switch (*type) {
      case FieldType::text: return testText(condition, getFieldText(*song_, field, true));
      case FieldType::number: return testNumber(condition, getFieldNumber(*song_, field));
      case FieldType::date: return testDate(condition, getFieldNumber(*song_, field));
      case FieldType::filterReference: return testReference(condition, trail);
      case FieldType::flag:
        return (getFieldNumber(*song_, field) != 0) ==
               (static_cast<FlagOperator>(condition.operation) == FlagOperator::isSet);
    }
    return std::nullopt;
  }

 private:
  // Bounds both the stack and the time that a tangle of references can take.
  static constexpr int kMostReferences = 256;

  std::optional<bool> testReference(const Condition& condition, const Trail& trail) {
    const SongFilter* referred =
        library_ ? library_->findFilterByName(condition.operand1) : nullptr;
    // A name that leads to no filter counts as a condition that holds, whichever operator it has.
    if (!referred) return true;

    const auto operation = static_cast<ReferenceOperator>(condition.operation);
    const bool wanted = operation == ReferenceOperator::matches;
    if (!wanted && operation != ReferenceOperator::doesNotMatch) return std::nullopt;
    // Breaks rings. If A refers to B and B back to A, the trail while testing B is B, then A; A is
    // found on it, so B's reference is neutral.
    for (const Trail* step = &trail; step; step = step->outer) {
      if (step->filter == referred) return std::nullopt;
    }
    // Counts all references followed in this Evaluation, not the depth, and is never lowered. Ten
    // levels of filters that each refer twice to the next could otherwise take 2 + 4 + ... + 1024
    // = 2046 tests for one song.
    if (referencesFollowed_ == kMostReferences) return std::nullopt;
    ++referencesFollowed_;
    // The referred filter is tested together with the filters chained after it, and the current
    // trail becomes their outer part.
    return testChain(referred, &trail) == wanted;
  }

  const Library* library_;
  const Song* song_;
  int referencesFollowed_ = 0;
};

namespace {

// A field that a file does not have yet is empty, or zero.
std::optional<bool> testFile(const DatedCondition& condition, const CandidateFile& file) {
  const FilterField field = condition.field;
  const std::optional<FieldType> type = getFieldType(field);
  if (!type) return std::nullopt;
  switch (*type) {
    case FieldType::text: return testText(condition, field == FilterField::file ? file.path : L"");
    case FieldType::number:
      return testNumber(condition, field == FilterField::size ? file.size : 0);
    case FieldType::date:
      return testDate(condition, field == FilterField::modified ? file.time : 0);
    // Flags and filter references are false for a file, not neutral, so one of them is enough to
    // fail a filter that needs all its conditions, before negation.
    default: return false;
  }
}

}  // namespace

template <class Test>
bool SongFilter::combine(Test test) const {
  // Returns before the negation, so a negated filter without conditions still matches everything.
  if (conditions_.empty()) return true;
  const auto holds = [&](const DatedCondition& condition) {
    // A neutral answer becomes the value that cannot sway the result: true among conditions that
    // must all hold, false where one is enough. If all are neutral, the first kind passes and the
    // second fails, before negation.
    return test(condition).value_or(matchAll_);
  };
  const bool combined =
      matchAll_ ? std::ranges::all_of(conditions_, holds) : std::ranges::any_of(conditions_, holds);
  return combined != negate_;
}

bool SongFilter::matchesChain(const Library* library, const Song* song) const {
  return Evaluation(library, song).testChain(this);
}

bool SongFilter::matches(const Library* library, const Song* song) const {
  return Evaluation(library, song).testConditions({this});
}

bool SongFilter::checkCondition(const Library* library, std::size_t index, const Song& song) const {
  // The answer of one condition, without the filter's negation; a neutral one reads as matchAll_.
  // A bad index makes at() throw std::out_of_range.
  return Evaluation(library, &song).test(conditions_.at(index), {this}).value_or(matchAll_);
}

bool SongFilter::matchesFile(const CandidateFile& file) const {
  return combine([&](const DatedCondition& condition) { return testFile(condition, file); });
}

bool SongFilter::checkFileCondition(std::size_t index, const CandidateFile& file) const {
  return testFile(conditions_.at(index), file).value_or(matchAll_);
}

}  // namespace velmora
