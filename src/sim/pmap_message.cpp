/*
 * Packs a placement by walking a table that pairs each member with its byte offset, so the
 * payload's layout follows the table and not the struct's memory layout.
 */
#include "sim/pmap_message.h"

#include <bit>
#include <cstdint>
#include <iterator>

#include "utl/le_bytes.h"

namespace {

struct pmap_field {
  float pmap_placement::*value;
  std::size_t offset;
};

constexpr pmap_field kFields[] = {
    {&pmap_placement::slot, 0},      {&pmap_placement::lon, 4},
    {&pmap_placement::lat, 8},       {&pmap_placement::ele_mtr, 12},
    {&pmap_placement::psi_true, 16}, {&pmap_placement::groundspeed, 20},
};
// Stops the build if a field is added without enlarging the payload.
static_assert(std::size(kFields) * 4 == pmap_bytes);

}  // namespace

std::array<unsigned char, pmap_bytes> pmap_encode(const pmap_placement& p)
{
  std::array<unsigned char, pmap_bytes> out{};
  for (const pmap_field& f : kFields) UTL_put_le32(out.data() + f.offset, std::bit_cast<std::uint32_t>(p.*f.value));
  return out;
}
