/*
 * Looks over a cab's active queue and sends around an arrival within 20 seconds of its threshold
 * when something blocks its landing. RunTask copies the queue and tries each arrival first against
 * the other arrivals, then against aircraft on the ground that are not this controller's. The
 * first hit goes to SendAround and ends the run, so one run turns away one arrival at most.
 */
#include "atc/atc_arrival_conflicts.h"

#include <cstdio>
#include <vector>

#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_controller_utils.h"
#include "atc/atc_vectoring.h"

namespace {

constexpr float run_interval_sec = 1.0f;
// Arrivals this close to their threshold are checked, and block others.
constexpr float final_window_sec = 20.0f;

}  // namespace

ATCControllerCab& ATCTaskCheckArrivalConflicts::cab() { return *controller->GetCab(); }

ATCAircraft* ATCTaskCheckArrivalConflicts::ArrivalInTheWay(ATCAircraft* a)
{
  const float a_time = ATCUtilsTimeUntilThreshold(*a);
  for (ATCAircraft* b : cab().GetActiveQueue()) {
    if (b == a || !cab().IsArrival(b)) continue;
    if (!ATCRwySepConflicts(ATCControllerUtils::DetermineRwySepType(controller, a, b))) continue;
    const float b_time = ATCUtilsTimeUntilThreshold(*b);
    // Only the later of two arrivals is blocked: with a at 15 seconds and b at 9, a gives way, and
    // when b's turn comes 9 > 15 fails. Equal times block neither.
    if (b_time < final_window_sec && a_time > b_time) return b;
  }
  return nullptr;
}

ATCAircraft* ATCTaskCheckArrivalConflicts::UnknownOnRunway(ATCAircraft* a)
{
  std::vector<ATCAircraft*> all;
  ATCAircraft::GetAll(all);
  for (ATCAircraft* c : all)
    if (c != a && !controller->IsOurAircraft(c) && c->GetOnGround() && cab().IsInActiveZone(c)) return c;
  return nullptr;
}

void ATCTaskCheckArrivalConflicts::SendAround(ATCAircraft* arrival)
{
  // The approach controller is looked up first; without a controller database app is null and the
  // transfer is still called.
  ATCController* app =
      gControllerDb != nullptr ? gControllerDb->FindBestController(arrival, atc_ControllerRole_Tracon) : nullptr;
  cab().RemoveAircraftFromActiveQueue(arrival);
  controller->InsertMissedApproachSegments(arrival);
  controller->TransferOwnership(arrival, app);
}

float ATCTaskCheckArrivalConflicts::RunTask()
{
  if (controller->GetCab() == nullptr) return run_interval_sec;
  // A go-around changes the queue; walk a copy.
  const std::vector<ATCAircraft*> active = cab().GetActiveQueue();
  for (ATCAircraft* a : active) {
    if (!cab().IsArrival(a) || ATCUtilsTimeUntilThreshold(*a) > final_window_sec) continue;
    if (ATCAircraft* b = ArrivalInTheWay(a)) {
      std::printf("%s in the way of landing!\n", b->name.c_str());
      SendAround(a);
      return run_interval_sec;
    }
    if (ATCAircraft* c = UnknownOnRunway(a)) {
      std::printf("%s unknown Aircraft in the way of landing!\n", c->name.c_str());
      SendAround(a);
      return run_interval_sec;
    }
  }
  return run_interval_sec;
}
