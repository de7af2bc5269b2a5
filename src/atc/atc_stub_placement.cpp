// Stub traffic put into the world: at an airport's start location, on
// final to a runway, or at a free position; and the debug commands that
// load the test airport with it.
#include <cmath>
#include <cstring>
#include <string>

#include "apt/apt_tables.h"
#include "atc/atc_controller_link.h"
#include "atc/atc_stub_aircraft.h"
#include "atc/atc_utils.h"
#include "fm/flt.h"
#include "utl/debug_log.h"
#include "utl/remote_cmd.h"
#include "world/yter.h"

namespace {

constexpr const char* test_airport = "KBOS";
constexpr const char* test_landing_end = "22L";
constexpr float kts_to_ms = 0.5144445f;

float terrain_y(double x, double z) { return yter.ret_ter_y_hs(x, z, yter_checker_general); }

Point3 local_at(double lon, double lat, double ele) { return ATCGeomLonLatEleToXYZPt(Point3{lon, lat, ele}); }

// The test airport, or null after a log line: a stub is never left
// parked at the frame origin for want of it.
vec_apt_struct* find_test_airport()
{
  vec_apt_struct* apt = nullptr;
  if (ATCUtilsGetAptByIcao(test_airport, &apt) < 0 || apt == nullptr) {
    zarvex_log_write(zarvex_log_warning, "ATC", "Stub traffic: the test airport %s is not in the airport data",
                     test_airport);
    return nullptr;
  }
  return apt;
}

// These objects are built during static initialisation, and each pairs a command text with a
// function that takes no arguments.
UTL_remote_cmd kill_kill_kill("Shut off non-AI", kill_oz);
UTL_remote_cmd add_ai("Add AI Plane", make_debug_zav);
UTL_remote_cmd add_ai10("Add 10 AI Planes", make_debug_zav10);
UTL_remote_cmd add_ai_land("Add AI Plane - Land", make_debug_zav_land);

}  // namespace

void ATC_stub_aircraft::placed_as(int n)
{
  // The number has to be set first, because GetOperationsType derives the type from it, and the
  // type picks the name prefix.
  stubNumber = n;
  pathPoints.clear();
  const char* kind = nullptr;
  switch (GetOperationsType()) {
    case atc_ops_heavy: kind = "Heavy: "; break;
    case atc_ops_jets: kind = "Jet: "; break;
    case atc_ops_turboprops: kind = "Turbo: "; break;
    case atc_ops_props: kind = "Prop: "; break;
    default: break;
  }
  if (kind != nullptr) name = kind + std::to_string(n);
}

// a and i index the tables without a check, so the caller must pass valid ones.
void ATC_stub_aircraft::init_at_ramp(int a, int i, int n)
{
  placed_as(n);
  const vec_sta_struct& start = vec_apt[static_cast<std::size_t>(a)].starts[static_cast<std::size_t>(i)];
  // Elevation 0 serves only to find x and z; the height then comes from the terrain.
  pos = local_at(start.lon, start.lat, 0.0);
  pos.y = terrain_y(pos.x, pos.z);
  // This status together with autoRequests starts auto_requests at its first step, filing the
  // plan.
  status = atc_status_no_plan;
  autoRequests = true;
}

void ATC_stub_aircraft::init_on_final(const ATCRunwayEnd& runway, float dist_nm, int alt_ft, int speed_kts, int n)
{
  placed_as(n);
  // Members start out as on the ground, and land_step would go straight into the rollout if this
  // stayed true.
  onGround = false;
  const vec_rwy_struct& r = *runway.first;
  Point3 t = runway.second ? local_at(r.end2_lon, r.end2_lat, 0.0) : local_at(r.end1_lon, r.end1_lat, 0.0);
  t.y = terrain_y(t.x, t.z);
  // The opposite end of the runway; the unit vector from t to f is the landing direction. If both
  // ends coincide it stays zero, and the stub is placed over the threshold without speed.
  const Point3 f = runway.second ? local_at(r.end1_lon, r.end1_lat, 0.0) : local_at(r.end2_lon, r.end2_lat, 0.0);
  double dx = f.x - t.x, dz = f.z - t.z;
  const double len = std::hypot(dx, dz);
  if (len > 0.0) {
    dx /= len;
    dz /= len;
  }
  // Negative, so it leads back from the threshold against the landing direction: 3 nm gives -5,556
  // m.
  const float back = dist_nm * -1852.0f;
  pos = {static_cast<float>(t.x + dx * back), static_cast<float>(alt_ft * 0.3048f + t.y),
         static_cast<float>(t.z + dz * back)};
  // Level flight; 180 kt gives 92.6 m/s. Land has to be called before the next frame step, because
  // the mode none sets vel to zero, while land_step takes its direction and speed from here.
  vel = {dx * speed_kts * kts_to_ms, 0.0, dz * speed_kts * kts_to_ms};

  route.StartEdit();
  route.Clear();
  route.InsertBack({ATCGeomXZToLonLat(Point2{t.x, -t.z}), ATCGeomXZToLonLat(Point2{pos.x, -pos.z})});
  // The segment is marked as a landing on this runway while the route is still open for editing,
  // before FinishEdit.
  if (ATCFlightSegment* s = GetCurrentSegment()) {
    s->type = ATCSeg_Runway;
    s->rwy_subtype = ATCRwy_Landing;
    s->runway = runway;
  }
  route.FinishEdit(*this);
}

void ATC_stub_aircraft::init_at_loc(double lon, double lat, int ele, int speed_kts, int hdg, int n)
{
  placed_as(n);
  onGround = false;
  const Point3 p = local_at(lon, lat, ele);
  pos = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
  const double h = hdg * 0.017453294;
  // Same convention as GetHeading: heading 0 runs along -z and 90 along +x. As on final, a flying
  // mode must be set before the next step or this velocity is lost.
  vel = {std::sin(h) * speed_kts * kts_to_ms, 0.0, -std::cos(h) * speed_kts * kts_to_ms};
}

void kill_oz()
{
  if (!flt.empty()) flt[0].override_planepath = 1;
}

void make_debug_zav()
{
  kill_oz();
  vec_apt_struct* apt = find_test_airport();
  if (apt == nullptr) return;
  const auto c = static_cast<std::uint32_t>(apt->starts.size());
  // With fewer than two starts the modulo below would divide by zero or wrap around.
  if (c < 2) return;
  auto* stub = new ATC_stub_aircraft;  // lives in all_dem_aircraft
  const int n = gStubCount++;
  // Successive stubs get successive places. With 5 starts, numbers 0 to 4 go to places 1, 2, 3, 0
  // and 1, so the last start is not used and places repeat after c - 1 stubs. The airport index is
  // a pointer difference, so apt must point into vec_apt.
  stub->init_at_ramp(static_cast<int>(apt - vec_apt.data()), static_cast<int>((static_cast<std::uint32_t>(n) + 1u) % (c - 1u)), n);
}

void make_debug_zav10()
{
  kill_oz();
  // Ten stubs stand on ten different places only if the airport has at least 11 starts.
  for (int i = 0; i < 10; ++i) make_debug_zav();
}

void make_debug_zav_land()
{
  kill_oz();
  vec_apt_struct* apt = find_test_airport();
  if (apt == nullptr) return;
  ATCRunwayEnd end{nullptr, false};
  for (vec_rwy_struct& r : apt->runways) {
    if (std::strcmp(r.end1_id, test_landing_end) == 0) {
      // Keeps a pointer into apt->runways, which the stub goes on using in each landing step, so
      // that array must not move while the stub lives.
      end = {&r, false};
      break;
    }
    if (std::strcmp(r.end2_id, test_landing_end) == 0) {
      end = {&r, true};
      break;
    }
  }
  ATCController* tower = gATCControllerLink != nullptr
                             ? gATCControllerLink->FindControllerForFacility(test_airport, atc_link_role_tower)
                             : nullptr;
  // Checked before the stub is created, so none is left on final without a runway or a controller.
  // A tower that was found also proves that the link used below is not null.
  if (end.first == nullptr || tower == nullptr) {
    zarvex_log_write(zarvex_log_warning, "ATC", "Stub traffic: no runway %s or no tower at %s", test_landing_end,
                     test_airport);
    return;
  }
  auto* stub = new ATC_stub_aircraft;
  const int n = gStubCount++;
  // 1,000 ft at 3 nm is a slope of 304.8 / 5,556, about 3.1 degrees.
  stub->init_on_final(end, 3.0f, 1000, 180, n);
  gATCControllerLink->AcceptOwnership(tower, stub);
  stub->Land(apt, end, atc_full_stop);
  gATCControllerLink->InsertAircraftIntoActiveQueue(tower, stub);
}
