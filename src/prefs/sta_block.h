#pragma once
// The 968-byte state block that heads the binary preference file and every
// situation and replay file: where the next flight starts, the planet,
// time and date, weather, autopilot, barometers, radios and the number of
// aircraft. One walk of the fields serves the writer and the reader.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t sta_apt_id_bytes = 500;
inline constexpr std::size_t sta_block_bytes = 968;
inline constexpr int sta_weather_values = 44;
inline constexpr int sta_wave_dir_index = 40;  // the one int32 of the weather record
inline constexpr int sta_radio_slots = 7;
inline constexpr std::int32_t sta_marker = 12345;
inline constexpr int sta_max_aircraft = 20;

struct sta_block {
  std::array<char, sta_apt_id_bytes> apt_id{};  // zero-padded, not always zero-ended
  std::int32_t start_pos = 0;
  std::int32_t reverse = 0;
  std::int32_t planet = 0;
  double radius = 0.0;
  float mu = 0.0f;
  float zulu_time_sec = 0.0f;
  float local_date_days = 0.0f;
  std::array<float, sta_weather_values> weather{};  // index sta_wave_dir_index unused
  std::int32_t wave_dir = 0;
  std::int32_t heading_mode = 0;
  std::int32_t altitude_mode = 0;
  std::int32_t hnav_armed = 0;
  std::int32_t altitude_hold_armed = 0;
  std::int32_t vnav_armed = 0;
  std::int32_t backcourse_on = 0;
  std::int32_t fms_coupled = 0;
  std::int32_t autothrottle_enabled = 0;
  std::int32_t airspeed_is_mach = 0;
  float sync_hold_roll_deg = 0.0f;
  float sync_hold_pitch_deg = 0.0f;
  float airspeed_dial = 0.0f;
  float heading_dial_pilot = 0.0f;
  float heading_dial_copilot = 0.0f;
  float vvi_dial_fpm = 0.0f;
  float altitude_dial_ft = 0.0f;
  float altitude_hold_ft = 0.0f;
  float baro_pilot = 0.0f;
  float baro_copilot = 0.0f;
  std::int32_t transponder_code = 0;
  std::int32_t transponder_code_2 = 0;
  std::array<std::int32_t, sta_radio_slots> nav_active{};  // NAV1, NAV2, ADF1, ADF2, two more, DME
  std::array<std::int32_t, sta_radio_slots> nav_standby{};
  std::array<std::int32_t, sta_radio_slots> com_active{};  // COM1, COM2, five carried along
  std::array<std::int32_t, sta_radio_slots> com_standby{};
  std::array<float, sta_radio_slots> obs_pilot{};
  std::array<float, sta_radio_slots> obs_copilot{};
  std::int32_t marker = sta_marker;
  std::int32_t num_acf = 0;
};

// Visits every field in file order: io.i32(int32&), io.f32(float&),
// io.f64(double&), io.bytes(void*, n).
template <class Io>
void sta_fields(Io& io, sta_block& b)
{
  io.bytes(b.apt_id.data(), b.apt_id.size());
  io.i32(b.start_pos);
  io.i32(b.reverse);
  io.i32(b.planet);
  io.f64(b.radius);
  io.f32(b.mu);
  io.f32(b.zulu_time_sec);
  io.f32(b.local_date_days);
  for (int i = 0; i < sta_weather_values; ++i) {
    if (i == sta_wave_dir_index)
      io.i32(b.wave_dir);
    else
      io.f32(b.weather[static_cast<std::size_t>(i)]);
  }
  for (std::int32_t* v : {&b.heading_mode, &b.altitude_mode, &b.hnav_armed, &b.altitude_hold_armed, &b.vnav_armed,
                          &b.backcourse_on, &b.fms_coupled, &b.autothrottle_enabled, &b.airspeed_is_mach})
    io.i32(*v);
  for (float* v : {&b.sync_hold_roll_deg, &b.sync_hold_pitch_deg, &b.airspeed_dial, &b.heading_dial_pilot,
                   &b.heading_dial_copilot, &b.vvi_dial_fpm, &b.altitude_dial_ft, &b.altitude_hold_ft, &b.baro_pilot,
                   &b.baro_copilot})
    io.f32(*v);
  io.i32(b.transponder_code);
  io.i32(b.transponder_code_2);
  for (auto* a : {&b.nav_active, &b.nav_standby, &b.com_active, &b.com_standby})
    for (std::int32_t& v : *a) io.i32(v);
  for (auto* a : {&b.obs_pilot, &b.obs_copilot})
    for (float& v : *a) io.f32(v);
  io.i32(b.marker);
  io.i32(b.num_acf);
}

// Values of the block whose owners do not keep them (yet): the last ones
// read, written back unchanged.
extern sta_block sta_carried;

// The block from the current state of its owners.
sta_block sta_gather();
// Whether a block read from a file may be applied: a known planet, a
// positive finite radius and 1 to 20 aircraft. Logs why when not.
bool sta_block_valid(const sta_block& b);
// Stores a valid block into its owners; the planet is selected first, then
// its radius and gravitational parameter are replaced by the file's.
void sta_apply(const sta_block& b);
