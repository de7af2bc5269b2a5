#pragma once
// The live scale of a round dial: coloured range rings about the needle
// pivot, and ticks and labels from the dial's label sheet (image layer 3:
// 16 cells across by `rows` rows; the top row holds the digits, row 0 the
// decimal point in column 10 and the labelled tick in column 15, row 1 the
// other tick in column 15). Positions are instrument units from the
// instrument centre.

struct dial_steps {
  float minor, labelled, divisor;
};

// The steps for a span S to label (the first threshold S reaches).
dial_steps dial_steps_for(float span);

// A ring between radii r1 and r2 about (px, py) from angle a0 to a1
// (degrees, either order) in colour-table colour col.
void dial_ring(int col, float px, float py, float r1, float r2, float a0, float a1);

// Ticks at every minor step and labels at every labelled one, from lo
// (rounded to the labelled step) up to the end of the first revolution,
// the angle of a value given by angle_of.
template <class Angle>
void dial_scale(float px, float py, float arc_r, float label_r, float lo, float hi, float lo_ang, float hi_ang,
                int decimals, int rows, Angle angle_of);

// One cell of the label sheet, rotated clockwise by angle about its centre
// at (x, y).
void dial_sheet_cell(int column, int row, int rows, float x, float y, float angle);
// The magnitude of value with `decimals` decimals as digits of the top
// row, centred on (x, y).
void dial_label(float value, int decimals, int rows, float x, float y);

// ---- the template's body ----
#include <algorithm>
#include <cmath>

template <class Angle>
void dial_scale(float px, float py, float arc_r, float label_r, float lo, float hi, float lo_ang, float hi_ang,
                int decimals, int rows, Angle angle_of)
{
  if (arc_r < 1.0f && label_r < 1.0f) return;
  float sweep_end = std::min(hi_ang, lo_ang + 360.0f);
  if (lo_ang - 360.0f > hi_ang) sweep_end = lo_ang - 360.0f;
  const float sweep = std::fabs(sweep_end - lo_ang);
  const float end = hi_ang == lo_ang ? hi : lo + (hi - lo) * (sweep_end - lo_ang) / (hi_ang - lo_ang);
  const float den = (sweep / 330.0f) * std::sqrt(std::max(label_r, 1.0f) / 30.0f);
  if (!(den > 0.0f) || !std::isfinite(end - lo)) return;
  dial_steps st = dial_steps_for((end - lo) / den);
  if (std::fabs(end) / st.divisor >= 1000.0f) st.divisor *= 100.0f;
  const float start = st.labelled * std::round(lo / st.labelled);
  constexpr int max_steps = 400;  // a scale of more ticks than this is a bad design, not a dial
  for (int i = 0; i < max_steps; ++i) {
    const float v = start + static_cast<float>(i) * st.minor;
    if (!(v < end + st.minor * 0.5f)) break;
    const float q = v / st.labelled;
    const bool labelled = std::fabs(q - std::round(q)) < 0.00002f * std::max(1.0f, std::fabs(q)) + 0.001f;
    const float a = angle_of(v);
    const float rad = a * 0.017453292f;
    dial_sheet_cell(15, labelled ? 0 : 1, rows, px + arc_r * std::sin(rad), py + arc_r * std::cos(rad), a);
    if (labelled)
      dial_label(v / st.divisor, decimals, rows, px + label_r * std::sin(rad), py + label_r * std::cos(rad));
  }
}
