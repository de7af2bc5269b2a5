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

// The steps of a scale from lo to hi over lo_ang to hi_ang, and the value
// at the end of its first revolution (a bar's track has no turn: end is hi).
// The span to label shrinks with the sweep and grows with the label radius.
// end_less_minor ends the scale one minor step early, for dials whose last
// step would overprint the first. ok is false when no scale can be drawn.
struct dial_plan {
  dial_steps st;
  float end;
  bool ok;
};
dial_plan dial_plan_for(float lo, float hi, float lo_ang, float hi_ang, float label_r, bool bar, bool end_less_minor);

// A ring between radii r1 and r2 about (px, py) from angle a0 to a1
// (degrees, either order) in colour-table colour col, on the base layer
// (lit 0) or the self-lit one.
void dial_ring(int col, float px, float py, float r1, float r2, float a0, float a1, int lit = 0);

// Ticks at every minor step and labels at every labelled one, from lo
// (rounded to the labelled step) up to the end of the first revolution,
// the angle of a value given by angle_of.
template <class Angle>
void dial_scale(float px, float py, float arc_r, float label_r, float lo, float hi, float lo_ang, float hi_ang,
                int decimals, int rows, Angle angle_of);

// One cell of the label sheet, rotated clockwise by angle about its centre
// at (x, y).
void dial_sheet_cell(int column, int row, int rows, float x, float y, float angle, int lit = 0);
// The magnitude of value with `decimals` decimals as digits of the top
// row, centred on (x, y).
void dial_label(float value, int decimals, int rows, float x, float y, int lit = 0);
// The same from any sheet of layer `layer` (16 columns by `rows` rows, the
// digits in row digit_row, the decimal point in column 10 of row 0), with
// at least min_digits digits.
void sheet_number(int layer, int rows, int digit_row, float value, int decimals, int min_digits, float x, float y,
                  int lit);

// ---- the template's body ----
#include <algorithm>
#include <cmath>

template <class Angle>
void dial_scale(float px, float py, float arc_r, float label_r, float lo, float hi, float lo_ang, float hi_ang,
                int decimals, int rows, Angle angle_of)
{
  if (arc_r < 1.0f && label_r < 1.0f) return;
  const dial_plan plan = dial_plan_for(lo, hi, lo_ang, hi_ang, label_r, false, false);
  if (!plan.ok) return;
  const dial_steps st = plan.st;
  const float end = plan.end;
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
