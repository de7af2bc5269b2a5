/*
 * Works on a board of copied routes, which replaces the aircraft's own only when ATCDeconflict
 * reports success.
 */
#include "atc/atc_check_for_conflict.h"

#include "atc/atc_conflict.h"
#include "atc/atc_deconflict.h"
#include "atc/atc_flight_route.h"

namespace {

constexpr double look_ahead_sec = 60.0;
constexpr float run_interval_sec = 10.0f;

}  // namespace

float ATCTaskCheckForConflict::RunTask()
{
  ATCBoard board;
  ATCInAirConflictChecker checker(controller);
  ATCMovementsEvaluator evaluator;
  ATCMakeBoard(board);
  // Read once so both ends of the search agree: 100 gives 100 to 160.
  const double now = ATCRouteNow();
  if (ATCDeconflict(board, checker, evaluator, now, now + look_ahead_sec)) ATCApplyBoard(board);
  return run_interval_sec;
}
