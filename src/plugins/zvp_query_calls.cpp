/*
 * Answers plug-in questions about the screen, mouse, camera, versions, paths and exported symbols,
 * and passes on requests to restart the flight or shift the scenery. The queries copy current
 * simulator values into whichever output pointers are not null. Loading an airport is the one call
 * with steps in order: look up the index, make it current, then restart there.
 */
#include "plugins/zvp_query_calls.h"

#include <string>

#include "apt/apt_tables.h"
#include "files/id_lookup.h"
#include "fm/flt.h"
#include "placement/load_region.h"
#include "placement/reset_flt.h"
#include "plugins/zvpm_loader.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "views/zoom.h"

namespace {

constexpr int menu_bar_strip = 18;
constexpr int airport_kind = 1, start_at_airport = 10;

void copy_path(char* to, const std::string& from)
{
  if (!to) return;
  // A longer path is cut to leave room for the terminator, which copy does not add.
  const std::size_t n = std::min<std::size_t>(from.size(), plugin_path_buffer - 1);
  from.copy(to, n);
  to[n] = '\0';
}

}  // namespace

void ZVGetScreenSize(int* width, int* height)
{
  if (width) *width = wins.draw_dx;
  if (height) *height = wins.draw_dy;
}

void ZVGetMouseLocation(int* x, int* y, int raw)
{
  if (x) *x = static_cast<int>(mnw.mouse_x);
  if (!y) return;
  // Unless raw is set, y stops 18 below the top: with a height of 768, a mouse at 760 reads as
  // 750.
  const int limit = wins.draw_dy - menu_bar_strip;
  *y = !raw && mnw.mouse_y > static_cast<float>(limit) ? limit : static_cast<int>(mnw.mouse_y);
}

float ZVGetElapsedTime() { return xtim.network_time_sec; }

void ZVReadCameraPosition(float* x, float* y, float* z, float* pitch, float* heading, float* roll, float* zoom_factor)
{
  const auto put = [](float* out, double v) {
    if (out) *out = static_cast<float>(v);
  };
  put(x, zoom.cam_x);
  put(y, zoom.cam_y);
  put(z, zoom.cam_z);
  put(pitch, zoom.cam_the);
  put(heading, zoom.cam_psi);
  put(roll, zoom.cam_phi);
  put(zoom_factor, zoom.zoom_rat_now);
}

void ZVGetVersions(int* program, int* interface)
{
  if (program) *program = plugin_program_version;
  if (interface) *interface = plugin_interface_version;
}

int ZVGetLanguage()
{
  const int l = mnw.language;
  // Languages 0 to 2 are reported as 1 to 3, leaving 0 for any other.
  return l >= 0 && l <= 2 ? l + 1 : 0;
}

void ZVGetSystemPath(char* path) { copy_path(path, app_path); }

void ZVGetPrefsPath(char* path) { copy_path(path, app_path + prefs_path + "Set Zarvex.prf"); }

void* ZVFindSymbol(const char* name)
{
  if (!name) return nullptr;
  // The first library wins when both export the name.
  if (void* found = ZVFindSymbol(zvpmDLL, name)) return found;
  return ZVFindSymbol(widgetDLL, name);
}

void ZVReinitFlight(int start, int) { reset_flt.init_flt_p_any(0, start); }

void ZVShiftScenery() { load_region(nullptr, 0.0f, 0.0f, scenery_shift_explicit); }

void ZVLoadAirport(const char* id)
{
  // An aircraft must exist, because its position is passed to the lookup.
  if (!id || flt.empty()) return;
  int index = 0;
  get_index_from_id(id, airport_kind, &index, flt[0].lat_deg, flt[0].lon_deg, nullptr, nullptr, nullptr, nullptr);
  stg.current_apt = index;
  reset_flt.init_flt_p_apt(0, start_at_airport, index, 0, 0, false);
}
