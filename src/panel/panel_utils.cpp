/*
 * Helps draw engine instruments that repeat once per engine, propeller, battery or similar part.
 * The get_next functions turn the current instrument type into a part count and a test, then
 * advance the caller's counter to the next part that passes, so successive instruments of one type
 * show successive parts. plot_eng_slider maps the pointer to a value and the value back to a knob
 * position, and plot_CC_ecam prints a labelled number. The current instrument is read from the
 * shared inst, which must be set before the calls.
 */
#include "panel/panel_utils.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ogl/gl_state.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/text_plot.h"
#include "shell/shell_globals.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// Engine kinds (veh_engn_class::type).
constexpr int eng_rcp_crb = 0;
constexpr int eng_rcp_inj = 1;
constexpr int eng_trb_fre = 2;
constexpr int eng_ele = 3;
constexpr int eng_jet_lob = 4;
constexpr int eng_jet_hib = 5;
constexpr int eng_tip = 7;
constexpr int eng_trb_fix = 8;

// Propeller kinds the pilot sets the pitch of.
constexpr int prop_constant_rpm = 1;
constexpr int prop_manual_pitch = 2;

// The nine display styles of the engine-gauge grid, each followed by the
// thirteen quantities in this order.
constexpr int grid_styles[] = {inst_EFIS_num_PRP, inst_panel_num_PRP, inst_eng_rnd_PRP, inst_eng_dig_PRP, inst_eng_all_PRP,
                               inst_eng_lin_PRP,  inst_ECAM_rnd_PRP,  inst_ECAM_pie_PRP, inst_ECAM_lin_PRP};
constexpr int grid_quantities = 13;
// The order is part of the type numbering: gauge_choice subtracts a style's first type and uses
// the remainder as one of these.
enum grid_quantity { q_PRP, q_ENG, q_N1, q_N2, q_MP, q_EPR, q_TRQ, q_MAS, q_pwr, q_FF, q_ITT, q_EGT, q_CHT };

// Shortens the grab zone at both ends of a slider's travel.
constexpr float grab_inset = 10.0f;

enum class part_test { every, none, shaft_engine, piston, jet, governed_prop };

struct part_choice {
  int count;
  part_test test;
};

const veh_class& acf() { return veh[0]; }

bool passes(part_test test, int i)
{
  const veh_class& v = acf();
  const auto k = static_cast<std::size_t>(i);
  // An index beyond the engine list becomes -1, which matches no engine kind, so it fails every
  // engine test instead of reading out of range.
  const int engine = k < v.engn.size() ? v.engn[k].type : -1;
  switch (test) {
    case part_test::every:
      return true;
    case part_test::none:
      return false;
    case part_test::shaft_engine:
      return engine == eng_rcp_crb || engine == eng_rcp_inj || engine == eng_trb_fre || engine == eng_ele ||
             engine == eng_tip || engine == eng_trb_fix;
    case part_test::piston:
      return engine == eng_rcp_crb || engine == eng_rcp_inj;
    case part_test::jet:
      return engine == eng_jet_lob || engine == eng_jet_hib;
    case part_test::governed_prop: {
      const int p = k < v.prop.size() ? v.prop[k].prop_type : -1;
      return p == prop_constant_rpm || p == prop_manual_pitch;
    }
  }
  return false;
}

// The next index after *counter, wrapped into 0 .. count - 1, that passes;
// 0 when count is 0 (the counter untouched) or nothing passes.
int step_counter(int* counter, part_choice c)
{
  if (c.count <= 0) return 0;
  for (int tries = 0; tries < c.count; ++tries) {
    // With four engines, pistons at 0 and 2 and a counter of 0, index 1 fails and 2 is returned;
    // the next call tries 3 and then returns 0. A counter that starts at -1 tries index 0 first.
    int next = (*counter + 1) % c.count;
    if (next < 0) next += c.count;
    *counter = next;
    if (passes(c.test, next)) return next;
  }
  // The counter has gone full circle here. Callers cannot tell this 0 from a real index 0.
  return 0;
}

part_choice handle_choice(int type)
{
  const veh_class& v = acf();
  if (type == inst_han_prop_vern || type == inst_han_prop_lin) return {v.acf_num_prop, part_test::governed_prop};
  // Relies on the handle types from inst_han_thrott_vern to inst_han_primer being consecutive in
  // the type table.
  if (type >= inst_han_thrott_vern && type <= inst_han_primer) return {v.acf_num_engn, part_test::every};
  return {v.acf_num_engn, part_test::none};
}

part_choice grid_choice(int quantity)
{
  const veh_class& v = acf();
  switch (quantity) {
    case q_PRP:
    case q_MAS:
      return {v.acf_num_prop, part_test::every};
    case q_ENG:
    case q_TRQ:
    case q_pwr:
      return {v.acf_num_engn, part_test::shaft_engine};
    case q_MP:
      return {v.acf_num_engn, part_test::piston};
    case q_EPR:
      return {v.acf_num_engn, part_test::jet};
    default:
      return {v.acf_num_engn, part_test::every};
  }
}

part_choice gauge_choice(int type)
{
  const veh_class& v = acf();
  // The grid types are recognised by range, so the switch below lists just the gauges outside the
  // grid.
  for (const int first : grid_styles)
    if (type >= first && type < first + grid_quantities) return grid_choice(type - first);
  switch (type) {
    case inst_eng_rnd_N1_tenth:
    case inst_eng_rnd_N2_tenth:
    case inst_eng_rnd_fuelP:
    case inst_eng_rnd_oilP:
    case inst_eng_rnd_oilT:
    case inst_eng_rnd_oilT_oilP:
    case inst_eng_rnd_CHT_EGT:
    case inst_eng_all_fuelP:
    case inst_eng_all_oilP:
    case inst_eng_all_oilT:
    case inst_panel_num_FP:
      return {v.acf_num_engn, part_test::every};
    case inst_eng_rnd_vac:
      return {2, part_test::every};
    case inst_eng_rnd_bat_amp:
    case inst_eng_rnd_bat_volt:
    case inst_panel_num_bat_volt:
    case inst_panel_num_bat_amps:
      return {v.acf_num_batteries, part_test::every};
    case inst_eng_rnd_gen_amp:
    case inst_panel_num_gen_amps:
      return {v.acf_num_generators, part_test::every};
    case inst_panel_num_bus_volt:
      return {v.acf_num_buses, part_test::every};
    default:
      return {v.acf_num_engn, part_test::none};
  }
}

// inst.ins_num must be a valid index into the panel vector; it is not checked here.
const veh_panl_class& current_record() { return acf().panl[static_cast<std::size_t>(inst.ins_num)]; }

// The key-frame output nearest value; ties keep the lower index.
float nearest_detent(float value)
{
  const veh_panl_class& rec = current_record();
  // The lower limit of 1 makes a record without key frames answer with its first output.
  const int n = std::clamp(rec.kf_count, 1, panl_key_frames);
  float best = rec.kf_output[0];
  for (int k = 1; k < n; ++k)
    if (std::fabs(rec.kf_output[k] - value) < std::fabs(best - value)) best = rec.kf_output[k];
  return best;
}

}  // namespace

int get_next_han(int* counter) { return step_counter(counter, handle_choice(inst.ins_type)); }

int get_next_eng(int* counter) { return step_counter(counter, gauge_choice(inst.ins_type)); }

// Handles dragging first and drawing second, so the knob is drawn at the value just set. The two
// throttle handle types skip the dragging part and show *value as it is.
void plot_eng_slider(float x, float val_lo, float val_hi, float y_lo, float y_hi, float half_width, int grabbed,
                     float* value, int frame, float frame_count, int detent_range)
{
  if (inst.draw_base == 0) return;
  const int type = inst.ins_type;
  const bool draws_only = type == inst_han_thrott_vern || type == inst_han_thrott_lin;
  const float s = inst.ins_size;
  if (!draws_only) {
    // Travel from -50 to 50 can be grabbed from -40 to 40. When the travel is shorter than twice
    // the inset the two ends cross, and min and max put them back in order; the same holds for
    // y_lo above y_hi.
    const float g1 = std::min(y_lo + grab_inset, y_hi - grab_inset);
    const float g2 = std::max(y_lo + grab_inset, y_hi - grab_inset);
    const bool hot = in_ins_box(x - half_width, g1, x + half_width, g2);
    if (hot) mnw.cursor_kind = ins_shows_hand(type) ? ins_cursor_hand : ins_cursor_button;
    // grabbed keeps a drag going after the pointer has left the box.
    if ((mnw.mouse_is_down != 0 && hot) || grabbed != 0) {
      const float h = mnw.mouse_y - wins.org_y;
      float v = 0.5f * (val_lo + val_hi);
      // The pointer is in window pixels, so the travel is scaled by the instrument size. For
      // values 0 to 1, travel -50 to 50 and size 2, a pointer at 50 gives 150 / 200 = 0.75.
      if (y_lo * s != y_hi * s) v = val_lo + (val_hi - val_lo) * (h - y_lo * s) / ((y_hi - y_lo) * s);
      // val_lo may be the larger limit on a reversed slider, and std::clamp needs its bounds in
      // ascending order.
      v = std::clamp(v, std::min(val_lo, val_hi), std::max(val_lo, val_hi));
      *value = v;
      if (detent_range != 0) {
        const float d = nearest_detent(v);
        // The range is in units of the value and exclusive: with a range of 3, 42 snaps to a
        // detent at 40 but not to one at 39.
        if (std::fabs(d - v) < static_cast<float>(detent_range)) *value = d;
      }
    }
  }
  float y = 0.5f * (y_lo + y_hi);
  // Equal limits would divide by zero, so the knob then stays in the middle of the travel.
  if (val_lo != val_hi) {
    y = y_lo + (y_hi - y_lo) * (*value - val_lo) / (val_hi - val_lo);
    y = std::clamp(y, std::min(y_lo, y_hi), std::max(y_lo, y_hi));
  }
  if (frame_count > 1.0f) {
    // The rod is the image's middle row stretched from halfway between the
    // knob and the middle of the travel to the knob.
    const float half_frame = inst.slot_w[0] / frame_count / 2.0f;
    // A six-frame image keeps its rods three frames after the knobs, so knob frame 1 uses rod
    // frame 4; other images have the rod in the next frame.
    const float rod_frame = static_cast<float>(frame) + (frame_count == 6.0f ? 3.0f : 1.0f);
    // With the knob below the middle, the quad's end lies under its start, which reverses its
    // winding; one-sided drawing could cull it.
    OGL_set_two_sided(1);
    ins_quad(0, 1.0f, x - half_frame, 0.5f * y + 0.25f * (y_lo + y_hi), rod_frame / frame_count, 0.5f,
             x + half_frame, y, (rod_frame + 1.0f) / frame_count, 0.5f, 0);
    OGL_set_two_sided(0);
  }
  plot_ins_overlay(x, y, 0.0f, static_cast<float>(frame), frame_count, 0, 1, 0);
}

void plot_CC_ecam(float x, float y, const std::string& label, float value, int digits, int decimals)
{
  TEXT_plot_string(x, y, label, 0.0f, 1.0f, 1);
  // Each digit short of four moves the number 6 to the right, so two digits start at x + 112 and
  // columns of differing length end together.
  TEXT_plot_number(x + 100.0f + 6.0f * static_cast<float>(4 - digits), y, value, digits, decimals, 0.0f, 1.0f, 1);
}
