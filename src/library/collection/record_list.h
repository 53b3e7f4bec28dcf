#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace velmora {

// Owns records whose addresses must stay put, and shows them as a plain list of pointers.
template <class Record>
class RecordList {
 public:
  using Position = typename std::vector<Record*>::const_iterator;

  RecordList() = default;
  RecordList(const RecordList&) = delete;
  RecordList& operator=(const RecordList&) = delete;
  ~RecordList() {
    for (Record* record : records_) delete record;
  }

  const std::vector<Record*>& all() const { return records_; }

  // The position of `record`, or -1.
  int indexOf(const Record* record) const {
    const auto found = std::ranges::find(records_, record);
    return found == records_.end() ? -1 : static_cast<int>(found - records_.begin());
  }

  Record& insert(Position position, std::unique_ptr<Record> record) {
    records_.insert(position, record.get());
    return *record.release();
  }
  Record& append(std::unique_ptr<Record> record) {
    return insert(records_.end(), std::move(record));
  }

  // Null when the record is not in the list.
  std::unique_ptr<Record> release(const Record* record) {
    const int index = indexOf(record);
    if (index < 0) return nullptr;
    std::unique_ptr<Record> owned(records_[index]);
    records_.erase(records_.begin() + index);
    return owned;
  }

  // Takes out, in one pass, every record that `isUnwanted`.
  template <class Predicate>
  std::vector<std::unique_ptr<Record>> releaseIf(Predicate isUnwanted) {
    const auto firstUnwanted =
        std::stable_partition(records_.begin(), records_.end(),
                              [&](const Record* record) { return !isUnwanted(record); });
    std::vector<std::unique_ptr<Record>> released(firstUnwanted, records_.end());
    records_.erase(firstUnwanted, records_.end());
    return released;
  }

  // Equal records keep their order. A loaded list is mostly in order already, and a check costs
  // far less than a sort.
  template <class Less>
  void sort(Less less) {
    if (!std::ranges::is_sorted(records_, less)) std::ranges::stable_sort(records_, less);
  }

 private:
  std::vector<Record*> records_;
};

}  // namespace velmora
