/*
 * Draws three tabs that share datW_tab, then the body for its value; testing it after the tabs
 * lets a change made by BTN_tab show in the same frame.
 */
#include "windows/data_io_wind.h"

#include "net/dout.h"
#include "sim/flight_test.h"
#include "ui/btn_window.h"
#include "utl/translate.h"

int datW_tab = 0;

namespace {

constexpr int closable = 1;
constexpr int kind_tabs = 1;
constexpr const char* tab_labels[] = {"Data Set", "Data See", "Flight-Test"};

}  // namespace

void data_io_wind()
{
  BTN_fillwin(closable, kind_tabs);
  for (int i = 0; i < 3; ++i) BTN_tab(i, 0, &datW_tab, i, UTL_translate_string(tab_labels[i]));
  if (datW_tab == datW_tab_set) dout.dout_wind_set();
  if (datW_tab == datW_tab_see) dout.dout_wind_see();
  if (datW_tab == datW_tab_flight_test) test.test_wind();
}
