// What the wheels stand on: queries on a checker's current surface.
#include <cstddef>

#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "world/yter.h"
#include "world/yter_counters.h"

namespace {

// Tells what a checker stands on from the surface code stored in its entry: the code leads to a
// table record, which gives the wet, noisy, puffy and friction answers. Only terrain_is_wet runs a
// find at a new point first; the other checker queries just read what is stored.
constexpr float slide_fric_base = 0.4f;
// Ground this near the edge of the loaded area counts as water.
constexpr float wet_edge_mtr = 2500.0f;

}  // namespace

int yter_class::make_surface_code(float freq1, float amp1, float freq2, float amp2, float spare, int noisy,
                                  int puffy)
{
  return surfaces_.make_surface_code(freq1, amp1, freq2, amp2, spare, noisy, puffy);
}

int yter_class::make_surface_code_from_name(const std::string& name, int default_code) const
{
  return yter_surface_table::make_surface_code_from_name(name, default_code);
}

int yter_class::surface_of(int c) const { return valid(c) ? entries_[c].checker_surface : yter_none; }

// The range test needs the codes from yter_concrete to yter_gravel to stay contiguous.
int yter_class::wheels_are_on_rwy(int c) const
{
  const int s = surface_of(c);
  return s >= yter_concrete && s <= yter_gravel ? 1 : 0;
}

int yter_class::wheels_are_wet(int c) const { return surface_record(c).is_wet; }
int yter_class::wheels_are_noisy(int c) const { return surface_record(c).is_noisy; }
int yter_class::wheels_are_puffy(int c) const { return surface_record(c).is_puffy; }
int yter_class::get_surface_for_find(int c) const { return surface_of(c); }

// A slot outside veh gives zero roll and brake friction. Slide needs no aircraft: a
// slide_fric_mult of 1.5 gives 0.6.
void yter_class::ret_fric_cos(int slot, int c, float* slide, float* roll, float* brake) const
{
  const surface_info_t& s = surface_record(c);
  float roll_co = 0.0f, brake_co = 0.0f;
  if (slot >= 0 && static_cast<std::size_t>(slot) < veh.size()) {
    roll_co = veh[static_cast<std::size_t>(slot)].acf_roll_co;
    brake_co = veh[static_cast<std::size_t>(slot)].acf_brake_co;
  }
  *slide = slide_fric_base * s.slide_fric_mult;
  *roll = roll_co * s.roll_fric_mult;
  *brake = brake_co * s.brake_fric_mult;
}

int yter_class::terrain_is_wet(double x, double z, int c)
{
  yter_count_add(yter_count_wet_checks);
  // Negating the inside test makes a NaN coordinate count as water too. With x_min at 0, x = 2499
  // is wet and x = 2500 passes on.
  if (!(x >= geoid.x_min + wet_edge_mtr && x <= geoid.x_max - wet_edge_mtr && z >= geoid.z_min + wet_edge_mtr &&
        z <= geoid.z_max - wet_edge_mtr))
    return 1;
  // A miss reads as water. The record must be read after this find, not before.
  if (!find_in_reg(master_region, x, z, c)) return 1;
  return surface_record(c).is_wet;
}
