#include "hwr_param_frame.h"

#include <iterator>

float tab_dy = 0.0f;

namespace {

// The tabbed windows of the second set and the tab each shows.
constexpr int tabbed_windows[] = {614, 618, 620, 622, 900, 906, 908, 909, 911};
int cur_tabs[std::size(tabbed_windows)] = {};

}  // namespace

int* HWR_cur_tab(int window_id)
{
  for (std::size_t i = 0; i < std::size(tabbed_windows); ++i)
    if (tabbed_windows[i] == window_id) return &cur_tabs[i];
  return nullptr;
}
