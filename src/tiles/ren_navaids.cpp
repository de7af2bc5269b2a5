/*
 * Places a fixed library object for each drawable navaid inside the tile. add_navaid_objects scans
 * the navigation table, navaid_object_path turns a record's type into an object path, and the
 * library supplies the objects for it. Their pointers go to object_defs, and a placement naming
 * that range goes into one of 16 cells. A record without a path or object is skipped and the scan
 * goes on.
 */
#include "tiles/ren_navaids.h"

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "files/nav_data.h"
#include "files/scenery_errors.h"
#include "obj/obj_library_region.h"
#include "tiles/ren_degree.h"

namespace {

// The largest 32-bit value, which a double holds exactly; a float would round it up to 2^32, and a
// fraction of 1 would no longer fit.
constexpr double frac_scale = 4294967295.0;
constexpr int navaid_cells_per_side = 4;
// Load flag handed to the object library for every regional lookup.
constexpr int navaid_region_flags = 16;

// Maps the degree from lo to lo + 1 onto the full 32-bit range, clamping outside it: 47.5 with lo
// 47 gives 2147483647.
std::uint32_t tile_fraction(float v, std::int32_t lo)
{
  const double f = (static_cast<double>(v) - lo) / ((lo + 1.0) - lo);
  if (f < 0.0) return 0;
  if (f > 1.0) return 4294967295u;
  return static_cast<std::uint32_t>(f * frac_scale);
}

int cell(double f)
{
  const int c = static_cast<int>(navaid_cells_per_side * f);
  // A share of 0.6 gives cell 2; a share of exactly 1 would give 4 and is pulled back to 3.
  return c < 0 ? 0 : (c > navaid_cells_per_side - 1 ? navaid_cells_per_side - 1 : c);
}

// One report per process and kind of problem: the navigation data is one
// table, so a bad record would otherwise repeat for every tile it lies in.
void report_once(std::atomic<bool>& said, const std::string& what)
{
  // exchange sets the flag and returns its old value in one step, so concurrent callers still
  // produce one report.
  if (!said.exchange(true)) DSF_NonFatalError("navigation data", "%s", what.c_str());
}

std::atomic<bool> unknown_type_reported{false};
std::atomic<bool> missing_object_reported{false};

}  // namespace

const char* navaid_object_path(std::int32_t type, int k, bool& uses_heading)
{
  uses_heading = false;
  switch (type) {
    case nav_type_ndb: {
      static const char* const ndb[] = {"lib/airport/NAVAIDS/NDB_1.obj", "lib/airport/NAVAIDS/NDB_2.obj",
                                        "lib/airport/NAVAIDS/NDB_3.obj"};
      // The table index picks the variant, so a record keeps its look while its index stays the
      // same; index 7 gives NDB_2.
      return ndb[k % 3];
    }
    case nav_type_vor:
      return "lib/airport/NAVAIDS/VOR.obj";
    case nav_type_ils_loc:
    case nav_type_loc:
      uses_heading = true;
      return "lib/airport/NAVAIDS/ILS.obj";
    case nav_type_gs:
      uses_heading = true;
      return "lib/airport/NAVAIDS/glideslope.obj";
    case nav_type_outer_marker:
    case nav_type_dme_paired:
    case nav_type_dme_alone:
      return "lib/airport/NAVAIDS/Marker1.obj";
    case nav_type_middle_marker:
    case nav_type_inner_marker:
      return "lib/airport/NAVAIDS/Marker2.obj";
    default:
      return nullptr;
  }
}

void REN_degree::add_navaid_objects()
{
  // The ship records at the head of the table move with their ships and
  // get no fixed object.
  for (std::size_t k = ship_nav_count; k < vec_nav.size(); ++k) {
    const vec_nav_struct& nav = vec_nav[k];
    const float south = static_cast<float>(lat), north = static_cast<float>(lat + 1);
    const float west = static_cast<float>(lon), east = static_cast<float>(lon + 1);
    if (!(nav.lat > south && nav.lat < north && nav.lon > west && nav.lon < east)) continue;
    // Skipped before the path lookup, which would return null and have it reported as an unknown
    // type.
    if (nav.type == nav_type_deleted) continue;

    bool uses_heading = false;
    const char* path = navaid_object_path(nav.type, static_cast<int>(k), uses_heading);
    if (path == nullptr) {
      report_once(unknown_type_reported, "A navaid of type " + std::to_string(nav.type) + " (" + nav.id +
                                             ") has no object; navaids of unknown types are not drawn.");
      continue;
    }
    std::vector<obj_mod_struct*> objs;
    build_obs_lib_region(lon, lat, path, objs, navaid_region_flags);
    if (objs.empty()) {
      report_once(missing_object_reported,
                  std::string("Unable to load object ") + path + "; navaids are drawn without it.");
      continue;
    }

    object_placement p{};
    p.heading = uses_heading ? nav.hdg : 0.0f;
    p.fixed_y = object_on_ground;
    p.lat_frac = tile_fraction(nav.lat, lat);
    p.lon_frac = tile_fraction(nav.lon, lon);
    accum_cus_objs(objs);
    // The placement refers to its objects as a half-open range: with 12 entries present and 2
    // added, def_first is 12 and def_end 14.
    p.def_first = static_cast<std::uint16_t>(object_defs.size());
    object_defs.insert(object_defs.end(), objs.begin(), objs.end());
    p.def_end = static_cast<std::uint16_t>(object_defs.size());

    const double x_share = (static_cast<double>(nav.lon) - lon) / ((lon + 1.0) - lon);
    // z grows southwards, so this share is 0 at the north edge, opposite to lat_frac: latitude
    // 47.75 in tile 47 gives 0.25, row 1.
    const double z_share = (static_cast<double>(nav.lat) - (lat + 1.0)) / (lat - (lat + 1.0));
    object_cells[navaid_cells_per_side * cell(x_share) + cell(z_share)].push_back(p);
  }
}
