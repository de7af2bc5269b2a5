/*
 * Turns controller calls into flying and plays the pilot's side of the radio for computer-flown
 * slots. Clearances are logged and passed to the slot's natc, or just change status or radio
 * settings. update_all_AI runs do_work_per_frame for each aircraft in the shared set, and there
 * status decides which request comes next, so a clearance that sets status is what triggers the
 * following step. Aircraft join that set in the constructor and leave it in the destructor.
 */
#include "atc/atc_ai_aircraft.h"

#include <cmath>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_controller_link.h"
#include "atc/atc_file_flight_plan.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_utils.h"
#include "fm/flt.h"
#include "placement/reset_flt.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"

namespace {

int apt_index(const vec_apt_struct* apt)
{
  // Null or a pointer outside vec_apt gives -1; the range is tested first because subtracting
  // pointers is only defined within one array.
  if (apt == nullptr || vec_apt.empty() || apt < vec_apt.data() || apt >= vec_apt.data() + vec_apt.size()) return -1;
  return static_cast<int>(apt - vec_apt.data());
}

// Placing traffic must not move the user's own placement record, which
// restarts and crash resets read; slot 0 is the user's aircraft and keeps
// the usual placement.
template <class Place>
void place_slot(int slot, Place&& place)
{
  if (slot == 0) {
    place();
    return;
  }
  // The whole record is copied and put back, so whatever place() writes to reset_flt for a traffic
  // slot lasts only for the call.
  const reset_flt_class users = reset_flt;
  place();
  reset_flt = users;
}

}  // namespace

// Never destroyed: the spawner, a global, deletes its aircraft at exit
// after function statics are gone.
std::set<ATCAiAircraft*>& ATCAiAircraft::all_ai()
{
  static std::set<ATCAiAircraft*>& set = *new std::set<ATCAiAircraft*>;
  return set;
}

ATCAiAircraft::ATCAiAircraft(int slot_) : ATCSlotAircraft(slot_)
{
  status = atc_status_no_plan;
  all_ai().insert(this);
  if (slot == 0) stg.ai_flies_aircraft = 1;
}

ATCAiAircraft::~ATCAiAircraft()
{
  all_ai().erase(this);
  // The link is told while the object is still whole; ATCAircraft's destructor tells it once more.
  if (gATCControllerLink != nullptr) gATCControllerLink->ForgetAircraft(this);
  if (slot == 0) stg.ai_flies_aircraft = 0;
}

void ATCAiAircraft::update_all_AI()
{
  // A pilot's request may end another aircraft's life only through the
  // spawner, which runs before this; the set is stable while walked.
  for (ATCAiAircraft* a : all_ai()) a->do_work_per_frame();
}

natc_class& ATCAiAircraft::follower() const { return slot_flt().natc; }

std::string ATCAiAircraft::GetLogName() const { return "p" + std::to_string(slot) + "(" + name + ")"; }

// Metres to nautical miles: 18520 m gives 10.
float ATCAiAircraft::GetLdgPtDist() const { return slot_veh().acf_autoland_dis_req_mtr * 0.0005399568f; }

// ---- commands

void ATCAiAircraft::Taxi(double* lons, double* lats, int count)
{
  for (int i = 0; i < count; ++i) ATCPrintAcfCmd("%s: Taxi to (%f,%f)\n", name.c_str(), lats[i], lons[i]);
  // The base call moves status on from a taxi request. The natc call after it takes latitudes
  // first, the reverse of this method's order.
  ATCAircraft::Taxi(lons, lats, count);
  follower().taxi_to_pts(lats, lons, count);
}

void ATCAiAircraft::FlyToPoints(double* lons, double* lats, int count)
{
  ATCPrintAcfCmd("%s: FlyToPoints\n", name.c_str());
  follower().fly_to_pts(lats, lons, count);
}

void ATCAiAircraft::Takeoff(const vec_apt_struct*, const Point3&, const ATCRunwayEnd& rwy)
{
  ATCPrintAcfCmd("%s: Takeoff: %s\n", name.c_str(), ATCRunwayEndName(rwy));
  if (rwy.first != nullptr) follower().cleared_takeoff(*rwy.first, rwy.second ? 1 : 0);
}

void ATCAiAircraft::Land(const vec_apt_struct* apt, const ATCRunwayEnd& rwy, ATCLandingType)
{
  ATCPrintAcfCmd("%s: Land: %s\n", name.c_str(), ATCRunwayEndName(rwy));
  // The landing kind is the aircraft's own landingType, and the runway end goes over as 1 or 0. An
  // airport not in vec_apt goes over as -1.
  if (rwy.first != nullptr) follower().land_now(apt_index(apt), *rwy.first, rwy.second ? 1 : 0, landingType);
}

void ATCAiAircraft::FlyHdg(int hdg, ATCTurnDir dir)
{
  ATCPrintAcfCmd("%s: Fly Heading: %d\n", name.c_str(), hdg);
  follower().fly_hdg(static_cast<float>(hdg), dir);
}

void ATCAiAircraft::SetAlt(int low, int high)
{
  // Heights arrive and are passed on in metres; only the log is in feet. Equal limits mean one
  // height to hold, sent as a band of zero width.
  if (low == high) {
    ATCPrintAcfCmd("%s: Maintain %d ft\n", name.c_str(), ATCFeetFromMtr(low));
    follower().set_alt(static_cast<float>(low), static_cast<float>(low));
  } else {
    ATCPrintAcfCmd("%s: Maintain altitude between %d and %d ft\n", name.c_str(), ATCFeetFromMtr(low),
                   ATCFeetFromMtr(high));
    follower().set_alt(static_cast<float>(low), static_cast<float>(high));
  }
}

void ATCAiAircraft::CrossAtAlt(double lon, double lat, int alt)
{
  ATCPrintAcfCmd("%s: Cross %f/%f at %d\n", name.c_str(), lat, lon, ATCFeetFromMtr(alt));
  follower().cross_at_alt(lat, lon, static_cast<float>(alt));
}

void ATCAiAircraft::SetAltThenCrossAtAlt(int low, int high, double lon, double lat, int cross_low, int cross_high)
{
  // One call carries both bands; the four branches below only choose the wording of the log, by
  // whether each band has any width.
  follower().set_alt_cross_alt(static_cast<float>(low), static_cast<float>(high), lat, lon,
                               static_cast<float>(cross_low), static_cast<float>(cross_high));
  const char* n = name.c_str();
  const int l = ATCFeetFromMtr(low), h = ATCFeetFromMtr(high);
  const int cl = ATCFeetFromMtr(cross_low), ch = ATCFeetFromMtr(cross_high);
  if (low != high && cross_low != cross_high)
    ATCPrintAcfCmd("%s: Maintain block %d through %d ft then cross %f/%f between %d and %d ft\n", n, l, h, lat, lon,
                   cl, ch);
  else if (low != high)
    ATCPrintAcfCmd("%s: Maintain block %d through %d ft then cross %f/%f at %d ft\n", n, l, h, lat, lon, cl);
  else if (cross_low != cross_high)
    ATCPrintAcfCmd("%s: Maintain %d ft then cross %f/%f between %d and %d ft\n", n, l, lat, lon, cl, ch);
  else
    ATCPrintAcfCmd("%s: Maintain %d ft then cross %f/%f at %d ft\n", n, l, lat, lon, cl);
}

void ATCAiAircraft::SetSpeed(int kts, bool a, bool b)
{
  ATCPrintAcfCmd("%s: Maintain %d kts%s\n", name.c_str(), kts, a && b ? " or less" : "");
  follower().set_speed(static_cast<float>(kts), a, b);
}

void ATCAiAircraft::SetMach(float mach, bool a, bool b)
{
  ATCPrintAcfCmd("%s: Maintain Mach %f %s\n", name.c_str(), mach, a && b ? " or less" : "");
  follower().set_mach(mach, a, b);
}

void ATCAiAircraft::SetSpeedBetween(int low, int high)
{
  ATCPrintAcfCmd("%s: Maintain speed between %d and %d kts\n", name.c_str(), low, high);
  follower().set_speed_between(static_cast<float>(low), static_cast<float>(high));
}

void ATCAiAircraft::ClearILSApproach(const vec_apt_struct* apt, const ATCRunwayEnd& rwy)
{
  ATCPrintAcfCmd("%s: Cleared ILS approach!\n", name.c_str());
  if (rwy.first != nullptr) follower().cleared_ils_app(apt_index(apt), *rwy.first, rwy.second ? 1 : 0);
}

void ATCAiAircraft::ClearVisApproach(const vec_apt_struct* apt, const ATCRunwayEnd& rwy)
{
  ATCPrintAcfCmd("%s: Cleared VIS approach!\n", name.c_str());
  if (rwy.first != nullptr) follower().cleared_vis_app(apt_index(apt), *rwy.first, rwy.second ? 1 : 0);
}

void ATCAiAircraft::ContactController(ATCController*, std::uint16_t freq)
{
  ATCPrintAcfCmd("%s: Contact controller on %d.%d\n", name.c_str(), freq / 100, freq % 100);
  flt_class& f = slot_flt();
  // The old frequency must be saved before it is overwritten. freq counts hundredths, so 12190
  // logs as 121.90.
  f.com_freq[2] = f.com_freq[0];
  f.com_freq[0] = freq;
}

void ATCAiAircraft::ClearedIFR()
{
  ATCPrintAcfCmd("%s: Cleared IFR\n", name.c_str());
  // do_work_per_frame answers this status by asking ground for taxi.
  status = atc_status_cleared_ifr;
}

void ATCAiAircraft::SetTxdrCode(std::uint16_t code)
{
  ATCPrintAcfCmd("%s: Squawk %d\n", name.c_str(), code);
  slot_flt().transponder_code = code;
}

void ATCAiAircraft::CallFieldInSight()
{
  ATCPrintAcfCmd("%s: Report Field in Sight\n", name.c_str());
  // Makes do_work_per_frame ask for the visual approach until a controller accepts.
  status = atc_status_field_in_sight;
}

void ATCAiAircraft::InitFlightEnroute(const Point3& p, float hdg, float speed)
{
  place_slot(slot, [&] { reset_flt.init_flt_p_latlonele(slot, p.y, p.x, p.z, hdg, speed, true); });
  // A new flight leaves the follower stopped, which in the air would mean
  // closed throttles: it holds the heading, height and speed it was placed
  // with until a controller says otherwise.
  natc_class& n = follower();
  n.natc_mode = natc_fly_hdg;
  // Metres per second to knots: a speed of 100 becomes about 194.
  n.target_kias = speed * 1.9438444f;
  status = atc_status_under_way;
}

void ATCAiAircraft::InitFlightAtGate(int apt, int start)
{
  slot_flt().transponder_code = atc_vfr_code;
  // Networked peers are told of the user's airport starts only.
  place_slot(slot, [&] { reset_flt.init_flt_p_apt(slot, start_ramp, apt, start, 0, true, slot == 0); });
  status = atc_status_no_plan;
}

void ATCAiAircraft::MissionComplete()
{
  ATCPrintAcfCmd("%s: Mission Complete!\n", name.c_str());
  const Point2 here = GetGeoPos2D();
  vec_apt_struct* dest = nullptr;
  ATCUtilsChooseAirport(*this, here, &dest);
  // Without a destination nothing is filed and status stays as it was.
  if (dest == nullptr) return;
  const Point2 there = ATCUtilsAptRefPoint(*dest);
  std::string text;
  std::vector<Point2> points;
  ATCUtilsChooseRouting(*this, here, there, text, points);
  float course = 0.0f, dist = 0.0f;
  // Distance and magnetic course serve just to pick the cruise height. The plan itself takes the
  // route as text; points is filled by the routing call but not used further.
  magv.find_dis_crs_mag(here.y, here.x, 0.0, there.y, there.x, 0.0, &course, &dist);
  const int cruise = ATCUtilsComputeCruiseAlt(*this, dist, static_cast<int>(course));
  ATCFileFlightPlan(this, atc_flight_ifr, ATCUtilsGetNearestAptIcao(*this), dest->icao, static_cast<float>(cruise),
                    text);
}

// ---- the pilot

void ATCAiAircraft::UpdateDistUntilLdg()
{
  // Looks from the current segment onward for the first runway segment of subtype 2 to 5 and
  // measures to its start: 10 nm becomes 18520 m. With none ahead, enroute_dis_m keeps its last
  // value.
  for (ATCFlightSegment* s = GetCurrentSegment(); s != nullptr; s = s->GetNextSeg()) {
    if (s->type != ATCSeg_Runway || s->rwy_subtype < 2 || s->rwy_subtype > 5) continue;
    follower().enroute_dis_m = GetDistToWpt(s->GetSrcPt()) * 1852.0f;
    return;
  }
}

void ATCAiAircraft::request_via(int role, ATCPilotRequest request)
{
  if (gATCControllerLink == nullptr) return;
  ATCController* ctl = gATCControllerLink->FindBestController(*this, role);
  // With no controller of that role about there is nothing to tune to, and
  // a request on the old frequency would find nobody: wait.
  if (ctl == nullptr) return;
  // This first Request, made with true, serves to learn who handles the matter: its answer is
  // ignored and only redirect is read. The radio must be tuned before the real request, because
  // make_request looks for a controller listening to this aircraft.
  ATCController* redirect = ctl;
  gATCControllerLink->Request(ctl, request, this, &redirect, true);
  if (redirect == nullptr) redirect = ctl;
  slot_flt().com_freq[0] = gATCControllerLink->GetFirstFreq(redirect);
  // A refused or blocked request leaves status alone, so the next frame tries again.
  if (request == atc_req_taxi_dep)
    RequestTaxiDep();
  else
    RequestIFRClearance();
}

void ATCAiAircraft::do_work_per_frame()
{
  UpdateDistUntilLdg();
  // A readback goes before anything else and ends the frame. A due check-in comes next and ends it
  // only if accepted; otherwise the request for the current status is still tried.
  if (ReadbackCmd()) return;
  if (checkin_due != 0.0f && CheckinWithATC()) return;
  switch (status) {
    case atc_status_cleared_ifr: request_via(atc_link_role_ground, atc_req_taxi_dep); break;
    case atc_status_field_in_sight: RequestVisAppClearance(); break;
    case atc_status_plan_filed: request_via(atc_link_role_delivery, atc_req_ifr_clearance); break;
    default: break;
  }
}
