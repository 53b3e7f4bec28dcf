/*
 * Compares two songs by one field and breaks ties in artist and album columns. A song's state, its
 * names, its expression numbers and its whole numbers each have their own comparison. A field
 * without a type reads as zero for both songs, so they tie.
 */
#include "library/filters/field_order.h"

#include <compare>

#include "library/filters/expression_fields.h"
#include "library/records/name_order.h"
#include "library/records/song.h"

namespace velmora {
namespace {

std::weak_ordering compareByField(const Song& a, const Song& b, FilterField field) {
  if (field == FilterField::status) return a.getState() <=> b.getState();
  if (getFieldType(field) == FieldType::text) {
    const std::wstring textA = getFieldText(a, field);
    const std::wstring textB = getFieldText(b, field);
    return compareNames(skipLeadingArticle(textA), skipLeadingArticle(textB)) <=> 0;
  }
  if (isExpressionField(field)) {
    // The doubles are compared directly because getFieldNumber() would truncate them.
    // std::weak_order also gives NaN a fixed place, which a sort needs.
    return std::weak_order(getExpressionNumber(a, field), getExpressionNumber(b, field));
  }
  return getFieldNumber(a, field) <=> getFieldNumber(b, field);
}

}  // namespace

bool SongFieldOrder::operator()(const Song* a, const Song* b) const {
  const std::weak_ordering order = compareByField(*a, *b, field);
  if (std::is_neq(order)) return ascending ? std::is_lt(order) : std::is_gt(order);
  if (!withSecondKey) return false;
  // The nested order is ascending and has its own second key, so ties run on to album and then
  // track even in a descending list.
  if (field == FilterField::artist) return SongFieldOrder{FilterField::album}(a, b);
  return field == FilterField::album && a->track < b->track;
}

}  // namespace velmora
