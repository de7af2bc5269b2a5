/*
 * Gives the pilot two ways to reach ATC: a text menu over the view and a window for filing a
 * flight plan. The menu routine draws when its mode is 0 and otherwise acts on the row under the
 * mouse; last_cmd carries the open submenu between those calls. The window edits the plan in place
 * and hands it to ATCFileFlightPlan when File is pressed.
 */
#include <cctype>
#include <string>
#include <vector>

#include "atc/aitc.h"
#include "atc/atc_aircraft_controller_side.h"
#include "atc/atc_file_flight_plan.h"
#include "atc/atc_init.h"
#include "atc/atc_pilot_menu.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "ui/btn_mouse.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_text_field.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"

namespace {

constexpr int col_menu = 56;
constexpr float menu_top = 734.0f, menu_left = 5.0f, row_step = 10.0f;
constexpr float row_frame_w = 340.0f;
constexpr int route_max = 4000;

// The submenu shown; 0 the top level.
int last_cmd = 0;

void upper_first_four(char* id)
{
  // The cast matters because toupper is undefined for negative char values. Ids shorter than four
  // letters end the loop at their terminator.
  for (int i = 0; i < 4 && id[i] != 0; ++i) id[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[i])));
}

}  // namespace

void aitc_class::aitc_options(int mode)
{
  std::vector<ATCPilotMenuItem> items;
  ATCGetPilotMenu(last_cmd, items);
  // A submenu may have nothing to offer; going back to the top level lets the next call start from
  // there.
  if (items.empty()) {
    last_cmd = 0;
    return;
  }
  const float top = area_bottom + menu_top, left = area_left + menu_left;
  // Only the mouse height picks the row. With top at 734, a mouse at 726 gives (8 + 7) / 10, so
  // row 1, whose text is drawn at 724.
  const int r = static_cast<int>((top - BTN_mouse_y() + 7.0f) / row_step);
  const int n = static_cast<int>(items.size());
  if (mode == 0) {
    for (int i = 0; i < n; ++i)
      OGL_string(col_menu, left, top - row_step * static_cast<float>(i), items[static_cast<std::size_t>(i)].text, 9999.0f,
                 charset_prop, just_left);
    if (r >= 0 && r <= n - 1)
      OGL_framerect(col_menu, 1.0f, left - 2.0f, top - 2.0f - row_step * static_cast<float>(r), row_frame_w, row_step);
    return;
  }
  if (r >= 0 && r <= n - 1) {
    const ATCPilotMenuItem& item = items[static_cast<std::size_t>(r)];
    if (item.has_submenu) {
      last_cmd = item.command;
      return;
    }
    ATCDoPilotMenuCmd(item.command);
  }
  // Reached after a command has run or a click outside the rows; opening a submenu returns earlier
  // and keeps the menu up.
  last_cmd = 0;
  menu_shown = 0;
}

void aitc_class::aitc_wind()
{
  // Static, so a typed route is still there when the window is opened again.
  static std::string route;
  BTN_fillwin(1, 24);
  float sub_x = 0.0f, sub_y = 0.0f;
  BTN_subwin(0, 18, -1, -1, -1, 90, "", &sub_x, &sub_y);
  BTN_subwin(0, 16, -1, sub_y, -1, -1, "", nullptr, nullptr);

  if (BTN_bool(100, 490, &ifr_box,
               UTL_translate_string(
                   "type plan|IFR { You have to have an instrument rating to file an IFR (Instrument Flight Rules) plan. "
                   "Expect controllers to stay with you throughout the flight if you file this type of plan, and happily "
                   "clear you for instrument approaches if the weather is crummy."),
               0) &&
      ifr_box)
    vfr_box = 0;
  if (BTN_bool(100, 470, &vfr_box,
               UTL_translate_string("|VFR { Any pilot may file this type of plan. Controllers will only offer you visual "
                                    "approaches on this type of plan. Expect controllers to get worried if you request "
                                    "an instrument approach."),
               0) &&
      vfr_box)
    ifr_box = 0;
  BTN_enterstring(100, 420, departure, 4, UTL_translate_string("Departure point|(ID)"), 35, 1);
  upper_first_four(departure);
  BTN_flt(250, 420, &enroute_alt_ft, 5, 0, 0,
          UTL_translate_string("Enroute altitude|(ft) { ATC will expect you to maintain this altitude unless you amend "
                               "your flight plan enroute."));
  BTN_enterstring(400, 420, arrival, 4, UTL_translate_string("Arrival point|(ID)"), 35, 1);
  upper_first_four(arrival);
  BTN_enterstring(100, 380, &route, route_max, "Route", wins.box_dx - 120.0f, 1);
  if (BTN_action(100, 340, 100, 0, 1, "Cancel", "")) wins.start_win(0);
  if (BTN_action(300, 340, 100, 0, 1, "File", "")) {
    // Ticking one box clears the other, but unticking leaves both clear; such a plan goes in as
    // IFR, since only vfr_box is tested.
    ATCFileFlightPlan(nullptr, vfr_box ? atc_flight_vfr : atc_flight_ifr, departure, arrival, enroute_alt_ft, route);
    wins.start_win(0);
  }
}
