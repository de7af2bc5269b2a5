/*
 * Keeps the list of full-screen modes and ties it to the pick held in wins.
 * MACIBM_find_monitor_modes restarts the list and hands add_mode_if_needed to the monitor scan,
 * which filters what it is given. The pick is stored as size, depth and rate, not as an index, so
 * it still finds its entry when a rebuild changes the order.
 */
#include "shell/screen_modes.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "shell/x_window.h"
#include "ui/wins.h"
#include "utl/monitors.h"
#include "utl/translate.h"

std::vector<monitor_res_struct> g_res_vec;

namespace {

constexpr int min_mode_dx = 1024;
constexpr int min_mode_dy = 768;
constexpr int min_mode_bpp = 16;
// Refresh rates worth offering; 0 means the server gave none.
constexpr std::array<int, 10> listed_rates = {0, 60, 70, 72, 75, 80, 85, 90, 100, 140};

std::string mode_label(int width, int height, int bpp, int hz)
{
  char label[96];
  // Without a known rate the label stops at the depth, as in "1024 x 768, 32 bit".
  if (hz > 1)
    std::snprintf(label, sizeof(label), "%d x %d, %d bit (%d hz)", width, height, bpp, hz);
  else
    std::snprintf(label, sizeof(label), "%d x %d, %d bit", width, height, bpp);
  return label;
}

bool is_picked(const monitor_res_struct& m)
{
  return m.width == wins.pick_dx && m.height == wins.pick_dy && m.bpp == wins.pick_bpp && m.hz == wins.pick_hz;
}

}  // namespace

void MACIBM_find_monitor_modes()
{
  g_res_vec.clear();
  // The zeros stand for the desktop's own mode: MACIBM_set_monitor_res takes width and height 0 as
  // the request to restore it.
  g_res_vec.push_back({0, 0, 0, 0, UTL_translate_string("Default Monitor Settings")});
  UTL_get_all_monitor_modes(0, add_mode_if_needed);
}

void add_mode_if_needed(int width, int height, int bpp, int hz)
{
  std::string label = mode_label(width, height, bpp, hz);
  if (width < min_mode_dx || height < min_mode_dy || bpp < min_mode_bpp) return;
  if (std::find(listed_rates.begin(), listed_rates.end(), hz) == listed_rates.end()) return;
  // The label spells out size, depth and rate, so comparing labels compares modes.
  for (const monitor_res_struct& m : g_res_vec)
    if (m.label == label) return;
  g_res_vec.push_back({width, height, bpp, hz, std::move(label)});
}

int MACIBM_get_picked_mode()
{
  const auto it = std::find_if(g_res_vec.begin(), g_res_vec.end(), is_picked);
  // With no match the iterator is the end, which gives the list's size; MACIBM_set_picked_mode
  // turns that index down.
  return static_cast<int>(it - g_res_vec.begin());
}

int MACIBM_set_picked_mode(int index)
{
  if (index < 0 || index >= static_cast<int>(g_res_vec.size())) return 0;
  const monitor_res_struct& m = g_res_vec[static_cast<size_t>(index)];
  if (is_picked(m)) return 0;
  wins.pick_dx = m.width;
  wins.pick_dy = m.height;
  wins.pick_bpp = m.bpp;
  wins.pick_hz = m.hz;
  return 1;
}

void MACIBM_get_res_now(int& width, int& height, int& bpp, int& hz)
{
  UTL_get_monitor_res(0, nullptr, nullptr, &width, &height, &bpp, &hz);
}

int MACIBM_set_monitor_res(int width, int height, int bpp, int hz)
{
  // Held until the function returns, so it spans both the restore and the mode change.
  const resize_guard guard;
  if (width == 0 && height == 0) {
    UTL_restore_monitor_res(0);
    return 1;
  }
  return UTL_set_monitor_res(0, width, height, bpp, hz) ? 1 : 0;
}
