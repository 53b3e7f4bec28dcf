#pragma once

#include <vector>

#include "analysis/spectral/spectrum_obj.h"

// Onsets as short bursts of activity across a band. The results are times in ms, rising.

namespace velmora {

inline constexpr FrequencyBand kLowOnsetBand = {50.0, 200.0};
inline constexpr FrequencyBand kHighOnsetBand = {2000.0, 8500.0};

// Bass drums: under 200 ms in which more than `threshold` of the low band exceeds `floor`. A floor
// of 0 finds none.
std::vector<double> findLowSpectralOnsets(const SpectrumObj& spectrum, double threshold,
                                          double floor);

// Snares and cymbals: under 105 ms in which more than `threshold` of the high band is loud.
std::vector<double> findHighSpectralOnsets(const SpectrumObj& spectrum, double threshold);

}  // namespace velmora
