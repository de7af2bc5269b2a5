#include "fm/flt.h"

#include <cstddef>
#include <cstdint>

#include "utl/geoid.h"
#include "veh/veh.h"
#include "weather/wxr_region.h"

std::vector<flt_class> flt(flt_slots);

namespace {

constexpr int radio_power_on_start[flt_radio_power_places] = {1, 1, 2, 2, 1, 1, 1};
constexpr int com_freq_on_start = 12100;  // 121.00 MHz in 10 kHz units
constexpr int transponder_on_start = 1200;
constexpr std::uint32_t rng_seed_base = 0x9E3779B9u;
constexpr std::uint32_t rng_seed_step = 0x85EBCA6Bu;

}  // namespace

flt_class::flt_class()
{
  // The weather at the aircraft starts as the global weather's defaults, so
  // an aircraft that has not had a pre-pass yet still flies in sane air.
  wxr.clear();
  wxr = wxr_start_env(geoid.planet);
  // The clearance follower's own defaults are the empty clearance.
}

flt_class::flt_class(const flt_class&) = default;
flt_class::flt_class(flt_class&&) noexcept = default;
flt_class& flt_class::operator=(const flt_class&) = default;
flt_class& flt_class::operator=(flt_class&&) noexcept = default;
flt_class::~flt_class() = default;

void flt_class::flt_clear(int for_slot)
{
  const std::int32_t stamp = kind_stamp;
  const int source = update_type;
  const int detail = kind_detail;
  *this = flt_class();
  kind_stamp = stamp;
  update_type = source;
  kind_detail = detail;

  const bool has_design = for_slot >= 0 && static_cast<std::size_t>(for_slot) < veh.size();
  veh_link = has_design ? &veh[static_cast<std::size_t>(for_slot)] : nullptr;
  slot = for_slot;
  is_user_acf = for_slot == 0 ? 1 : 0;
  dice.flt_link = wind.flt_link = natc.owner_flt = this;
  dice.veh_link = wind.veh_link = natc.owner_veh = veh_link;
  fuel.owner = this;
  fuel.design = veh_link;
  wepn.veh_ptr = veh_link;
  wepn.flt_ptr = this;

  for (auto& row : radio_power)
    for (int i = 0; i < flt_radio_power_places; ++i) row[i] = radio_power_on_start[i];
  for (int& freq : com_freq) freq = com_freq_on_start;
  transponder_code = transponder_on_start;
  transponder_code_2 = transponder_on_start;

  rng_state = rng_seed_base ^ (static_cast<std::uint32_t>(for_slot + 1) * rng_seed_step);
  if (rng_state == 0) rng_state = rng_seed_base;
}

float flt_class::fm_rand()
{
  // xorshift32: cheap, lock-free (the state is the aircraft's own), and a
  // zero state never appears because the seed is never zero.
  std::uint32_t x = rng_state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  rng_state = x;
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}
