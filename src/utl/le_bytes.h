/*
 * Builds and splits 16- and 32-bit unsigned numbers byte by byte with shifts, so the pointer needs
 * no particular alignment. The caller provides two or four bytes at p.
 */
#pragma once
// Fixed-width little-endian fields of file layouts, whatever the host's
// byte order.
#include <cstdint>

inline std::uint32_t UTL_get_le32(const unsigned char* p)
{
  // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would reach
  // the sign bit. Bytes 78 56 34 12 give 0x12345678.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline void UTL_put_le32(unsigned char* p, std::uint32_t v)
{
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

inline std::uint16_t UTL_get_le16(const unsigned char* p)
{
  // Here promotion to int is enough, as the sum never exceeds 0xFFFF.
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

inline void UTL_put_le16(unsigned char* p, std::uint16_t v)
{
  // The cast keeps the low eight bits: 0x1234 is stored as 34 12.
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}

// The same fields most significant byte first, as files marked "a" store
// them.
inline std::uint32_t UTL_get_be32(const unsigned char* p)
{
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

inline void UTL_put_be32(unsigned char* p, std::uint32_t v)
{
  // 0x12345678 is stored as 12 34 56 78.
  p[0] = static_cast<unsigned char>(v >> 24);
  p[1] = static_cast<unsigned char>(v >> 16);
  p[2] = static_cast<unsigned char>(v >> 8);
  p[3] = static_cast<unsigned char>(v);
}

inline std::uint16_t UTL_get_be16(const unsigned char* p)
{
  return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

inline void UTL_put_be16(unsigned char* p, std::uint16_t v)
{
  p[0] = static_cast<unsigned char>(v >> 8);
  p[1] = static_cast<unsigned char>(v);
}
