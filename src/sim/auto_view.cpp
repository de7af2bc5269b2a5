#include "sim/auto_view.h"

#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"
#include "sim/random_position.h"
#include "sim/xtim.h"
#include "utl/random_int.h"

namespace {

constexpr float min_wait_sec = 10.0f;
constexpr float wait_span_sec = 20.0f;
constexpr int first_view_item = 1800;
constexpr int last_view_item = 1816;
// The 3-D cockpit looks with command and with mouse: the automatic change
// never stays in them.
constexpr int cockpit_look_items[] = {1804, 1805};

float next_change_time = 0.0f;

}  // namespace

void SIM_auto_view_per_frame()
{
  if (!stg.auto_view_change || xtim.total_running_time <= next_change_time) return;
  next_change_time =
      xtim.total_running_time + min_wait_sec + static_cast<float>(random_unit()) * wait_span_sec;
  const int choice = int_rand(first_view_item, last_view_item);
  APP_handlemenu(choice);
  for (int look : cockpit_look_items)
    if (choice == look) APP_handlemenu(first_view_item);
}
