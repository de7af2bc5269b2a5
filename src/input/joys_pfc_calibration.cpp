// Calibration of the PFC console's analogue axes: each column stores the
// current raw reading as one end of travel or as the centre.
#include "input/btn_calscale.h"
#include "input/joys.h"
#include "input/joys_pages.h"
#include "ogl/ogl_string.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"

namespace {

// Drawing colours and styles, and the raw reading that counts as the middle of travel.
constexpr int col_text = 52;
constexpr int style_inset = 18;
// Passed as the centre of a column that has none. Raw 0 to 128 is drawn as -1 to 1, so a mark at
// this value lies far outside the scale.
constexpr float no_centre = 9.9e9f;
constexpr float raw_mid = 64.0f;

struct pfc_column {
  const char* title;
  // Points at one of the flag pointers below, so columns such as ROLL and PITCH can share one
  // flag.
  int* const* shown_by;  // null: shown with a throttle quadrant
  const char* top;
  const char* bottom;
  bool has_centre;
  // Flips the sign of the drawn positions only; the stored readings stay raw.
  bool reversed;
};

int* const yoke = &joys.eq_pfc_yoke;
int* const pedals = &joys.eq_pfc_pedals;
int* const ailn = &joys.eq_pfc_ailn_trim;
int* const elev = &joys.eq_pfc_elev_trim;
int* const rudd = &joys.eq_pfc_rudd_trim;
int* const cowl = &joys.eq_pfc_cowl_slide;

// A row's position is its index in the PFC_axis arrays, so moving or inserting a row changes which
// axis its buttons calibrate.
const pfc_column columns[joy_pfc_axes] = {
    {"THROT-1", nullptr, "SET MAX", "SET MIN", false, true},  {"THROT-2", nullptr, "SET MAX", "SET MIN", false, true},
    {"THROT-3", nullptr, "SET MAX", "SET MIN", false, true},  {"THROT-4", nullptr, "SET MAX", "SET MIN", false, true},
    {"THROT-5", nullptr, "SET MAX", "SET MIN", false, true},  {"THROT-6", nullptr, "SET MAX", "SET MIN", false, true},
    {"ROLL", &yoke, "SET RIGT", "SET LEFT", true, false},     {"PITCH", &yoke, "SET UP", "SET DOWN", true, false},
    {"RUDDER", &pedals, "SET RIGT", "SET LEFT", true, false}, {"AIL-TRIM", &ailn, "SET RIGT", "SET LEFT", true, false},
    {"ELV-TRIM", &elev, "SET UP", "SET DOWN", true, false},   {"RUD-TRIM", &rudd, "SET RIGT", "SET LEFT", true, false},
    {"LFT BRAKE", &pedals, "SET MAX", "SET MIN", false, true}, {"RGT BRAKE", &pedals, "SET MAX", "SET MIN", false, true},
    {"LFT COWL", &cowl, "SET MAX", "SET MIN", false, false},  {"RGT COWL", &cowl, "SET MAX", "SET MIN", false, false},
};

bool shown(const pfc_column& c) { return c.shown_by ? **c.shown_by != 0 : joys.eq_pfc_throt != 0; }

}  // namespace

bool JOY_pfc_in_use()
{
  // The trim and cowl flags are not tested here, so their columns appear only together with one of
  // these. The centre console or eq_pfc_avio alone brings up the heading text without a column.
  return joys.eq_pfc_yoke || joys.eq_pfc_pedals || joys.eq_pfc_throt || joys.eq_pfc_centercon || joys.eq_pfc_avio;
}

void JOY_pfc_calibration()
{
  OGL_string(col_text, wins.box_dx * 0.5f, 250.0f,
             UTL_translate_string("These are the axes of your various and sundry PFC flight controls. Move each "
                                  "control to its center or extreme and hit the Left, Right, or Center button to "
                                  "calibrate that axis."),
             400.0f, charset_prop, just_center);
  for (int i = 0; i < joy_pfc_axes; ++i) {
    // The console's own centring replaces the joystick centres.
    for (float& c : joys.joy_ctr) c = 0.0f;
    const pfc_column& col = columns[i];
    if (!shown(col)) continue;
    // The place follows the axis index, not the number of columns drawn, so hidden columns leave
    // gaps: with pedals alone, RUDDER (index 8) still stands at x = 512.
    const float x = 16.0f + 62.0f * static_cast<float>(i);
    const float sign = col.reversed ? -1.0f : 1.0f;
    // Raw 96 becomes 0.5, or -0.5 in a reversed column.
    const auto d = [sign](float v) { return sign * (v - raw_mid) / raw_mid; };
    const float centre = col.has_centre ? d(joys.PFC_axis_cen[i]) : sign * no_centre;
    BTN_subwin(0.0f, style_inset, x, 65.0f, 62.0f, 132.0f, UTL_translate_string(col.title), nullptr, nullptr);
    BTN_calscale(2, x + 31.0f, 125.0f, 0.0f, d(joys.PFC_axis_raw[i]), d(joys.PFC_axis_min[i]),
                 d(joys.PFC_axis_max[i]), centre, "");
    if (BTN_action(x + 31.0f, 214.0f, 0.0f, 0, 1, UTL_translate_string(col.top), "-"))
      joys.PFC_axis_max[i] = joys.PFC_axis_raw[i];
    if (BTN_action(x + 31.0f, 47.0f, 0.0f, 0, 1, UTL_translate_string(col.bottom), "-"))
      joys.PFC_axis_min[i] = joys.PFC_axis_raw[i];
    // has_centre is tested first, so a column without a centre does not even draw this button.
    if (col.has_centre && BTN_action(x + 31.0f, 27.0f, 0.0f, 0, 1, UTL_translate_string("SET CTR"), "-"))
      joys.PFC_axis_cen[i] = joys.PFC_axis_raw[i];
  }
}
