#pragma once
// "PMAP": where a networked machine is to start a new flight for one of its
// aircraft slots. Six little-endian 32-bit values.
#include <array>
#include <cstddef>

inline constexpr const char* pmap_label = "PMAP";
inline constexpr std::size_t pmap_bytes = 24;

struct pmap_placement {
  float slot = 0.0f;         // the aircraft slot, as a float
  float lon = 0.0f;          // degrees
  float lat = 0.0f;          // degrees
  float ele_mtr = 0.0f;      // metres
  float psi_true = 0.0f;     // true heading, degrees
  float groundspeed = 0.0f;  // metres per second
};

// The payload, field by field.
std::array<unsigned char, pmap_bytes> pmap_encode(const pmap_placement& p);
