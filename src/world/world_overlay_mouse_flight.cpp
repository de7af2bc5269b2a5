/*
 * Draws one of two marks: a box with a cross fixed at the view's centre while the mouse is the
 * joystick, or a lone cross displaced by the first aircraft's yoke ratios when no other control
 * input is in charge.
 */
#include "world/world_overlay_mouse_flight.h"

#include "fm/flt.h"
#include "input/joys.h"
#include "net/inet.h"
#include "ogl/ogl_draw.h"
#include "shell/shell_globals.h"

namespace {

constexpr int col_marks = 0;
constexpr float marks_alpha = 0.5f;
constexpr float box_side = 200.0f;
constexpr float cross_side = 10.0f;
constexpr float yoke_travel = 100.0f;  // pixels for a full yoke ratio of 1

void cross(float x, float y)
{
  const float h = cross_side / 2.0f;
  OGL_line(col_marks, marks_alpha, x - h, y, x + h, y);
  OGL_line(col_marks, marks_alpha, x, y - h, x, y + h);
}

// Someone else flies the controls: a stick, a yoke or a plug-in.
bool controls_taken()
{
  return mnw.has_joystick != 0 || joys.eq_pfc_yoke != 0 || inet.override_joystick != 0 ||
         inet.override_artstab != 0 || inet.override_flightcontrol != 0;
}

}  // namespace

void OVL_draw_mouse_flight(float cx, float cy)
{
  if (mnw.replay_state != 0) return;
  if (joys.mouse_is_joystick != 0) {
    OGL_framerect(col_marks, marks_alpha, cx - box_side / 2.0f, cy - box_side / 2.0f, box_side, box_side);
    cross(cx, cy);
    return;
  }
  // The empty test guards the flt[0] reads below.
  if (controls_taken() || flt.empty()) return;
  // A roll ratio of 0.5 puts the cross 50 pixels right of cx; a pitch ratio of 0.2 puts it at cy -
  // 20.
  cross(cx + yoke_travel * flt[0].yoke_roll_ratio, cy - yoke_travel * flt[0].yoke_pitch_ratio);
}
