#pragma once

#include "library/library.h"

namespace velmora {

// Writes the sections that follow the version byte of a cache file. It only reads the library.
class CacheWriter {
 public:
  CacheWriter(const Library& library, DataOutput& out) : library_(library), out_(out) {}

  void writeSections();

 private:
  void writeHeader();
  void writeFolders();
  void writeSongs();
  template <class Record, class... Context>
  void writeRecords(const std::vector<Record*>& records, const Context&... context);

  const Library& library_;
  DataOutput& out_;
};

}  // namespace velmora
