// The Instrument Limits window: per instrument kind, the scale of its round
// dials and the format of its digital readouts.
#include <string>

#include "hwr_edit_fields.h"
#include "hwr_param_frame.h"
#include "hwr_param_screens.h"
#include "shell/shell_globals.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

constexpr int section = 16;
constexpr int kinds = 37;
constexpr int first_of_second_tab = 30;
// The index of the "-RADALT" row in kKinds; it must move with that row.
constexpr int radio_altimeter = 29;

struct kind_row {
  const char* label;
  int digits, decimals;
};
// A row's position is its index into the design's acf_cus_ arrays, so reordering the table would
// tie stored settings to other instruments.
const kind_row kKinds[kinds] = {
    {"-ASI", 4, 0},    {"-MACH", 4, 2},  {"-VVI", 5, 0},    {"-ALT", 5, 0},     {"-TACH", 5, 0},   {"-N1", 3, 0},
    {"-N2", 3, 0},     {"-MPR", 4, 1},   {"-EPR", 4, 2},    {"-TRQ", 5, 0},     {"-FF", 5, 0},     {"-ITT", 4, 0},
    {"-EGT", 4, 0},    {"-CHT", 3, 0},   {"-OIL P", 3, 0},  {"-OIL T", 3, 0},   {"-HYD Q", 3, 2},  {"-HYD P", 4, 0},
    {"-FUEL1", 3, 2},  {"-FUEL2", 3, 2}, {"-FUEL3", 3, 2},  {"-DROPT", 3, 2},   {"-FLAP", 3, 2},   {"-VARIO", 5, 0},
    {"-AMPS", 3, 0},   {"-VOLT", 3, 0},  {"-VACUUM", 3, 1}, {"-FUEL P", 4, 1},  {"-AOA", 3, 1},    {"-RADALT", 4, 0},
    {"-OAT", 3, 0},    {"-TAT", 4, 0},   {"-power", 4, 0},  {"-APU", 3, 0},     {"-XMSN P", 3, 0}, {"-XMSN T", 3, 0},
    {"-MAST T", 5, 0},
};

const char* const kRowHelp =
    "{Check this box to override the default instrument settings for this instrument. The airspeed and vertical "
    "speed settings apply only to the adaptive airspeed and vertical speed instruments.";

void round_fields(veh_class& d, int i, float x, float y)
{
  const kind_row& k = kKinds[i];
  // Wider numbers start further left so that their right edges line up: at 10 units per digit, the
  // low value starts at x + 40 with 5 digits and at x + 60 with 3.
  const float w = 10.0f * static_cast<float>(k.digits);
  HWR_flt(x + 90 - w, y, &d.acf_cus_rnd_lo_val[i], k.digits, k.decimals, 1, "val");
  HWR_flt(x + 160 - w, y, &d.acf_cus_rnd_hi_val[i], k.digits, k.decimals, 1, "{highest value shown");
  HWR_flt(x + 205, y, &d.acf_cus_rnd_lo_ang[i], 3, 0, 1, "ang");
  HWR_flt(x + 255, y, &d.acf_cus_rnd_hi_ang[i], 4, 0, 1, "{needle angle of the highest value");
  if (i != radio_altimeter) {
    HWR_bool(x + 315, y + 15, &d.acf_cus_rnd_mirror[i], "|mirror");
    HWR_bool(x + 315, y, &d.acf_cus_non_lin[i], "|-halve over");
  }
  HWR_bool(x + 315, y - 15, &d.acf_cus_rnd_label[i], "|label");
  // The halving value has no effect on a linear scale, so its field appears just while halving is
  // on.
  if (d.acf_cus_non_lin[i])
    HWR_flt(x + 440 - w, y, &d.acf_cus_doub_val[i], k.digits, k.decimals, 1, "{value above which the scale is halved");
}

void digital_fields(veh_class& d, int i, float x, float y)
{
  HWR_flt(x + 70, y, &d.acf_cus_dig_offset[i], 6, 3, 1, "offset");
  HWR_flt(x + 190, y, &d.acf_cus_dig_scale[i], 6, 3, 1, "scale");
  HWR_int_range(x + 320, y, &d.acf_cus_dig_dig[i], 1, 1, 6, "digits");
  HWR_int_range(x + 345, y, &d.acf_cus_dig_dec[i], 1, 0, 6, "|decimals");
}

}  // namespace

void HWR_limits_screen(veh_class& d, int tab)
{
  const float half = wins.box_dx / 2.0f;
  // The left box returns in wx the position where the right box starts, so this call must come
  // first.
  BTN_subwin(tab_dy, section, 10, 10, half - 18.0f, -1, "", &wx, nullptr);
  BTN_subwin(tab_dy, section, wx, 10, -1, -1, "", nullptr, nullptr);
  // Tabs 0 and 1 edit round dials, 2 and 3 digital readouts; the odd tab of each pair shows the
  // kinds from 30 on.
  const bool round = tab == 0 || tab == 1;
  const bool second = tab == 1 || tab == 3;
  for (int i = 0; i < kinds; ++i) {
    if ((i >= first_of_second_tab) != second) continue;
    // Two columns of fifteen rows: kind 17 lands at x = 54 + 512 = 566 and y = 670 - 90 = 580. The
    // % 30 brings kind 32, on a second tab, back to the first column at x = 54 and y = 580.
    const float x = 54.0f + 512.0f * static_cast<float>((i % 30) / 15);
    const float y = 670.0f - 45.0f * static_cast<float>(i % 15);
    const std::string label = std::string(kKinds[i].label) + kRowHelp;
    if (round) {
      HWR_bool(x + 5, y, &d.acf_cus_rnd_use[i], label);
      // Tested after the checkbox call, so the detail fields follow the box's current state and
      // stay hidden while the defaults apply.
      if (d.acf_cus_rnd_use[i]) round_fields(d, i, x, y);
    } else {
      HWR_bool(x + 5, y, &d.acf_cus_dig_use[i], label);
      if (d.acf_cus_dig_use[i]) digital_fields(d, i, x, y);
    }
  }
}
