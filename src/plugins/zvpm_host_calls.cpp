/*
 * Carries aircraft counts, camera values, aircraft paths and the shut-down between the simulator
 * and the plug-in manager, checking the manager's count and path before the simulator uses them.
 */
#include "plugins/zvpm_host_calls.h"

#include <cstring>

#include "files/paths.h"
#include "placement/veh_load_path.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_loader.h"
#include "shell/shell_globals.h"
#include "views/zoom.h"

int ZVPGetNumberPlanesToHandle(int count, int unused)
{
  if (!zvpmGetNumberPlanesToHandle) return count;
  const int answer = zvpmGetNumberPlanesToHandle(count, unused);
  // The user's aircraft is always the simulator's own.
  if (answer <= 0) return 1;
  // With count 5, an answer of 9 gives 5, 3 stays 3 and -1 has already given 1.
  return answer > count ? count : answer;
}

int ZVPCameraHook(double* x, double* y, double* z, double* pitch, double* heading, double* roll,
                  double* zoom_factor)
{
  if (!zvpmCameraHook) return 1;
  double* const values[] = {x, y, z, pitch, heading, roll, zoom_factor};
  float f[7];
  // The hook works on floats, so the seven doubles go through an array in its parameter order.
  for (int i = 0; i < 7; ++i) f[i] = static_cast<float>(*values[i]);
  const int answer = zvpmCameraHook(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6]);
  for (int i = 0; i < 7; ++i) *values[i] = f[i];
  if (answer == 0) {
    zoom.cock_psi = 0.0;
    zoom.cock_the = 0.0;
  }
  return answer;
}

void ZVPUpdatePlaneNameAndPath(int slot, std::string& path)
{
  if (!zvpmUpdatePlaneNameAndPath) return;
  const std::string full = app_path + path;
  const std::size_t slash = path.rfind('/');
  // "Aircraft/a.acf" gives "a.acf"; a path without a slash is its own name.
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  char name_buf[zvpm_plane_path_chars] = {};
  char path_buf[zvpm_plane_path_chars] = {};
  // Copying one byte less than the zeroed buffer keeps the last byte as terminator.
  std::strncpy(name_buf, name.c_str(), sizeof name_buf - 1);
  std::strncpy(path_buf, full.c_str(), sizeof path_buf - 1);
  zvpmUpdatePlaneNameAndPath(slot, name_buf, path_buf);
  // The manager may have filled the buffer to its end, so it is terminated again before being read
  // as a string.
  path_buf[sizeof path_buf - 1] = '\0';

  std::string rewritten = path_buf;
  std::string rest = rewritten.rfind(app_path, 0) == 0 ? rewritten.substr(app_path.size()) : rewritten;
  set_path_to_right_dirchars(rest);
  // The same rule as every other aircraft path handed in from outside: a
  // file of the install folder, never one reached by climbing out of it.
  if (rewritten.rfind(app_path, 0) != 0 || !acf_path_refusal(rest, zvpm_plane_path_chars - 1).empty()) {
    xer_write("Plugin error: tried to select airplane outside app path: " + rewritten + "\n");
    return;
  }
  // Stored without the install folder, in the same relative form it came in.
  path = rest;
}

void ZVPShutdownPlugins()
{
  // The manager's shut-down code lives in its library, so it has to run before that library is
  // closed.
  if (zvpmShutdownPlugins) zvpmShutdownPlugins();
  ZVUnloadDLL(zvpmDLL);
  zvpmDLL = nullptr;
  ZVUnloadDLL(widgetDLL);
  widgetDLL = nullptr;
}
