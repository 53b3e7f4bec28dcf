#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "library/fields/view_field_holder.h"
#include "library/filters/condition.h"

namespace velmora {

enum class FilterKind {
  stored = 1,
  view = 2,
  // Stands for the filter chained after it: setNext() skips it.
  link = 5,
};

// A file that is not yet a song, as a filter sees it.
struct CandidateFile {
  std::wstring_view path;
  std::int32_t time = 0;
  std::int32_t size = 0;
};

// A named list of conditions on song fields. Testing changes nothing in it.
//
// A condition with an unknown field or operator is neutral: it changes nothing in the combination.
// So is a reference to a filter that is already being tested, or one nested beyond all reason.
class SongFilter : public ViewFieldHolder {
 public:
  explicit SongFilter(FilterKind kind = FilterKind::stored) : kind_(kind) {}

  FilterKind kind() const { return kind_; }
  const std::wstring& name() const { return name_; }
  void setName(std::wstring name);
  // True in a subclass that replaces matches().
  virtual bool isExpressionFilter() const { return false; }

  std::size_t conditionCount() const { return conditions_.size(); }
  void setConditions(std::vector<Condition> conditions, bool matchAll = true);
  bool matchAll() const { return matchAll_; }
  bool negate() const { return negate_; }
  void setNegate(bool negate) { negate_ = negate; }

  // Field id, operator and operands of a condition; zero or empty for a bad index.
  std::int32_t getIndex1(int index) const;
  std::int32_t getIndex2(int index) const;
  std::wstring getString1(int index) const;
  std::wstring getString2(int index) const;

  // The filter that must match as well; not owned. One that would close a ring is refused.
  const SongFilter* next() const { return next_; }
  void setNext(const SongFilter* filter);

  // This filter and those chained after it. Without a library, references are to no filter.
  bool matchesChain(const Library* library, const Song* song) const;
  // This filter alone. Without conditions it matches everything; with some, never a null song.
  virtual bool matches(const Library* library, const Song* song) const;
  // This filter alone, on what is known of a file: its path, time and size.
  bool matchesFile(const CandidateFile& file) const;
  bool checkCondition(const Library* library, std::size_t index, const Song& song) const;
  bool checkFileCondition(std::size_t index, const CandidateFile& file) const;

  // Whether a condition names that filter, with case, directly or through other filters.
  bool refersToFilter(const Library& library, std::wstring_view name) const;
  // Empties the operands that name it. True when there were any.
  bool clearFilterReferences(std::wstring_view name);

  // False when an operand that should be a date is none.
  bool isConditionValid(std::size_t index) const { return conditions_.at(index).isValid(); }
  bool isValid() const;

  // Reading throws on a version it does not know.
  void read(DataInput& in);
  void write(DataOutput& out) const;
  void writeXml(std::ostream& out) const;

 private:
  class Evaluation;

  const Condition& conditionAt(int index, std::string_view accessor) const;
  template <class Test>
  bool combine(Test test) const;

  FilterKind kind_;
  std::wstring name_;
  std::vector<DatedCondition> conditions_;
  bool matchAll_ = true;
  // Has no meaning to us; it is only carried through the cache.
  bool auxFlag_ = true;
  bool negate_ = false;
  const SongFilter* next_ = nullptr;
};

// Where a filter is optional, one without conditions counts as none.
inline bool hasConditions(const SongFilter* filter) {
  return filter && filter->conditionCount() > 0;
}

}  // namespace velmora
