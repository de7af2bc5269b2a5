/*
 * Holds the editor's settings and resets them all, deriving the panel dividers from the window
 * size.
 */
#include "hwr_settings.h"

hwr_settings hwr_stg;

void HWR_set_settings_defaults(int window_dx, int window_dy)
{
  hwr_stg = hwr_settings{};
  hwr_stg.split_left = 0.75f * static_cast<float>(window_dx);
  hwr_stg.split_right = 0.25f * static_cast<float>(window_dx);
  hwr_stg.split_rv = 0.5f * static_cast<float>(window_dy);
  hwr_stg.split_lv = 0.25f * static_cast<float>(window_dy);
}
