/*
 * Keeps a filter's name, conditions and successor, and stores all but the successor in a versioned
 * binary form. Conditions enter through setConditions(), from read() as well, and become
 * DatedConditions there. setNext() keeps chains free of rings, because testing a chain ends only
 * at a null successor. References by name may form rings, so refersToFilter() remembers which
 * filters it has visited.
 */
#include "library/filters/song_filter.h"

#include <algorithm>
#include <ostream>
#include <unordered_set>

#include "core/log.h"
#include "core/text/encoding.h"
#include "core/text/markup.h"
#include "library/fields/checked_reading.h"
#include "library/fields/storable_text.h"
#include "library/library.h"

namespace velmora {
namespace {

constexpr int kFilterVersion = 5;
// Room for two four-byte numbers and two empty texts. read() passes it to readCount() along with
// the memory that one condition costs.
constexpr std::size_t kSmallestCondition = 12;
// As read, and then as kept.
constexpr std::size_t kConditionCost = sizeof(Condition) + sizeof(DatedCondition);

}  // namespace

void SongFilter::setName(std::wstring name) { name_ = storableText(std::move(name)); }

void SongFilter::setConditions(std::vector<Condition> conditions, bool matchAll) {
  conditions_.clear();
  conditions_.reserve(conditions.size());
  for (Condition& condition : conditions) conditions_.emplace_back(std::move(condition));
  matchAll_ = matchAll;
}

// The index is signed and compared with std::ssize, so negative values are caught as well. A bad
// index is logged under the accessor's name and yields a shared empty condition, which makes the
// returned reference valid in either case.
const Condition& SongFilter::conditionAt(int index, std::string_view accessor) const {
  if (index >= 0 && index < std::ssize(conditions_)) return conditions_[index];
  logDebug("Invalid index to SongFilter::" + std::string(accessor));
  static const Condition none;
  return none;
}

// Zero is also the number of FilterField::album, so a caller cannot tell a bad index from an album
// condition by this value.
std::int32_t SongFilter::getIndex1(int index) const {
  return static_cast<std::int32_t>(conditionAt(index, "getIndex1").field);
}

std::int32_t SongFilter::getIndex2(int index) const {
  return conditionAt(index, "getIndex2").operation;
}

std::wstring SongFilter::getString1(int index) const {
  return conditionAt(index, "getString1").operand1;
}

std::wstring SongFilter::getString2(int index) const {
  return conditionAt(index, "getString2").operand2;
}

void SongFilter::setNext(const SongFilter* filter) {
  // Takes the link's successor as it is now; a later setNext() on the link does not reach this
  // filter. As links are skipped here, a successor is never a link itself.
  if (filter && filter->kind_ == FilterKind::link) filter = filter->next_;
  for (const SongFilter* later = filter; later; later = later->next_) {
    // Refusing leaves the old successor in place. With A followed by B, B.setNext(A) walks A, then
    // B, finds itself and returns. A filter cannot follow itself either.
    if (later == this) return;
  }
  next_ = filter;
}

bool SongFilter::refersToFilter(const Library& library, std::wstring_view name) const {
  // Each filter is expanded once, so rings of references end. If A refers to B and B to C, asking
  // A about C looks up B, queues it and finds C among its conditions. Filters chained with
  // setNext() are not searched.
  std::unordered_set<const SongFilter*> seen = {this};
  std::vector<const SongFilter*> pending = {this};
  while (!pending.empty()) {
    const SongFilter* filter = pending.back();
    pending.pop_back();
    for (const Condition& condition : filter->conditions_) {
      if (condition.field != FilterField::filter) continue;
      // The text is compared before the lookup, so a reference counts even when the library has no
      // filter of that name.
      if (condition.operand1 == name) return true;
      const SongFilter* referred = library.findFilterByName(condition.operand1);
      if (referred && seen.insert(referred).second) pending.push_back(referred);
    }
  }
  return false;
}

bool SongFilter::clearFilterReferences(std::wstring_view name) {
  bool cleared = false;
  for (Condition& condition : conditions_) {
    if (condition.field != FilterField::filter || condition.operand1 != name) continue;
    condition.operand1.clear();
    cleared = true;
  }
  return cleared;
}

bool SongFilter::isValid() const {
  return std::ranges::all_of(conditions_, &DatedCondition::isValid);
}

void SongFilter::read(DataInput& in) {
  const int version = in.readByte();
  if (version < 1 || version > kFilterVersion) throw Error("Unsupported version (SongFilter)");
  // Later versions put their fields in front, so the tests run from the newest down. Version 3
  // data starts with auxFlag_, and negate_ keeps the value it had.
  if (version >= 5) readFields(in);
  if (version >= 4) negate_ = in.readBoolean();
  if (version >= 3) auxFlag_ = in.readBoolean();
  if (version >= 2) setName(in.readUTF());
  const bool all = in.readBoolean();

  std::vector<Condition> conditions(readCount(in, kSmallestCondition, kConditionCost));
  for (Condition& condition : conditions) {
    // An unknown field number is kept as it is and written back unchanged; getFieldType() gives
    // none for it, which makes the condition neutral.
    condition.field = static_cast<FilterField>(in.readInt());
    condition.operation = in.readInt();
    condition.operand1 = in.readUTF();
    condition.operand2 = in.readUTF();
  }
  // Conditions are replaced only after all have been read. The members above are set along the
  // way, so a throw in between leaves a partly changed filter.
  setConditions(std::move(conditions), all);
}

// Must write exactly what read() expects for kFilterVersion, in the same order. A new field needs
// a higher version and a version test in read(), or older caches would be misread.
void SongFilter::write(DataOutput& out) const {
  out.writeByte(kFilterVersion);
  writeFields(out);
  out.writeBoolean(negate_);
  out.writeBoolean(auxFlag_);
  out.writeUTF(name_);
  out.writeBoolean(matchAll_);
  out.writeInt(static_cast<std::int32_t>(conditions_.size()));
  for (const Condition& condition : conditions_) {
    out.writeInt(static_cast<std::int32_t>(condition.field));
    out.writeInt(condition.operation);
    out.writeUTF(condition.operand1);
    out.writeUTF(condition.operand2);
  }
}

// A name is the user's text, and a quote or an ampersand in it would break the element.
void SongFilter::writeXml(std::ostream& out) const {
  out << "<filter name=\"" << wideToMultiByte(xmlEscape(name_)) << "\">\n</filter>\n";
}

}  // namespace velmora
