/*
 * Handles the pilot's side of talking to controllers and answers questions about an aircraft's
 * route and performance. Requests go through make_request, which needs a quiet frequency and a
 * listening controller and reports whether the request was accepted; only then does a request move
 * status. Readbacks take two steps: SetReadbackTxon prepares one and ReadbackCmd sends it when the
 * frequency is free. The route estimates treat the segment after the route's start as the one
 * being flown.
 */
#include "atc/atc_aircraft.h"

#include <algorithm>
#include <cmath>

#include "apt/apt_tables.h"
#include "atc/atc_controller_link.h"
#include "atc/atc_pilot_radio.h"
#include "atc/atc_utils.h"
#include "sim/xtim.h"

namespace {

// Values per operations type, heaviest first: heavy, jets, turboprops,
// props, helos.
int ops_index(std::int32_t ops)
{
  // Exact values are matched, so a combination of types or an unknown one gives -1, which makes
  // GetPerformanceSpec return -1 too.
  switch (ops) {
    case atc_ops_heavy: return 0;
    case atc_ops_jets: return 1;
    case atc_ops_turboprops: return 2;
    case atc_ops_props: return 3;
    case atc_ops_helos: return 4;
    default: return -1;
  }
}

// These tables are in metres but hold round figures in other units: 1828.8 is 6000 ft, 121.92 is
// 400 ft and 9260000 is 5000 nm.
constexpr float runway_length_mtr[] = {1828.8f, 1371.6f, 609.6f, 365.76f, 0.0f};
constexpr float gradient_mtr_per_nm[] = {121.92f, 121.92f, 91.44f, 60.96f, 121.92f};
constexpr float range_mtr[] = {9260000.0f, 2778000.0f, 926000.0f, 370400.0f, 185200.0f};
constexpr float max_cruise_mtr[] = {11887.2f, 11887.2f, 7315.2f, 3048.0f, 3048.0f};

constexpr float request_silence_sec = 2.0f;
constexpr float readback_silence_sec = 1.0f;
constexpr double mtr_to_nm = 0.0005399568;

bool freq_open(int freq, float secs)
{
  // With no radio there is no traffic to wait for, so the frequency counts as open.
  return gATCPilotRadio == nullptr || gATCPilotRadio->IsFreqOpen(freq, secs);
}

}  // namespace

// Never destroyed: aircraft owned by globals are deleted at exit after
// function statics are gone.
std::set<ATCAircraft*>& ATCAircraft::registry()
{
  static std::set<ATCAircraft*>& all = *new std::set<ATCAircraft*>;
  return all;
}

ATCAircraft::ATCAircraft() { registry().insert(this); }

ATCAircraft::~ATCAircraft()
{
  ATCUtilsCancelTxdrCode(*this);
  if (gATCControllerLink != nullptr) gATCControllerLink->ForgetAircraft(this);
  registry().erase(this);
}

void ATCAircraft::GetAll(std::vector<ATCAircraft*>& out)
{
  // Copies the set, so aircraft may come or go while the caller walks the list; a pointer to one
  // deleted meanwhile is dead.
  out.assign(registry().begin(), registry().end());
}

void ATCAircraft::Taxi(double*, double*, int)
{
  // Depends on the order of the status values: those up to taxi_requested become under way, later
  // ones are kept.
  if (status <= atc_status_taxi_requested) status = atc_status_under_way;
}

// ---- the pilot's requests

namespace {

// One pilot request: a free frequency and a listening controller, an
// optional call of the pilot's first, then the controller's answer.
bool make_request(ATCAircraft& a, ATCPilotRequest request, const ATCPilotCall* call)
{
  if (!freq_open(a.GetTxFreq(), request_silence_sec) || gATCControllerLink == nullptr) return false;
  ATCController* ctl = gATCControllerLink->FindListeningController(a);
  if (ctl == nullptr) return false;
  // The call goes out before the answer is known, so it is sent even when the request is then
  // refused.
  if (call != nullptr && gATCPilotRadio != nullptr) gATCPilotRadio->TransmitCall(a, ctl, *call);
  ATCController* owner = nullptr;
  return gATCControllerLink->Request(ctl, request, &a, &owner, false) == atc_req_accepted;
}

}  // namespace

bool ATCAircraft::RequestIFRClearance()
{
  if (!make_request(*this, atc_req_ifr_clearance, nullptr)) return false;
  status = atc_status_ifr_requested;
  return true;
}

bool ATCAircraft::RequestTaxiDep()
{
  if (!make_request(*this, atc_req_taxi_dep, nullptr)) return false;
  status = atc_status_taxi_requested;
  return true;
}

bool ATCAircraft::RequestVisAppClearance()
{
  const ATCPilotCall call = atc_call_field_in_sight;
  if (!make_request(*this, atc_req_vis_app, &call)) return false;
  status = atc_status_vis_app_requested;
  return true;
}

bool ATCAircraft::CheckinWithATC()
{
  const ATCPilotCall call = atc_call_pilot_checkin;
  return make_request(*this, atc_req_checkin, &call);
}

bool ATCAircraft::RequestCancelIFR()
{
  const ATCPilotCall call = atc_call_pilot_checkin;
  return make_request(*this, atc_req_cancel_ifr, &call);
}

void ATCAircraft::SetReadbackTxon(const ATCTxon& txon)
{
  // Holds one readback at most: a newer transmission replaces one not yet sent.
  pending_readback.reset();
  if (gATCPilotRadio != nullptr) pending_readback = gATCPilotRadio->MakeAcfResponse(txon, *this);
  // Read back to whoever sent it, on the sender's frequency.
  readback_freq = txon.from != nullptr && gATCControllerLink != nullptr
                      ? static_cast<std::uint16_t>(gATCControllerLink->GetFirstFreq(txon.from))
                      : static_cast<std::uint16_t>(GetTxFreq());
}

bool ATCAircraft::ReadbackCmd()
{
  // One second of silence is enough here against two for a request, so a waiting readback can go
  // out before a new request is allowed.
  if (!freq_open(GetTxFreq(), readback_silence_sec) || pending_readback == nullptr) return false;
  // Searches by the stored frequency, since a handoff may have retuned the radio after the
  // transmission came in.
  ATCController* ctl = gATCControllerLink != nullptr
                           ? gATCControllerLink->FindNearestControllerForFreq(GetGeoPos3D(), readback_freq)
                           : nullptr;
  if (gATCPilotRadio == nullptr || !gATCPilotRadio->TransmitReadback(*pending_readback, *this, ctl)) return false;
  pending_readback.reset();
  if (ctl != nullptr) gATCControllerLink->ForgetLastTxon(ctl, this);
  return true;
}

// ---- the route

ATCWaypoint* ATCAircraft::GetNextWaypoint()
{
  return route.GetStart() != nullptr ? route.GetStart()->GetNextPt() : nullptr;
}

ATCFlightSegment* ATCAircraft::GetCurrentSegment()
{
  return route.GetStart() != nullptr ? route.GetStart()->GetNextSeg() : nullptr;
}

const ATCFlightSegment* ATCAircraft::GetCurrentSegment() const
{
  return route.GetStart() != nullptr ? route.GetStart()->GetNextSeg() : nullptr;
}

ATCFlightSegment* ATCAircraft::GetNextSegment()
{
  ATCFlightSegment* cur = GetCurrentSegment();
  return cur != nullptr ? cur->GetNextSeg() : nullptr;
}

const ATCFlightSegment* ATCAircraft::GetNextSegment() const
{
  const ATCFlightSegment* cur = GetCurrentSegment();
  return cur != nullptr ? cur->GetNextSeg() : nullptr;
}

// ---- estimates

float ATCAircraft::GetPerformanceSpec(ATCAircraftPerfSpec item) const
{
  const int i = ops_index(GetOperationsType());
  if (i < 0) return -1.0f;
  switch (item) {
    case ATCPerf_Unknown:
    case ATCPerf_RunwayLength: return runway_length_mtr[i];
    case ATCPerf_ClimbGradient:
    case ATCPerf_DescentGradient: return gradient_mtr_per_nm[i];
    case ATCPerf_Range: return range_mtr[i];
    case ATCPerf_MaxCruiseAlt: return max_cruise_mtr[i];
    default: return -1.0f;
  }
}

float ATCAircraft::GetDistToWpt(const ATCWaypoint* wpt) const
{
  const ATCWaypoint* start = route.GetStart();
  if (start == nullptr || start->GetNextSeg() == nullptr || wpt == start) return 0.0f;
  const ATCFlightSegment* cur = start->GetNextSeg();
  const Point2 a = cur->GetSrcPt()->GetOGLCoords(), b = cur->GetDstPt()->GetOGLCoords();
  const Point2 here = GetOGLPos2D();
  // Measures from the position projected onto the current segment, so sideways drift adds nothing:
  // 4 nm along a 10 nm segment, with one of 5 nm after it, gives 6 + 5 = 11. A waypoint not on the
  // route gives the distance to the route's end.
  const Point2 foot = ATCGeomProjectPoint({a, b}, here);
  float nm = static_cast<float>(std::hypot(b.x - foot.x, b.y - foot.y) * mtr_to_nm);
  for (const ATCWaypoint* w = cur->GetDstPt(); w != wpt && w != nullptr && w->GetNextSeg() != nullptr;
       w = w->GetNextPt())
    nm += w->GetNextSeg()->GetLength();
  return nm;
}

int ATCAircraft::GetDepHeading() const
{
  vec_apt_struct* apt = nullptr;
  if (ATCUtilsGetAptByIcao(departure_apt, &apt) < 0 || apt == nullptr || route.IsEmpty()) return 0;
  const Point2 o = ATCUtilsAptRefPoint(*apt);
  // The route is not changed by the look-up; the finder only walks it.
  ATCFlightRoute& r = const_cast<ATCFlightRoute&>(route);
  const ATCFlightSegment* s = ATCUtilsGetFirstSegOfType(r, ATCSeg_IFR, nullptr);
  const Point2 t = s != nullptr ? s->GetSrcPt()->GetGeoCoords() : route.GetEnd()->GetGeoCoords();
  // Taking east before north makes the angle run clockwise from north: due east gives 90, due west
  // -90, which the loop turns into 270.
  float hdg = static_cast<float>(std::atan2(t.x - o.x, t.y - o.y) * 57.295776);
  while (hdg < 0.0f) hdg += 360.0f;
  while (hdg > 360.0f) hdg -= 360.0f;
  return static_cast<int>(hdg);
}

Point3 ATCAircraft::GetGeoPositionAtT(int t) const
{
  const ATCWaypoint* last = route.GetEnd();
  if (last == nullptr) return GetGeoPos3D();
  const float when = xtim.total_running_time + static_cast<float>(t);
  if (last->GetETA() < when) return {last->lon, last->lat, last->GetAltEst()};
  const ATCWaypoint* a = route.GetStart();
  const ATCWaypoint* b = a;
  // Leaves a as the last point due before that time and b as the first due at it or later. If even
  // the start is not yet due, both stay on the start.
  while (b != nullptr && b->GetETA() < when) {
    a = b;
    b = b->GetNextPt();
  }
  if (b == nullptr) b = last;
  const auto mix = [&](double va, double vb) {
    // Equal times would divide by zero, so the midpoint is used. Otherwise times 100 and 200 with
    // latitudes 40 and 42 give 40.5 at 125; the clamp keeps the result between the two points.
    if (a->GetETA() == b->GetETA()) return (va + vb) * 0.5;
    const double v = va + (vb - va) * (when - a->GetETA()) / (b->GetETA() - a->GetETA());
    return std::clamp(v, std::min(va, vb), std::max(va, vb));
  };
  return {mix(a->lon, b->lon), mix(a->lat, b->lat), mix(a->GetAltEst(), b->GetAltEst())};
}
