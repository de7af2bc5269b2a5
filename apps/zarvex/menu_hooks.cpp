#include <string>

#include "sim/app_handlemenu.h"
#include "ui/mbar.h"
#include "utl/dev_console.h"
#include "views/zoom.h"

// The menu actions come with the dispatcher; until then a choice is only
// recorded.
void APP_handlemenu(int id) { g_last_menu_id = id; }

namespace {

// The view items are checked while their view is the one in force.
struct view_item {
  int id;
  int view_type;
};
constexpr view_item kViewItems[] = {
    {1800, 0},  {1801, 12}, {1802, 13}, {1804, 14}, {1805, 15}, {1807, 16}, {1808, 17}, {1809, 18},
    {1810, 19}, {1811, 20}, {1813, 21}, {1814, 22}, {1815, 23}, {1816, 24},
};
constexpr int dev_console_item = 2121;

}  // namespace

void mbar_class::mbar_get_check_cmnd(int menu, int item, int* check, std::string*)
{
  if (menu < 0 || menu >= static_cast<int>(menus.size()) || item < 0 ||
      item >= static_cast<int>(menus[menu].items.size()))
    return;
  const int id = menus[menu].items[item].id;
  for (const view_item& v : kViewItems)
    if (v.id == id) *check = zoom.view_type == v.view_type ? 1 : 0;
  if (id == dev_console_item) *check = gShowDevCon ? 1 : 0;
}
