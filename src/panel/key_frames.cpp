/*
 * Values are mapped through a curve given by a panel record's key frames, either from input to
 * output or back. Both directions run through one routine with the two tables swapped; going back
 * also inverts the segment exponents and skips wrapping. That routine answers exact hits first,
 * then wraps if the record asks for it, then interpolates inside a segment, and finally extends
 * the end segments as straight lines. The index-based entry points look the record up on the first
 * vehicle and hand the value back unchanged when there is none. Nothing here writes to the record.
 */
#include "panel/key_frames.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "veh/veh.h"

namespace {

// True when the first n inputs and outputs and the exponents between them are all finite. One NaN
// or infinity makes the caller drop the whole curve, not just the segment it touches, because the
// range search and every later comparison depend on all the frames.
bool sound(const veh_panl_class& r, int n)
{
  for (int k = 0; k < n; ++k) {
    if (!std::isfinite(r.kf_input[k]) || !std::isfinite(r.kf_output[k])) return false;
    // Exponent k belongs to the segment from frame k to frame k + 1, so n frames have n - 1
    // exponents; the one stored beside the last frame is not used and must not be able to reject
    // the curve.
    if (k < n - 1 && !std::isfinite(r.kf_power[k])) return false;
  }
  return true;
}

// The stored count is limited before it is used as a loop bound, so a negative one acts as an
// empty curve and a large one stops at panl_key_frames.
int count_of(const veh_panl_class& r) { return std::clamp(r.kf_count, 0, panl_key_frames); }

// One segment from (aL, bL), the end with the lower argument, to (aH, bH),
// with exponent p.
float segment(float a, float aL, float bL, float aH, float bH, float p)
{
  float v;
  // Exponent 1 is plain linear interpolation and is worked out without pow. From (0, 0) to (10,
  // 100), an argument of 4 gives 0 + 10 * 4 = 40.
  if (p == 1.0f) {
    // A segment of no width would divide by zero, so it answers with the middle of its two
    // results: 10 and 20 give 15. The exact-hit test in map normally catches such an argument
    // first, but a value wrapped onto a doubled end frame still arrives here.
    if (aL == aH) return (bL + bH) / 2.0f;
    v = bL + ((bH - bL) / (aH - aL)) * (a - aL);
  } else {
    float f;
    if (aL == aH) {
      // The curved counterpart of the midpoint above: the argument is taken to be halfway along,
      // so exponent 2 gives 0.25 and the result lies a quarter of the way from bL to bH.
      f = static_cast<float>(std::pow(0.5, static_cast<double>(p)));
    } else {
      // The share of the segment covered, counted from the end with the lower argument. Rounding
      // in the reciprocal can push it slightly past 1, which the next line limits.
      const float t = (1.0f / (aH - aL)) * (a - aL);
      // Zero is answered without pow, since 0 raised to a negative exponent is infinite. With
      // exponent 2, an argument halfway along has t = 0.5 and f = 0.25, so a segment from 0 to 100
      // gives 25 instead of 50.
      f = t <= 0.0f ? 0.0f : t > 1.0f ? 1.0f : static_cast<float>(std::pow(static_cast<double>(t), p));
    }
    v = bL + (bH - bL) * f;
  }
  // The result may not leave the segment's own span, whether through rounding or through a
  // negative exponent: t = 0.5 with exponent -1 makes f = 2, which is cut back to bH. The min and
  // max are needed because outputs may fall as arguments rise, and std::clamp requires its lower
  // bound first.
  return std::clamp(v, std::min(bL, bH), std::max(bL, bH));
}

// The line through two frames, used beyond the ends of the table. Unlike segment it ignores the
// exponent and does not limit the result, so the curve carries on at the slope of its end segment.
float straight(float a, float a0, float b0, float a1, float b1)
{
  // Two frames with the same argument have no slope, so their mean is returned whatever a is.
  if (a0 == a1) return (b0 + b1) / 2.0f;
  return b0 + ((b1 - b0) / (a1 - a0)) * (a - a0);
}

// The mapping from table `from` to table `to`; reverse inverts exponents.
float map(const veh_panl_class& r, const float* from, const float* to, float a, bool reverse)
{
  const int n = count_of(r);
  // With no frames, or with a frame or exponent that is not finite, the value passes through
  // unmapped.
  if (n == 0 || !sound(r, n)) return a;
  // A single frame makes a constant: every argument gives its result. From here on n is at least
  // 2, which the end segments below rely on.
  if (n == 1) return to[0];
  // An argument equal to a frame returns that frame's stored result with no rounding, and the
  // first of several equal frames wins. It also takes precedence over wrapping and over an earlier
  // segment that happens to span the value. The last frame is left out, so its argument is
  // answered by the segment search.
  for (int k = 0; k < n - 1; ++k)
    if (a == from[k]) return to[k];
  // The limits are searched for and not read from the ends, since the frames may run downwards or
  // change direction, above all when the output table is the one being searched.
  const float lo = *std::min_element(from, from + n), hi = *std::max_element(from, from + n);
  // Wrapping applies only from input to output, and needs a range of some width because fmod by a
  // zero span gives NaN.
  if (!reverse && lo < hi) {
    const float span = hi - lo;
    // Whole turns are taken off at once: stepping by the span would never
    // end for a value far outside it.
    if ((r.edit_flags & kf_wrap_bottom) != 0 && a < lo) {
      // fmod keeps the sign of its first operand, so m is zero or negative here. With limits 0 and
      // 360, -30 gives m = -30 and becomes 330, and -750 gives the same.
      const float m = std::fmod(a - lo, span);
      // A whole number of spans below the range lands on lo and not on hi; the distinction matters
      // because the two ends can have different results. The min stops rounding from carrying the
      // sum above the range.
      a = m == 0.0f ? lo : std::min(lo + m + span, hi);
    } else if ((r.edit_flags & kf_wrap_top) != 0 && a > hi) {
      // The mirror case, with m zero or positive: for limits 0 and 360, 370 gives m = 10 and
      // becomes 10.
      const float m = std::fmod(a - hi, span);
      // Whole spans above the range land on hi, so 720 becomes 360 and not 0. The max guards the
      // lower limit against rounding.
      a = m == 0.0f ? hi : std::max(hi + m - span, lo);
    }
  }
  // Segments are tried in table order and the first one containing the value answers. In reverse
  // this settles which input is returned when several share an output, unless an exact hit has
  // already decided it.
  for (int k = 1; k < n; ++k) {
    // The reciprocal undoes the forward exponent where outputs rise with inputs. With exponent 2
    // from (0, 0) to (10, 100), input 5 gives 25; going back, 25 is a quarter of the way, its
    // square root is 0.5, and the result is 5.
    const float p = reverse ? 1.0f / r.kf_power[k - 1] : r.kf_power[k - 1];
    if (from[k - 1] <= a && a <= from[k]) return segment(a, from[k - 1], to[k - 1], from[k], to[k], p);
    // For a falling segment the ends are swapped, because segment expects the lower argument first
    // and measures its exponent from there.
    if (from[k] <= a && a <= from[k - 1]) return segment(a, from[k], to[k], from[k - 1], to[k - 1], p);
  }
  // Above the range the last two frames in table order supply the line. Frames (0, 0) and (10,
  // 100) turn 12 into 120.
  if (a > hi) return straight(a, from[n - 2], to[n - 2], from[n - 1], to[n - 1]);
  return straight(a, from[0], to[0], from[1], to[1]);  // below the range, or NaN
}

// The record of a panel instrument on the first vehicle, or null when there is no such vehicle or
// index. The pointer refers to the vehicle's own data, so callers should use it at once and not
// keep it across changes to the panel.
const veh_panl_class* record(int index)
{
  // The order of the tests matters: veh[0] may be touched only once veh is known not to be empty,
  // and a negative index must be refused before the cast turns it into a huge unsigned number.
  if (veh.empty() || index < 0 || static_cast<std::size_t>(index) >= veh[0].panl.size()) return nullptr;
  return &veh[0].panl[static_cast<std::size_t>(index)];
}

}  // namespace

// Inputs are the arguments and outputs the results; this is the direction in which the record's
// wrap flags take effect.
float kf_forward(const veh_panl_class& rec, float x) { return map(rec, rec.kf_input, rec.kf_output, x, false); }

// The tables change places, so an output outside the stored outputs is extended along an end
// segment and never wrapped.
float kf_reverse(const veh_panl_class& rec, float y) { return map(rec, rec.kf_output, rec.kf_input, y, true); }

float panl_kf_forward(int index, float x)
{
  const veh_panl_class* r = record(index);
  // A missing record acts like one without key frames, so callers get x itself and need no check
  // of their own.
  return r == nullptr ? x : kf_forward(*r, x);
}

float panl_kf_reverse(int index, float y)
{
  const veh_panl_class* r = record(index);
  // The same fallback as the forward lookup, so with no record the two directions still undo each
  // other.
  return r == nullptr ? y : kf_reverse(*r, y);
}
