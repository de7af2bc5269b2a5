#include <algorithm>
#include <array>

#include "failures/fail.h"
#include "failures/failure_states.h"
#include "veh/veh_v9/veh_v9_class.h"

namespace {

constexpr std::uint32_t esys_amp = v9_block_at("acf/_esys_amperage/%d");
constexpr std::uint32_t esys_bus = v9_block_at("acf/_esys_bus_bit_add/%d");
constexpr std::uint32_t device_amps = v9_block_at("v9:device_amps");

// The failure index of each electrical device of versions 920 to 999, in
// the order of their amperage and bus bytes.
constexpr std::array<int, 77> device_failure = {
    30,  31,  32,  33,  36,  37,  51,  52,  53,  54,  56,  57,  58,  60,  62,  66,  67,  80,  75,  76,
    74,  81,  88,  116, 110, 112, 115, 117, 120, 38,  124, 125, 126, 127, 128, 130, 131, 150, 151, 152,
    153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 166, 197, 198, 199, 204, 200, 201, 286, 287,
    288, 289, 290, 291, 292, 293, 310, 311, 312, 313, 314, 315, 316, 317, 129, 492, 493,
};

}  // namespace

void veh_class_v9::get_v9xx_esys()
{
  // The device bus numbers are bytes 1 to 77 of the per-failure bus array,
  // which the loop below overwrites.
  std::array<std::uint8_t, device_failure.size() + 1> stored{};
  for (std::size_t k = 0; k < stored.size(); ++k) stored[k] = blk.u8(esys_bus + k);

  for (int i = 0; i < fail_count; ++i) {
    blk.set_f32(esys_amp + 4 * static_cast<std::uint32_t>(i), 0.0f);
    blk.set_u8(esys_bus + static_cast<std::uint32_t>(i), fail_class::fail_is_esys(i) ? 1 : 0);
  }
  for (std::size_t k = 0; k < device_failure.size(); ++k) {
    const auto f = static_cast<std::uint32_t>(device_failure[k]);
    blk.set_f32(esys_amp + 4 * f, static_cast<float>(blk.u8(device_amps + k)));
    blk.set_u8(esys_bus + f, stored[k + 1]);
  }
}
