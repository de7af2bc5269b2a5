/*
 * Reads text properties into the load state and answers questions about exclusion zones.
 * DSF_AcceptProperty compares the key with each known name and parses the value to match; unknown
 * keys are ignored, and zones or requirements that do not parse are dropped. Zones stay lists of
 * degrees, four per zone, which DSF_in_exclusion tests directly and convert_exclude turns into
 * integer fractions of the tile.
 */
#include "dsf/dsf_properties.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dsf/dsf_load_state.h"
#include "files/scenery_errors.h"
#include "tiles/ren_degree.h"

namespace {

void add_zone(std::vector<float>& list, const char* value)
{
  float w, s, e, n;
  // A partly read value is dropped whole, which keeps the list a multiple of four.
  if (std::sscanf(value, "%f/%f/%f/%f", &w, &s, &e, &n) != 4) return;
  list.insert(list.end(), {w, s, e, n});
}

// The smallest definition index wins at each level from the named one up.
void add_requirement(int (&levels)[dsf_density_levels], const char* value)
{
  int level, index;
  if (std::sscanf(value, "%d/%d", &level, &index) != 2 || level < 0 || level >= dsf_density_levels) return;
  // With "3/12" and then "5/4", levels 3 and 4 hold 12 and the levels from 5 up hold 4.
  for (int l = level; l < dsf_density_levels; ++l)
    if (levels[l] == -1 || levels[l] > index) levels[l] = index;
}

// Every position of the tile is a fraction of its bounds, so a bound that
// is no finite number is left as it was.
void set_bound(const DSF_LoadState& s, double& bound, const char* key, const char* value)
{
  const double v = std::atof(value);
  if (std::isfinite(v)) {
    bound = v;
    return;
  }
  DSF_NonFatalError(s.file_path, "The tile bound %s of %s is not a finite number and is ignored.\n", key, value);
}

}  // namespace

void DSF_AcceptProperty(const char* key, const char* value, void* ref)
{
  auto* s = static_cast<DSF_LoadState*>(ref);
  // Taking the properties in a second pass would append every zone again.
  if (s->pass != 0) return;
  struct zone_key {
    const char* key;
    std::vector<float> DSF_LoadState::*list;
  };
  static const zone_key zones[] = {
      {"sim/exclude_obj", &DSF_LoadState::exclude_obj}, {"sim/exclude_fac", &DSF_LoadState::exclude_fac},
      {"sim/exclude_for", &DSF_LoadState::exclude_for}, {"sim/exclude_bch", &DSF_LoadState::exclude_bch},
      {"sim/exclude_net", &DSF_LoadState::exclude_net}, {"sim/exclude_lin", &DSF_LoadState::exclude_lin},
      {"sim/exclude_pol", &DSF_LoadState::exclude_pol}, {"sim/exclude_str", &DSF_LoadState::exclude_str},
  };
  auto is = [key](const char* k) { return std::strcmp(key, k) == 0; };

  if (is("sim/lod_mesh")) s->lod_mesh = std::atoi(value);
  if (is("sim/east")) set_bound(*s, s->east, key, value);
  if (is("sim/west")) set_bound(*s, s->west, key, value);
  if (is("sim/south")) set_bound(*s, s->south, key, value);
  if (is("sim/north")) set_bound(*s, s->north, key, value);
  for (const zone_key& z : zones)
    if (is(z.key)) add_zone(s->*z.list, value);
  // This is only ever switched on: a value of 0 leaves an earlier setting alone.
  if (is("tessaly/internal_revision") && std::strcmp(value, "0") != 0) s->internal_revision = true;
  if (is("sim/overlay")) s->overlay = std::atoi(value);
  if (is("sim/require_object")) add_requirement(s->require_object, value);
  if (is("sim/require_agpoint")) add_requirement(s->require_agpoint, value);
  if (is("sim/require_facade")) add_requirement(s->require_facade, value);
}

std::uint32_t DSF_tile_fraction(double f)
{
  // A NaN (a span of nothing gives 0 / 0) counts as below.
  if (!(f >= 0.0)) return 0;
  if (f > 1.0) return 0xFFFFFFFFu;
  // A double holds the 32-bit range exactly, so 1.0 gives 4294967295 without overflow and 0.5
  // gives 2147483647.
  return static_cast<std::uint32_t>(f * 4294967295.0);
}

void convert_exclude(const REN_degree* tile, const std::vector<float>& zones, std::vector<std::uint32_t>& out)
{
  out.clear();
  out.reserve(zones.size());
  const double w = tile->lon, s = tile->lat;
  // Longitude and latitude alternate, so stepping by two keeps the west, south, east, north order.
  // In a tile at longitude 10, a west of 10.25 becomes 1073741823 and an east of 12 is cut to
  // 4294967295.
  for (std::size_t i = 0; i + 1 < zones.size(); i += 2) {
    out.push_back(DSF_tile_fraction((zones[i] - w) / ((w + 1.0) - w)));
    out.push_back(DSF_tile_fraction((zones[i + 1] - s) / ((s + 1.0) - s)));
  }
}

bool DSF_in_exclusion(const std::vector<float>& zones, double lon, double lat)
{
  // A zone whose west exceeds its east matches nothing.
  for (std::size_t i = 0; i + 3 < zones.size(); i += 4)
    if (zones[i] <= lon && lon <= zones[i + 2] && zones[i + 1] <= lat && lat <= zones[i + 3]) return true;
  return false;
}
