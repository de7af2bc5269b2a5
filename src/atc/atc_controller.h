#pragma once
// What the radio and the transmissions read of a controller: its role, its
// voice and its frequencies.
#include <cstdint>
#include <string>
#include <vector>

#include "atc/atc_voice.h"

// 0 invalid, 1 clearance delivery, 2 ground, 3 tower, 4 approach radar, 5 centre.
using ATCControllerRole = std::int32_t;

class ATCController {
 public:
  ATCControllerRole role = 0;
  ATCVoice voice;
  // Units of 10 kHz; the first is the one the controller speaks on.
  std::vector<std::uint16_t> frequencies;
  std::string name;
};
