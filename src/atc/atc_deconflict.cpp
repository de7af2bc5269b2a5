/*
 * Searches depth first for a set of routes without conflicts. ATCDeconflict takes the first
 * conflict, applies each resolution to a copy of the board and calls itself on that copy, while
 * best_board keeps the highest-scoring copy that came through. ATCDoRequest puts the alternatives
 * of a request in front of the same search. ATCInAirConflict supplies one kind of resolution, a
 * climb for one of the two aircraft. The caller's board is written only after a whole search has
 * succeeded.
 */
#include "atc/atc_deconflict.h"

#include <cstdio>
#include <memory>

#include "atc/atc_aircraft.h"

namespace {

constexpr float climb_step_mtr = 304.0f;

// The best conflict-free candidate so far; a candidate replaces it only
// with a strictly greater score, so ties keep the earlier alternative.
struct best_board {
  std::unique_ptr<ATCBoard> board;
  double score = 0.0;
  void offer(std::unique_ptr<ATCBoard> candidate, double s)
  {
    // The first candidate is taken whatever its score, so a negative score can still win when
    // nothing else works.
    if (board != nullptr && !(s > score)) return;
    board = std::move(candidate);
    score = s;
  }
};

// Nautical miles along the route from its start to w (the whole route when
// w is not on it).
float dist_from_start(const ATCFlightRoute& route, const ATCWaypoint* w)
{
  float nm = 0.0f;
  for (const ATCWaypoint* p = route.GetStart(); p != nullptr && p != w && p->GetNextSeg() != nullptr;
       p = p->GetNextPt())
    nm += p->GetNextSeg()->GetLength();
  return nm;
}

}  // namespace

// With equal scores best_board keeps the first alternative that works, so the order of resolutions
// decides the outcome.
double ATCMovementsEvaluator::Evaluate(const ATCBoard&, double) { return 0.0; }

bool ATCInAirConflict::ApplyResolution(int which, ATCBoard& board)
{
  ATCAircraft* a = which == 0 ? first : second;
  auto* piece = board.FindPiece(a);
  ATCFlightSegment* start_seg = nullptr;
  if (piece == nullptr || !board.FindByTime(a, start_time, &start_seg) || start_seg == nullptr) return false;
  ATCFlightSegment* end_seg = nullptr;
  // A missing end segment is allowed: the climb then runs to the end of the route.
  if (!board.FindByTime(a, end_time, &end_seg)) end_seg = nullptr;
  ATCFlightRoute& route = piece->second;
  // The distance needed to gain 304 m before the conflict segment starts. With a gradient of 152 m
  // per nautical mile it is 2 nm, so a conflict segment 10 nm along the route puts the new climb
  // point at 8 nm.
  const float need = climb_step_mtr / a->GetPerformanceSpec(ATCPerf_ClimbGradient);
  const float d = dist_from_start(route, start_seg->GetSrcPt());
  route.StartEdit();
  ATCFlightSegment* climb = route.GetStart() != nullptr ? route.GetStart()->GetNextSeg() : nullptr;
  // Without enough room the climb begins at the first segment of the route, and the resolution
  // still counts as applied.
  if (need >= d) {
    std::printf("Conflict occured earlier than we could do anything about it!\n");
  } else {
    ATCWaypoint* w = nullptr;
    route.InsertAtDistFromStart(d - need, w);
    if (w != nullptr && w->GetNextSeg() != nullptr) climb = w->GetNextSeg();
  }
  for (ATCFlightSegment* s = climb; s != nullptr && s != end_seg; s = s->GetNextSeg()) {
    const float alt = s->alt_high + climb_step_mtr;
    s->alt_kind = atc_alt_hard;
    s->alt_low = s->alt_high = alt;
    ATCWaypoint* dst = s->GetDstPt();
    if (dst != nullptr && dst->HasAltRestriction()) {
      // The old ceiling becomes the floor, so the crossing moves up with the segments: a maximum
      // of 3000 m turns into a band from 3000 to 3304 m.
      const float r = dst->max_alt;
      dst->min_alt = r;
      dst->max_alt = r + climb_step_mtr;
      dst->has_min_alt = dst->has_max_alt = true;
    }
  }
  route.FinishEdit(*a);
  return true;
}

bool ATCDeconflict(ATCBoard& board, ATCConflictChecker& checker, ATCScoreEvaluator& evaluator, double earliest,
                   double look_ahead)
{
  std::unique_ptr<ATCConflict> conflict(checker.FindFirstConflict(board, look_ahead));
  if (conflict == nullptr) return true;
  // The recursive call passes the time of the conflict just handled as earliest. A resolution that
  // creates a conflict before that time is therefore dropped, while one at the same time or later
  // is worked on further.
  if (earliest > conflict->GetTime()) return false;
  const int n = conflict->CountResolutions();
  best_board best;
  for (int j = 0; j < n; ++j) {
    // Each alternative needs its own copy, because a resolution edits routes before it is known
    // whether the rest can be solved.
    auto copy = std::make_unique<ATCBoard>(board);
    if (!conflict->ApplyResolution(j, *copy) ||
        !ATCDeconflict(*copy, checker, evaluator, conflict->GetTime(), look_ahead))
      continue;
    const double score = evaluator.Evaluate(*copy, look_ahead);
    best.offer(std::move(copy), score);
  }
  if (best.board == nullptr) return false;
  board.pieces = best.board->pieces;
  return true;
}

bool ATCDoRequest(ATCBoard& board, ATCRequest& request, ATCConflictChecker& checker, ATCScoreEvaluator& evaluator,
                  double earliest, double look_ahead)
{
  const int n = request.CountOptions();
  best_board best;
  for (int j = 0; j < n; ++j) {
    auto copy = std::make_unique<ATCBoard>(board);
    if (!request.ApplyOption(j, *copy) || !ATCDeconflict(*copy, checker, evaluator, earliest, look_ahead)) continue;
    const double score = evaluator.Evaluate(*copy, look_ahead);
    best.offer(std::move(copy), score);
  }
  if (best.board == nullptr) return false;
  board.pieces = best.board->pieces;
  return true;
}
