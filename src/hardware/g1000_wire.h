/*
 * Stores and loads 16-bit, 32-bit and float fields one byte at a time, so the wire order does not
 * depend on the host and p needs no alignment. Floats travel as their bit pattern, copied with
 * memcpy.
 */
#pragma once
// Little-endian fields of the glass-cockpit link's frames and records.
#include <cstdint>
#include <cstring>

inline void g1000_put16(unsigned char* p, unsigned v)
{
  // Bits above the low 16 are dropped: 0x1234 is stored as 0x34, 0x12.
  p[0] = static_cast<unsigned char>(v & 0xFF);
  p[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}
inline void g1000_put32(unsigned char* p, std::uint32_t v)
{
  for (int k = 0; k < 4; ++k) p[k] = static_cast<unsigned char>((v >> (8 * k)) & 0xFF);
}
inline void g1000_putf(unsigned char* p, float f)
{
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  g1000_put32(p, u);
}
inline std::uint16_t g1000_get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t g1000_get32(const unsigned char* p)
{
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline float g1000_getf(const unsigned char* p)
{
  const std::uint32_t u = g1000_get32(p);
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}
