#pragma once
// Makes clean synthetic speech sound as if heard over a VHF radio: the
// narrow voice band, a little overdrive, and a faint hiss. Deterministic.
#include <cstdint>
#include <vector>

// rate in Hz; samples 16-bit mono; the result is peak-normalised.
std::vector<std::int16_t> radio_filter(const std::vector<std::int16_t>& in, int rate, std::uint32_t seed);
