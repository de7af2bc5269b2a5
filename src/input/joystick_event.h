#pragma once
// One record of the Linux joystick interface, decoded field by field from
// its 8 little-endian bytes: time (u32, ms), value (s16), type (u8),
// number (u8).
#include <cstdint>

inline constexpr int js_event_bytes = 8;
inline constexpr std::uint8_t js_event_button = 0x01;
inline constexpr std::uint8_t js_event_axis = 0x02;
inline constexpr std::uint8_t js_event_init = 0x80;

struct js_event_record {
  std::uint32_t time = 0;
  std::int16_t value = 0;
  std::uint8_t type = 0;
  std::uint8_t number = 0;
};

inline js_event_record JOY_decode_event(const unsigned char* b)
{
  js_event_record e;
  e.time = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  e.value = static_cast<std::int16_t>(static_cast<std::uint16_t>(b[4] | b[5] << 8));
  e.type = b[6];
  e.number = b[7];
  return e;
}

inline void JOY_encode_event(const js_event_record& e, unsigned char* b)
{
  for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(e.time >> (8 * i));
  const auto v = static_cast<std::uint16_t>(e.value);
  b[4] = static_cast<unsigned char>(v & 0xFF);
  b[5] = static_cast<unsigned char>(v >> 8);
  b[6] = e.type;
  b[7] = e.number;
}
