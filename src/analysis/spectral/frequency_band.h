#pragma once

namespace velmora {

struct FrequencyBand {
  double loHz;
  double hiHz;
};

}  // namespace velmora
