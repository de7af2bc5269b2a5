// Computer-flown flights: a destination airport within the aircraft's
// range, an IFR routing of VORs and fixes towards it, and a gate.
#include <cmath>
#include <cstdlib>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_utils.h"
#include "atc/atc_voice.h"
#include "files/nav_data.h"
#include "files/resource_lookup.h"
#include "files/nav_hash.h"
#include "utl/random_int.h"

namespace {

// Plans a flight in stages: choose a destination by range and size, string waypoints towards it
// one leg at a time, then pick a gate and a pilot voice at random. The VOR and fix searches share
// one template and differ in their distance window and in how they list candidates. Records come
// back as pointers into the global tables, so they hold only while those vectors are not resized.
// Distances are nautical miles, and -1 means nothing was found, in which case the output pointer
// is left alone.
constexpr float nm_per_mtr = 0.00053995679f;
constexpr float rand_unit = 4.656613e-10f;  // one over the generator's 31-bit span
constexpr float deg_to_rad = 0.017453294f;
constexpr float routing_leg_nm = 100.0f;
constexpr float max_search_nm = 3200.0f;
constexpr float min_leg_nm = 10.0f;
constexpr int max_hard_surface = surf_concrete;

bool long_haul(std::int32_t ops) { return ops == atc_ops_heavy || ops == atc_ops_jets; }

int sign(float a, float b) { return a > b ? 1 : a < b ? -1 : 0; }
// Compares instead of subtracting, because the difference of two unsigned sizes would wrap when it
// went below zero.
int sign(std::size_t a, std::size_t b) { return a > b ? 1 : a < b ? -1 : 0; }

int edge_lights(const vec_apt_struct& apt)
{
  // Reads the first runway, so the airport must have one; suitable has checked that before any
  // scoring.
  return static_cast<int>((apt.runways.front().common_flags >> lgt_edge_offset) & lgt_edge_mask);
}

// In favour of c against the current choice b.
int score(std::int32_t ops, const vec_apt_struct& c, const vec_apt_struct& b)
{
  const float lc = c.get_longest_rwy_mtrs(), lb = b.get_longest_rwy_mtrs();
  const int runways = sign(c.runways.size(), b.runways.size());
  // Heavies and jets favour size: a longer runway, more runways and more starts count one point
  // each, for or against.
  if (long_haul(ops)) return sign(lc, lb) + runways + sign(c.starts.size(), b.starts.size());
  // Other aircraft favour small fields, so a shorter longest runway is worth two points. With
  // fewer runways as well, the candidate still scores 2 - 1 = 1.
  int s = -2 * sign(lc, lb) + runways;
  const int ec = edge_lights(c), eb = edge_lights(b);
  // Gains a point when only the candidate has edge_runway lights. Any other difference costs one,
  // even between two other kinds of lights.
  if (ec == edge_runway && eb != edge_runway)
    s += 1;
  else if (ec != eb && ec != edge_runway)
    s -= 1;
  if (c.beacon_type == beacon_airport && b.beacon_type == beacon_none)
    s += 1;
  else if (c.beacon_type == beacon_none && b.beacon_type == beacon_airport)
    s -= 1;
  return s;
}

bool suitable(const ATCAircraft& a, const vec_apt_struct& apt)
{
  // The test for runways must stay ahead of the calls to front(), which need at least one.
  return apt.apt_type == 1 && !apt.runways.empty() &&
         a.GetPerformanceSpec(ATCPerf_RunwayLength) <= apt.get_longest_rwy_mtrs() &&
         apt.runways.front().surface() <= max_hard_surface &&
         (apt.beacon_type == beacon_none || apt.beacon_type == beacon_airport) && apt.has_atc_twr();
}

float wrap180(float a)
{
  while (a < -180.0f) a += 360.0f;
  while (a > 180.0f) a -= 360.0f;
  return a;
}

// The next waypoint of a routing among the records the bucket lists give,
// widening the search by doubling (the shared walk of the fix and VOR
// searches). Returns the chosen record's off-course distance, or -1.
template <class Rec, class List>
float closest_on_course(std::vector<Rec>& table, const Point2& from, const Point2& to, float leg, float lo, float hi,
                        List list, Rec** out)
{
  // The straight course and distance to the destination, the yardstick for every candidate below.
  float c0 = 0.0f, d0 = 0.0f;
  ATCUtilsGreatCircleLeg(from, to, &d0, &c0);
  float result = -1.0f;
  // A 100 nm leg searches 200, 400, 800 and 1600 nm and stops before 3200. The radius grows only
  // when no candidate was accepted.
  for (float r = 2.0f * leg; r < max_search_nm; r *= 2.0f) {
    std::vector<int> found;
    list(from, r, found);
    Rec* choice = nullptr;
    float choice_d1 = 0.0f, choice_d2 = 0.0f;
    for (int i : found) {
      Rec& rec = table[static_cast<std::size_t>(i)];
      const Point2 p{rec.lon, rec.lat};
      float c1 = 0.0f, d1 = 0.0f, d2 = 0.0f;
      ATCUtilsGreatCircleLeg(from, p, &d1, &c1);
      ATCUtilsGreatCircleLeg(p, to, &d2, nullptr);
      const float delta = wrap180(c0 - c1);
      // Drops points abeam or behind, points within 10 nm, which include the present position, and
      // points no nearer the destination. The last test makes each leg gain ground, so a routing
      // built from these results must end.
      if (std::fabs(delta) >= 90.0f || d1 < min_leg_nm || d2 >= d0) continue;
      const bool in_window = lo * leg <= d1 && d1 <= hi * leg;
      // The first candidate is always taken. After that, one inside the window must be nearer the
      // destination than the choice, and one outside it must have a length closer to the wanted
      // leg.
      const bool take = choice == nullptr || (in_window && d2 < choice_d2) ||
                        (!in_window && std::fabs(leg - d1) < std::fabs(leg - choice_d1));
      if (!take) continue;
      choice = &rec;
      choice_d1 = d1;
      choice_d2 = d2;
      // Sideways distance from the direct course: 100 nm flown 30 degrees off gives 50.
      result = d1 * std::sin(std::fabs(delta) * deg_to_rad);
    }
    if (choice != nullptr) {
      *out = choice;
      return result;
    }
  }
  return result;
}

}  // namespace

bool ATCUtilsIsAirportSuitable(const ATCAircraft& a, int apt)
{
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return false;
  return suitable(a, vec_apt[static_cast<std::size_t>(apt)]);
}

float ATCUtilsChooseAirport(const ATCAircraft& a, const Point2& origin, vec_apt_struct** out)
{
  const float range = a.GetPerformanceSpec(ATCPerf_Range) * nm_per_mtr;
  // Uses 90 to 100 percent of the range, so repeated flights vary in length.
  const float trip = range * (0.9f + 0.1f * static_cast<float>(std::rand()) * rand_unit);
  const bool far = long_haul(a.GetOperationsType());
  const float want = (far ? 0.8f : 0.5f) * trip;
  // For a 900 nm trip a jet wants 720 nm and accepts from 504; a smaller aircraft wants 450 and
  // accepts from 67.5.
  const float lo = (1.0f - (far ? 0.3f : 0.85f)) * want;
  auto in_window = [&](float d) { return lo <= d && d <= want; };

  vec_apt_struct* best = nullptr;
  float best_d = 0.0f;
  for (vec_apt_struct& apt : vec_apt) {
    if (!suitable(a, apt)) continue;
    const Point2 p = ATCUtilsAptRefPoint(apt);
    // Keeps the departure airport from being its own destination; this relies on origin being
    // exactly its reference point.
    if (p == origin) continue;
    float d = 0.0f;
    ATCUtilsGreatCircleLeg(origin, p, &d, nullptr);
    bool take = best == nullptr;
    if (!take) {
      const bool c_in = in_window(d), b_in = in_window(best_d);
      // An airport inside the window always replaces one outside it, and never the other way
      // round.
      if (c_in && !b_in) {
        take = true;
      } else if (c_in && b_in) {
        // Only a draw of 0 lets a later airport challenge the choice, so the result varies between
        // flights instead of always being the best scorer.
        if (int_rand(0, 10) == 0) {
          const int s = score(a.GetOperationsType(), apt, *best);
          take = s > 0 || (s == 0 && int_rand(0, 1) == 1);
        }
      } else if (!c_in && !b_in) {
        // With both outside the window, the one nearer the wanted distance wins, and a tie goes to
        // the later one.
        take = std::fabs(d - want) <= std::fabs(best_d - want);
      }
    }
    if (take) {
      best = &apt;
      best_d = d;
    }
  }
  if (best == nullptr) return -1.0f;
  *out = best;
  return best_d;
}

float ATCUtilsFindClosestFix(const Point2& from, const Point2& to, float leg, vec_fix_struct** out)
{
  // Fixes count as in the window at 0.4 to 1.0 of the leg, 40 to 100 nm for a 100 nm leg; VORs use
  // 70 to 130.
  return closest_on_course(
      vec_fix, from, to, leg, 0.4f, 1.0f,
      [](const Point2& p, float r, std::vector<int>& found) { get_fixs_in_geo_range(p.y, p.x, r, found); }, out);
}

float ATCUtilsFindClosestVor(const Point2& from, const Point2& to, float leg, vec_nav_struct** out)
{
  return closest_on_course(
      vec_nav, from, to, leg, 0.7f, 1.3f,
      [](const Point2& p, float r, std::vector<int>& found) {
        std::vector<int> all;
        get_navs_in_geo_range(p.y, p.x, r, all);
        // Filtered before the shared search sees the list, so navaids of other types cannot be
        // chosen or stop the search from widening.
        for (int i : all)
          if (vec_nav[static_cast<std::size_t>(i)].type == nav_type_vor) found.push_back(i);
      },
      out);
}

// Adds points until the destination is within 100 nm. The text holds idents each followed by a
// space, without the origin or destination, and matches points one for one.
int ATCUtilsChooseRouting(const ATCAircraft&, const Point2& from, const Point2& to, std::string& text,
                          std::vector<Point2>& points)
{
  text.clear();
  points.clear();
  Point2 here = from;
  for (;;) {
    float d = 0.0f;
    ATCUtilsGreatCircleLeg(here, to, &d, nullptr);
    if (d <= routing_leg_nm) break;
    vec_nav_struct* vor = nullptr;
    vec_fix_struct* fix = nullptr;
    const float v = ATCUtilsFindClosestVor(here, to, routing_leg_nm, &vor);
    const float x = ATCUtilsFindClosestFix(here, to, routing_leg_nm, &fix);
    Point2 next;
    // A VOR is preferred unless it lies 100 nm or more off course and a fix lies closer in: 120
    // against 30 takes the fix, 60 against 5 keeps the VOR. The test for -1 is needed because a
    // missing fix would otherwise count as less than v.
    if (v >= routing_leg_nm && x < v && x != -1.0f) {
      text += std::string(fix->id) + " ";
      next = {fix->lon, fix->lat};
    } else if (v != -1.0f) {
      text += std::string(vor->id) + " ";
      next = {vor->lon, vor->lat};
    } else if (x != -1.0f) {
      text += std::string(fix->id) + " ";
      next = {fix->lon, fix->lat};
    } else {
      // With neither found, the routing ends early and keeps the points gathered so far.
      break;
    }
    points.push_back(next);
    here = next;
  }
  return 1;
}

bool ATCUtilsGetRandGate(int apt, vec_sta_struct** out)
{
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return false;
  std::vector<vec_sta_struct>& starts = vec_apt[static_cast<std::size_t>(apt)].starts;
  // Must come before the draw, whose upper bound would be -1 for an empty list.
  if (starts.empty()) return false;
  *out = &starts[static_cast<std::size_t>(int_rand(0, static_cast<int>(starts.size()) - 1))];
  return true;
}

// When the library offers no voice, the aircraft's voice stays as it was.
void ATCUtilsInitVoice(ATCAircraft& aircraft)
{
  const Point2 at = aircraft.GetGeoPos2D();
  std::vector<std::string> voices;
  if (!DSF_LookupLibraryResourceMultiple(static_cast<int>(at.x), static_cast<int>(at.y),
                                         "lib/atc/voices/pilots/default.voc", voices) ||
      voices.empty())
    return;
  const std::string& pick = voices[static_cast<std::size_t>(int_rand(0, static_cast<int>(voices.size()) - 1))];
  ATC_parse_voice(pick, aircraft.voice);
}
