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
  ATCControllerRole GetRole() const { return role_; }
  void SetRole(ATCControllerRole r) { role_ = r; }
  // Units of 10 kHz; the first is the one the controller speaks on.
  const std::vector<std::uint16_t>& GetFrequencies() const { return frequencies_; }
  std::vector<std::uint16_t>& Frequencies() { return frequencies_; }
  std::uint16_t GetPrimaryFreq() const { return frequencies_.empty() ? 0 : frequencies_.front(); }
  ATCVoice& Voice() { return voice_; }

 private:
  ATCControllerRole role_ = 0;
  ATCVoice voice_;
  std::vector<std::uint16_t> frequencies_;
};
