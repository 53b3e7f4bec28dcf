/*
 * Reuses the storage of a discarded float matrix for a later one on the same thread. The newest
 * living recycler serves the static calls and its destructor reinstates the one before, so
 * recyclers must end in reverse order of creation. Without one, TakeZeros simply allocates.
 */
#include "analysis/spectral/matrix_recycler.h"

#include <utility>

namespace velmora {
namespace {

thread_local MatrixRecycler* currentRecycler = nullptr;

// A much smaller matrix, such as an envelope, leaves the spare to a spectrogram.
constexpr std::size_t kMostSparePerValue = 8;

}  // namespace

MatrixRecycler::MatrixRecycler() : outer_(std::exchange(currentRecycler, this)) {}

MatrixRecycler::~MatrixRecycler() { currentRecycler = outer_; }

std::vector<float> MatrixRecycler::TakeZeros(std::size_t count) {
  std::vector<float> matrix;
  // With a spare of 8000 values, a request for 1000 allocates afresh and one for 1001 takes the
  // spare.
  if (currentRecycler != nullptr &&
      count > currentRecycler->spare_.capacity() / kMostSparePerValue) {
    matrix.swap(currentRecycler->spare_);
  }
  matrix.assign(count, 0.0F);
  return matrix;
}

void MatrixRecycler::GiveUp(std::vector<float> matrix) {
  // Keeps the larger of the two buffers; the other is freed.
  if (currentRecycler != nullptr && matrix.capacity() > currentRecycler->spare_.capacity()) {
    currentRecycler->spare_ = std::move(matrix);
  }
}

}  // namespace velmora
