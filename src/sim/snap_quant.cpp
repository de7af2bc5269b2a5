#include "sim/snap_quant.h"

#include <algorithm>
#include <cmath>

int d_index = 0;
int f_index = 0;
int i_index = 0;
int b_index = 0;
int r_index = 0;
int s_index = 0;

void zero_indices() { d_index = f_index = i_index = b_index = r_index = s_index = 0; }

namespace {

// Beyond this a value is brought into range by a remainder, so a huge
// value from a damaged record cannot keep the turn loops spinning.
constexpr float wrap_loop_limit = 1.0e4f;

float decode(unsigned code, float top, int sign)
{
  const float a = static_cast<float>(code) / top;
  return sign ? 2.0f * a - 1.0f : a;
}

// The shorter way from a to c at fraction f, then into the angle's range.
float angle_between(float a, float c, float f, float range)
{
  const float d = snap_wrap_180(c - a);
  const float r = a + d * f;
  return range == 360.0f ? snap_wrap_360(r) : snap_wrap_180(r);
}

}  // namespace

float snap_wrap_360(float a)
{
  if (std::fabs(a) > wrap_loop_limit) a = std::fmod(a, 360.0f);
  while (a < 0.0f) a += 360.0f;
  while (a > 360.0f) a -= 360.0f;
  return a;
}

float snap_wrap_180(float a)
{
  if (std::fabs(a) > wrap_loop_limit) a = std::fmod(a, 360.0f);
  while (a < -180.0f) a += 360.0f;
  while (a > 180.0f) a -= 360.0f;
  return a;
}

void flt_to_byt(float* v, shot_struct* earlier, const shot_struct* later, float frac, int io,
                float range, int sign, int pack_only, int user_skip)
{
  const int at = b_index++;
  if (at < 0 || at >= shot_byt_count) return;
  if (io == 0) {
    earlier->byts[at] = snap_byte_code(*v, range, sign);
    return;
  }
  if (user_skip || pack_only) return;
  const float a = decode(earlier->byts[at], 255.0f, sign);
  const float c = decode(later->byts[at], 255.0f, sign);
  // Whole turns make an angle. The range may be a design value from a
  // record, so it is truncated as a float: no value leaves an int's range.
  const float whole = std::trunc(range);
  if (whole == 360.0f || whole == 180.0f)
    *v = angle_between(a * range, c * range, frac, whole);
  else
    *v = range * (a + (c - a) * frac);
}

void flt_to_sho(float* v, shot_struct* earlier, const shot_struct* later, float frac, int io,
                int range, int sign, int user_skip)
{
  const int at = s_index++;
  if (at < 0 || at >= shot_sho_count) return;
  const auto r = static_cast<float>(range);
  if (io == 0) {
    earlier->shos[at] = snap_short_code(*v, r, sign);
    return;
  }
  if (user_skip) return;
  const float a = decode(earlier->shos[at], 65535.0f, sign);
  const float c = decode(later->shos[at], 65535.0f, sign);
  if (range == 360 || range == 180)
    *v = angle_between(a * r, c * r, std::clamp(frac, 0.0f, 1.0f), r);
  else
    *v = r * (a + (c - a) * frac);
}
