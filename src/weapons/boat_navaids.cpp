// The localizer, glide slope, DME and VOR that travel with the carrier and
// the frigate: navaid records 0 to 3 and 4 to 7.
#include <cmath>

#include "fm/flt.h"
#include "files/nav_data.h"
#include "utl/geoid.h"
#include "weapons/boat.h"

namespace {

constexpr float deg = 0.017453293f;
constexpr float carrier_deck_y = 20.2247f, frigate_deck_y = 7.0607f;
constexpr float carrier_aft_m = 117.0f, carrier_left_m = 5.0f;  // the landing point on the angled deck
constexpr float frigate_aft_m = 48.3f;
constexpr float landing_course_offset = -8.0f;  // the angled deck's centre line
constexpr float ship_glide_deg = 4.0f;
constexpr float parked_lat = 90.0f;

// Writes one position to four consecutive records. The first two also get the course and glide
// angle; the other two get heading 0 and keep their gs_angle.
void place(int first, float x, float y, float z, float course)
{
  double lon = 0.0, lat = 0.0, ele = 0.0;
  geoid.xyz_to_lle(x, y, z, lon, lat, ele);
  for (int k = 0; k < 4; ++k) {
    vec_nav_struct& n = vec_nav[static_cast<std::size_t>(first + k)];
    n.lat = static_cast<float>(lat);
    n.lon = static_cast<float>(lon);
    n.elev_mtr = static_cast<float>(ele);
    n.hdg = k < 2 ? course : 0.0f;
    if (k < 2) n.gs_angle = ship_glide_deg;
  }
}

}  // namespace

void boat_class::boat_move_navaids()
{
  // Both place calls together write records 0 to 7, so a shorter table is left untouched.
  if (vec_nav.size() < static_cast<std::size_t>(ship_nav_count)) return;
  const boat_class& c = boat[boat_carrier];
  const float s0 = std::sin(c.psi * deg), c0 = std::cos(c.psi * deg);
  // Aft and left offsets are turned by heading only; pitch and roll are left out. At heading 90
  // the point lies 117 m west and 5 m north of the carrier.
  const float L[3] = {c.x - carrier_left_m * c0 - carrier_aft_m * s0, c.y + carrier_deck_y,
                      c.z + carrier_aft_m * c0 - carrier_left_m * s0};
  // A heading of 5 gives -3, wrapped to 357.
  float course = c.psi + landing_course_offset;
  while (course < 0.0f) course += 360.0f;
  while (course > 360.0f) course -= 360.0f;
  place(0, L[0], L[1], L[2], course);
  const boat_class& f = boat[boat_frigate];
  place(4, f.x - frigate_aft_m * std::sin(f.psi * deg), f.y + frigate_deck_y, f.z + frigate_aft_m * std::cos(f.psi * deg),
        f.psi);
  // Uses the landing point just computed, so the vector matches the navaids; with no aircraft the
  // last vector remains.
  if (!flt.empty()) {
    lso_vec[0] = static_cast<float>(flt[0].local_x) - L[0];
    lso_vec[1] = static_cast<float>(flt[0].local_y) - L[1];
    lso_vec[2] = static_cast<float>(flt[0].local_z) - L[2];
  }
}

// Changes latitude alone, which boat_move_navaids writes again when it next runs. A short table is
// parked as far as it goes.
void boat_park_navaids()
{
  for (std::size_t k = 0; k < vec_nav.size() && k < static_cast<std::size_t>(ship_nav_count); ++k)
    vec_nav[k].lat = parked_lat;
}
