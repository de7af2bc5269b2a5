/*
 * Finds the earliest loss of separation by treating each pair of flight segments as straight
 * motion in time. For each pair of airborne aircraft, FindFirstConflict walks the two routes side
 * by side; FindRoots solves for the times at which the pair crosses each minimum, and
 * FindConflictInterval cuts those times down to the part both segments share and adds it to the
 * pair's windows. The pair whose window starts first becomes the conflict. The board functions
 * copy routes out of the aircraft and swap them back.
 */
#include "atc/atc_conflict.h"

#include <cmath>

#include "atc/atc_aircraft.h"
#include "atc/atc_geometry.h"

namespace {

// The square of the single-precision 152.4, as the vertical equation uses it.
constexpr double vertical_sq = static_cast<double>(atc_sep_vertical_mtr) * static_cast<double>(atc_sep_vertical_mtr);

// Value at time 0 and rate of a coordinate moving from vs at ts to ve at te.
void linear(float ts, float te, double vs, double ve, double& at0, double& rate)
{
  // With ts equal to te this is a floating division by zero; the infinite or NaN rate carries
  // through to the roots, where window_not_past rejects it.
  rate = (ve - vs) / static_cast<double>(te - ts);
  // The line is carried back to time 0 so that two segments with different start times can be
  // subtracted: 1000 at 10 s to 1600 at 40 s gives rate 20 and 1000 - 10 * 20 = 800.
  at0 = ts == te ? (vs + ve) / 2.0 : vs - static_cast<double>(ts) * rate;
}

// Real roots of a*t^2 + b*t + c in ascending order, returning how many there are, or -1 when the
// equation holds at every t. A result of 0 doesn't tell whether the value stays above or below
// zero.
int solve(double a, double b, double c, double* roots)
{
  if (a == 0.0 && b == 0.0) return c == 0.0 ? -1 : 0;
  if (a == 0.0) {
    roots[0] = -c / b;
    return 1;
  }
  const double d = b * b - 4.0 * a * c;
  if (d < 0.0) return 0;
  if (d == 0.0) {
    roots[0] = -b / (2.0 * a);
    return 1;
  }
  const double s = std::sqrt(d);
  roots[0] = (-b - s) / (2.0 * a);
  roots[1] = (-b + s) / (2.0 * a);
  // A negative a turns the order round: -1, 5, -6 gives 3 then 2, and callers read roots[0] as the
  // start of the window.
  if (a < 0.0) std::swap(roots[0], roots[1]);
  return 2;
}

// Whether two roots bracket now or lie ahead.
bool window_not_past(const double* roots, float now)
{
  // Roots of a segment without duration are not numbers: no window.
  if (!std::isfinite(roots[0]) || !std::isfinite(roots[1])) return false;
  // The bracket test is in whole seconds, so a window from 90.2 to 100.1 still counts at 100.9.
  const long now_int = static_cast<long>(now);
  return (static_cast<long>(roots[0]) <= now_int && now_int <= static_cast<long>(roots[1])) || roots[0] > now;
}

}  // namespace

// The pointer leads into pieces, so it is good only until the vector grows or is cleared. Null
// when the aircraft isn't on the board.
std::pair<ATCAircraft*, ATCFlightRoute>* ATCBoard::FindPiece(ATCAircraft* aircraft)
{
  for (auto& p : pieces)
    if (p.first == aircraft) return &p;
  return nullptr;
}

bool ATCBoard::FindByTime(ATCAircraft* aircraft, double time, ATCFlightSegment** out)
{
  auto* p = FindPiece(aircraft);
  ATCFlightSegment* s = nullptr;
  // out is written only on success; a caller must not read it after false.
  if (p == nullptr || !p->second.FindSegByTime(static_cast<float>(time), s)) return false;
  *out = s;
  return true;
}

// Subtracting the two motions leaves one offset and one velocity, and setting the squared gap
// equal to the squared minimum gives a quadratic in time. An offset of 20000 m closing at 200 m/s
// along x meets 9260 m at (20000 - 9260) / 200 = 53.7 s and again at 146.3 s; between the two the
// pair is too close.
void ATCInAirConflictChecker::FindRoots(const ATCFlightSegment* a, const ATCFlightSegment* b, int* vertical_count,
                                        double* vertical_roots, int* horizontal_count, double* horizontal_roots) const
{
  double az, avz, ax, avx, ay, avy, bz, bvz, bx, bvx, by, bvy;
  auto model = [](const ATCFlightSegment* s, double& z, double& vz, double& x, double& vx, double& y, double& vy) {
    const ATCWaypoint* p = s->GetSrcPt();
    const ATCWaypoint* q = s->GetDstPt();
    const float ts = p->GetETA(), te = q->GetETA();
    const Point2 pp = p->GetOGLCoords(), qq = q->GetOGLCoords();
    linear(ts, te, p->GetAltEst(), q->GetAltEst(), z, vz);
    linear(ts, te, pp.x, qq.x, x, vx);
    linear(ts, te, pp.y, qq.y, y, vy);
  };
  model(a, az, avz, ax, avx, ay, avy);
  model(b, bz, bvz, bx, bvx, by, bvy);
  // Offsets at time 0 and the vertical rate in single precision.
  const double dz0 = static_cast<float>(az - bz), dvz = static_cast<float>(avz - bvz);
  const double dx0 = static_cast<float>(ax - bx), dy0 = static_cast<float>(ay - by);
  const double dvx = avx - bvx, dvy = avy - bvy;
  *vertical_count = solve(dvz * dvz, 2.0 * dvz * dz0, dz0 * dz0 - vertical_sq, vertical_roots);
  *horizontal_count =
      solve(dvx * dvx + dvy * dvy, 2.0 * (dvx * dx0 + dvy * dy0), dx0 * dx0 + dy0 * dy0 - atc_sep_horizontal_sq,
            horizontal_roots);
}

// Adds a window only when both minima are broken. Counts of 1 and -1 leave their flag false:
// touching the minimum, or holding exactly to it, is not a loss of separation.
void ATCInAirConflictChecker::FindConflictInterval(ATCAircraft* first, ATCAircraft* second, const ATCFlightSegment* a,
                                                   const ATCFlightSegment* b, int vertical_count,
                                                   const double* vertical_roots, int horizontal_count,
                                                   const double* horizontal_roots, UTL_interval<double>& windows) const
{
  const float now = ATCRouteNow();
  bool vertical = false;
  if (vertical_count == 2) {
    vertical = window_not_past(vertical_roots, now);
  } else if (vertical_count == 0) {
    // No crossing means no times to compare, so present positions decide. The difference is cut to
    // whole metres, so 152.9 counts as 152 and as too close.
    const long dz = static_cast<long>(first->GetGeoPos3D().z - second->GetGeoPos3D().z);
    vertical = static_cast<float>(std::labs(dz)) < 152.40001f;
  }
  bool horizontal = false;
  if (horizontal_count == 2) {
    horizontal = window_not_past(horizontal_roots, now);
  } else if (horizontal_count == 0) {
    // The distance is scaled by 1852 metres to the nautical mile before the comparison.
    const double d = ATCGeomDistBetweenLonLatElePts(first->GetGeoPos3D(), second->GetGeoPos3D()) * 1852.0;
    horizontal = d < atc_sep_horizontal_mtr;
  }
  if (!vertical || !horizontal) return;
  UTL_interval<double> w;
  // Starts from the first segment's time span and narrows it: spans 0 to 100 and 40 to 160 share
  // 40 to 100, and roots 53.7 and 146.3 leave 53.7 to 100.
  w += std::pair<double, double>{a->GetSrcPt()->GetETA(), a->GetDstPt()->GetETA()};
  w &= std::pair<double, double>{b->GetSrcPt()->GetETA(), b->GetDstPt()->GetETA()};
  if (vertical_count == 2) w &= std::pair<double, double>{vertical_roots[0], vertical_roots[1]};
  if (horizontal_count == 2) w &= std::pair<double, double>{horizontal_roots[0], horizontal_roots[1]};
  if (!w.empty()) windows += w;
}

void ATCMakeBoard(ATCBoard& board)
{
  board.pieces.clear();
  std::vector<ATCAircraft*> all;
  ATCAircraft::GetAll(all);
  for (ATCAircraft* a : all) board.pieces.emplace_back(a, a->route);
}

void ATCApplyBoard(ATCBoard& board)
{
  // The board holds plain aircraft pointers, so they must all still exist here. Applying the same
  // board twice would put the old routes back.
  for (auto& [aircraft, route] : board.pieces) aircraft->route.Swap(route);
}

ATCConflict* ATCInAirConflictChecker::FindFirstConflict(const ATCBoard& board, double look_ahead)
{
  UTL_interval<double> best;
  ATCAircraft* best_a = nullptr;
  ATCAircraft* best_b = nullptr;
  for (std::size_t i = 0; i < board.pieces.size(); ++i)
    for (std::size_t j = i + 1; j < board.pieces.size(); ++j) {
      UTL_interval<double> w;
      ATCAircraft* ai = board.pieces[i].first;
      ATCAircraft* aj = board.pieces[j].first;
      const ATCFlightRoute ri = board.pieces[i].second;
      const ATCFlightRoute rj = board.pieces[j].second;
      if (ai->GetOnGround() || aj->GetOnGround() || ri.IsEmpty() || rj.IsEmpty()) continue;
      const ATCFlightSegment* a = ri.GetStart()->GetNextSeg();
      const ATCFlightSegment* b = rj.GetStart()->GetNextSeg();
      if (a == nullptr || b == nullptr) continue;
      // The look-ahead is counted from each route's own first ETA.
      const float t0a = a->GetSrcPt()->GetETA(), t0b = b->GetSrcPt()->GetETA();
      while (a != nullptr && b != nullptr) {
        const float sa = a->GetSrcPt()->GetETA(), ea = a->GetDstPt()->GetETA();
        const float sb = b->GetSrcPt()->GetETA(), eb = b->GetDstPt()->GetETA();
        // Stops only when both segments start beyond the look-ahead and nothing was found. Once
        // there is a window, the walk goes on to its end so that later segments can extend it.
        if (w.empty() && sa - t0a > look_ahead && sb - t0b > look_ahead) break;
        if (!w.empty() && (sa > w.end(0) || sb > w.end(0))) break;
        int vc = 0, hc = 0;
        double vr[2] = {0, 0}, hr[2] = {0, 0};
        FindRoots(a, b, &vc, vr, &hc, hr);
        FindConflictInterval(ai, aj, a, b, vc, vr, hc, hr, w);
        // Moves on from the segment that ends first, since the other still overlaps what follows.
        // With 0 to 60 against 0 to 90, the first route advances and its next segment meets the
        // same 0 to 90.
        if (eb > ea) {
          a = a->GetNextSeg();
        } else if (ea > eb) {
          b = b->GetNextSeg();
        } else {
          a = a->GetNextSeg();
          b = b->GetNextSeg();
        }
      }
      // Strictly earlier, so of two pairs starting together the one met first on the board stays.
      if (!w.empty() && (best.empty() || w.start(0) < best.start(0))) {
        best.bounds = {w.start(0), w.end(0)};
        best_a = ai;
        best_b = aj;
      }
    }
  if (best.empty()) return nullptr;
  return new ATCInAirConflict(controller, best_a, best_b, best.start(0), best.end(0));
}
