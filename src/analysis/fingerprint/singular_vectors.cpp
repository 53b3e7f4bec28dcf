#include "analysis/fingerprint/singular_vectors.h"

#include <jama/jama_svd.h>

#include <algorithm>

namespace velmora {

// A singular vector's sign is arbitrary, but stored prints hold those that JAMA gives in single
// precision: no other decomposition can take its place.
std::vector<double> svdWindowFeatures(const FrameAnalysisObj& bands, int windowFrames, int count) {
  const int columns = bands.valuesPerFrame();
  const int firstFrame = (bands.frameCount() / windowFrames - 1) * windowFrames;
  TNT::Array2D<float> window(windowFrames, columns);
  for (int row = 0; row < windowFrames; ++row) {
    std::ranges::copy(bands.GetFrame(firstFrame + row), window[row]);
  }

  TNT::Array2D<float> vectorsInColumns;
  JAMA::SVD<float>(window).getV(vectorsInColumns);

  std::vector<double> vectors;
  for (int vector = 0; vector < count; ++vector) {
    for (int i = 0; i < columns; ++i) {
      // Underflow can stretch a vector that lies beyond the rank of the matrix.
      vectors.push_back(std::clamp(vectorsInColumns[i][vector], -1.0F, 1.0F));
    }
  }
  return vectors;
}

}  // namespace velmora
