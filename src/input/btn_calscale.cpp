/*
 * Draws a gauge in layers: label, frame, position marker, centre cross or end marks, and last a
 * tinted band from the centre to the marker. Marker and centre are worked out once per call from
 * the clamped values and reused by the later layers. The only outside state it reads is the null
 * zone width in `joys`.
 */
#include "input/btn_calscale.h"

#include <algorithm>
#include <cmath>

#include "input/joys.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_scissors.h"
#include "ogl/ogl_string.h"

namespace {

constexpr int col_frame = 56;
constexpr int col_null = 67;
constexpr int col_ends = 70;
constexpr float band_alpha = 0.4f;
constexpr float half = 50.0f;  // pixels per unit of the scale
constexpr float label_drop = 20.0f;
constexpr float no_wrap = 9999.0f;

float clamp1(float v) { return std::clamp(v, -1.0f, 1.0f); }
float whole(float v) { return std::trunc(v); }

// Takes the corners in either order, since the marker may lie on either side of the centre.
void rect_between(int col, float alpha, float x1, float y1, float x2, float y2)
{
  OGL_fillrect(col, alpha, std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
}

}  // namespace

void BTN_calscale(int mode, float x, float y, float a, float b, float c, float d, float e, const std::string& label)
{
  // Must be read before the clamp, which would turn an e of 2 into 1 and make it look valid.
  const bool centre_shown = e >= -1.0f && e <= 1.0f;
  a = clamp1(a);
  b = clamp1(b);
  c = clamp1(c);
  d = clamp1(d);
  e = clamp1(e);
  if (!label.empty()) OGL_string(col_frame, x, y - label_drop, label, no_wrap, charset_prop, just_center);

  if (mode == 0) OGL_framerect(col_frame, 1.0f, x - 51.0f, y - 51.0f, 102.0f, 102.0f);
  if (mode == 1) OGL_framerect(col_frame, 1.0f, x - 51.0f, y - 11.0f, 102.0f, 22.0f);
  if (mode == 2) OGL_framerect(col_frame, 1.0f, x - 11.0f, y - 51.0f, 22.0f, 102.0f);

  float mx = x, my = y;
  if (mode == 0) {
    mx = x + whole(half * a);
    // Mode 0 counts b downwards and so subtracts, while mode 2 adds.
    my = y - whole(half * b);
  } else if (mode == 1) {
    mx = x + whole(half * a);
  } else {
    my = y + whole(half * b);
  }
  OGL_framerect(col_frame, 1.0f, mx - 2.0f, my - 2.0f, 3.0f, 3.0f);

  float rx = x, ry = y;
  if (mode == 0) {
    rx = x + half * c;
    ry = y - half * d;
  } else if (mode == 1) {
    rx = x + half * c;
  } else {
    ry = y + half * e;
  }

  if (mode == 0 || mode == 1) {
    OGL_line(col_frame, 1.0f, rx - 5.0f, ry, rx + 5.0f, ry);
    OGL_line(col_frame, 1.0f, rx, ry - 5.0f, rx, ry + 5.0f);
    // A null zone of 0.1 gives 5 pixels each way. The scissors cut it at the scale's edge when the
    // centre lies near an end.
    const float q = half * joys.joy_null;
    OGL_scissors(x - half, y - half, 2.0f * half, 2.0f * half);
    if (mode == 0)
      OGL_fillrect(col_null, band_alpha, rx - q, ry - q, 2.0f * q, 2.0f * q);
    else
      OGL_fillrect(col_null, band_alpha, rx - q, y - 10.0f, 2.0f * q, 20.0f);
    OGL_scissors_end();
  } else {
    OGL_fillrect(col_ends, 1.0f, x - 15.0f, y + half * c - 1.0f, 31.0f, 3.0f);
    OGL_fillrect(col_ends, 1.0f, x - 15.0f, y + half * d - 1.0f, 31.0f, 3.0f);
    if (centre_shown) OGL_fillrect(col_null, 1.0f, x - 15.0f, ry - 1.0f, 31.0f, 3.0f);
  }

  // In mode 2 the band starts from the clamped e even when the centre mark is hidden.
  if (mode == 0)
    rect_between(col_frame, band_alpha, rx, ry, mx, my);
  else if (mode == 1)
    rect_between(col_frame, band_alpha, rx, y - 10.0f, mx, y + 10.0f);
  else
    rect_between(col_frame, band_alpha, x - 10.0f, ry, x + 10.0f, my);
}
