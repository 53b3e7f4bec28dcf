#pragma once

#include <cstddef>
#include <vector>

namespace velmora {

// While one lives, the largest frame matrix given up on its thread is kept for the next analyser.
// The heap hands blocks of that size back to the system, and faulting their pages in again costs as
// much as the transforms that fill them. For the stack only.
class MatrixRecycler {
 public:
  MatrixRecycler();
  ~MatrixRecycler();
  MatrixRecycler(const MatrixRecycler&) = delete;
  MatrixRecycler& operator=(const MatrixRecycler&) = delete;

  // With no recycler about, these two simply allocate and free.
  static std::vector<float> TakeZeros(std::size_t count);
  static void GiveUp(std::vector<float> matrix);

 private:
  MatrixRecycler* outer_;
  std::vector<float> spare_;
};

}  // namespace velmora
