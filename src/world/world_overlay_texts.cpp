/*
 * Picks the warning and status texts that apply at this moment and draws them over the world. Each
 * table row pairs a distance below the window's top and an untranslated text with a test on the
 * simulator's globals; lines_that_hold runs the tests in table order and translates the texts that
 * pass. The draw functions rebuild their list on each call, so a text goes as soon as its
 * condition ends. They also check for a replay, which the list functions leave out.
 */
#include "world/world_overlay_texts.h"

#include <algorithm>
#include <cstddef>

#include "fm/flt.h"
#include "net/dout.h"
#include "net/inet.h"
#include "ogl/ogl_text_measure.h"
#include "ogl/ogl_text_plates.h"
#include "shell/shell_globals.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "ui/btn_text_field.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

constexpr int col_text = 0;
constexpr float warning_left_from_right = 126.0f;
constexpr int fail_tire = 100;  // + gear index
constexpr int drop_mode = 24;   // slot 1 hangs under the user's aircraft for a drop
constexpr int sep_mode = 25;    // ... for a separation
constexpr float chat_dx = -450.0f, chat_below_top = 120.0f, chat_width = 1050.0f;
constexpr int chat_max_len = inet_chat_text_size - 1;

// The test is a plain function pointer, so a lambda in the tables may capture nothing and has to
// read globals.
struct overlay_rule {
  float below_top;
  const char* text;
  bool (*holds)();
};

// The user's aircraft with its design, or null before one is loaded.
const flt_class* user_flt()
{
  // The size is tested first because an empty list has no flt[0]. Once the result is not null,
  // callers may follow veh_link without a test of their own.
  if (flt.empty() || flt[0].veh_link == nullptr) return nullptr;
  return &flt[0];
}

bool disk_output_active()
{
  return dout.output_disk != 0 && std::any_of(dout.data_to_disk.begin(), dout.data_to_disk.end(),
                                              [](int on) { return on != 0; });
}

bool tire_blown()
{
  const flt_class* f = user_flt();
  if (f == nullptr) return false;
  // Both limits are needed, as the design's gear list may be shorter than veh_gears. Gears of type
  // 0 are skipped; gear 2 is looked up as failure 102.
  for (int g = 0; g < veh_gears && static_cast<std::size_t>(g) < f->veh_link->gear.size(); ++g)
    if (f->veh_link->gear[static_cast<std::size_t>(g)].gear_type != 0 && f->broken(0, fail_tire + g, 0)) return true;
  return false;
}

bool carb_ice()
{
  const flt_class* f = user_flt();
  if (f == nullptr) return false;
  for (int e = 0; e < f->veh_link->acf_num_engn && e < flt_engines; ++e)
    if (f->engn[static_cast<std::size_t>(e)].crbice > 0.01f) return true;
  return false;
}

bool slot1_mode(int mode) { return flt.size() > 1 && flt[1].update_type == mode; }

// Each warning has its own row, 10 pixels from the next, so several can show together; one that
// does not hold leaves its row blank and the others stay put.
const overlay_rule warning_rules[] = {
    {30.0f, "net data saving to disk!", [] { return mnw.debug_network != 0; }},
    {40.0f, "disk data saving to disk!", disk_output_active},
    {50.0f, "tire blown!", tire_blown},
    {60.0f, "carb ice suspected!", carb_ice},
    {70.0f, "structure over-G!", [] { return ren.over_g != 0; }},
    {80.0f, "structure over-speed!", [] { return ren.over_vne != 0; }},
    {90.0f, "flap over-speed!", [] { return ren.over_vfe != 0; }},
    {100.0f, "gear over-speed!", [] { return ren.over_vle != 0; }},
};

// The speeds are set from fixed steps, so they compare exactly.
const overlay_rule status_rules[] = {
    {50.0f, "<    Release brakes to launch   >", [] { return ren.cat_attached != 0; }},
    {60.0f, "<   Release brakes to take off  >", [] { return ren.glider_tow_armed != 0; }},
    {70.0f, "< Space bar to release tow-rope >", [] { return ren.glider_tow_linked != 0; }},
    {80.0f, "<    Release brakes for winch   >", [] { return ren.winch_armed != 0; }},
    {90.0f, "<   Space bar to release winch  >", [] { return ren.winch_linked != 0; }},
    {100.0f, "<       Space bar to drop       >", [] { return slot1_mode(drop_mode); }},
    {100.0f, "<       Space bar to sep        >", [] { return slot1_mode(sep_mode); }},
    {110.0f, "<             PAUSED            >", [] { return xtim.sim_speed == 0.0f; }},
    {110.0f, "<         2x time-speed         >", [] { return xtim.sim_speed == 2.0f; }},
    {110.0f, "<         4x time-speed         >", [] { return xtim.sim_speed == 4.0f; }},
    {110.0f, "<         6x time-speed         >", [] { return xtim.sim_speed == 6.0f; }},
    {120.0f, "<             FROZEN            >", [] { return xtim.ground_speed == 0.0f; }},
    {120.0f, "<        2x ground-speed        >", [] { return xtim.ground_speed == 2.0f; }},
    {120.0f, "<        4x ground-speed        >", [] { return xtim.ground_speed == 4.0f; }},
    {120.0f, "<        6x ground-speed        >", [] { return xtim.ground_speed == 6.0f; }},
    {130.0f, "ANCHOR DEPLOYED!", [] { return user_flt() != nullptr && flt[0].anchored != 0; }},
};

template <std::size_t N>
std::vector<overlay_line> lines_that_hold(const overlay_rule (&rules)[N])
{
  std::vector<overlay_line> out;
  // Rows that share a distance, such as the time speeds at 110, rely on tests that exclude each
  // other; two holding at once would be drawn over one another.
  for (const overlay_rule& r : rules)
    if (r.holds()) out.push_back({r.below_top, UTL_translate_string(r.text)});
  return out;
}

}  // namespace

std::vector<overlay_line> OVL_warnings_now() { return lines_that_hold(warning_rules); }
std::vector<overlay_line> OVL_status_now() { return lines_that_hold(status_rules); }

void OVL_draw_warnings(float W, float H)
{
  if (stg.warn_text == 0 || mnw.replay_state != 0) return;
  // OGL_gray_string takes the text's centre, so half the measured width is added to line up the
  // left edges: with W = 1024 the edge is at 898, and an 80-pixel text is centred on 938.
  const float left = W - warning_left_from_right;
  for (const overlay_line& l : OVL_warnings_now())
    OGL_gray_string(col_text, left + OGL_measure_string(l.text) / 2.0f, H - l.below_top, l.text);
}

void OVL_draw_status(float cx, float H)
{
  if (!what.this_machine_runs_fm()) return;
  if (mnw.replay_state == 0)
    for (const overlay_line& l : OVL_status_now()) OGL_gray_string(col_text, cx, H - l.below_top, l.text);
  // Outside the replay test, so the entry field stays during a replay. The length limit is one
  // below inet_chat_text_size, which leaves room for a terminating zero.
  if (mnw.chat_typing != 0)
    BTN_enterstring(cx + chat_dx, H - chat_below_top, inet.chat_text, chat_max_len, "", chat_width, 1);
}
