#include "plugins/zvpm_plane_calls.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "fm/flt.h"
#include "placement/veh_load_path.h"
#include "plugins/zvpm_render_phase.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

constexpr int start_kind_plugin = 8;  // the nearest airport
constexpr std::size_t plugin_path_chars = path_buffer_size - 1;
constexpr std::size_t full_path_buffer = 512;
constexpr std::size_t file_name_buffer = 256;

void copy_bounded(char* to, const std::string& from, std::size_t buffer)
{
  const std::size_t n = std::min(from.size(), buffer - 1);
  from.copy(to, n);
  to[n] = '\0';
}

}  // namespace

int ZVLoadPlane(int slot, const std::string& path)
{
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  std::string why = acf_path_refusal(p, plugin_path_chars);
  if (why.empty() && (slot < 0 || slot >= veh_slots || static_cast<std::size_t>(slot) >= veh.size()))
    why = "slot " + std::to_string(slot) + " does not exist";
  if (!why.empty()) {
    xer_write("A plug-in asked to load the aircraft \"" + p.substr(0, plugin_path_chars) + "\" but " + why + ".\n");
    return 0;
  }
  veh_class& v = veh[static_cast<std::size_t>(slot)];
  v.acf_path_rel = p;
  v.load_veh(start_kind_plugin, 0);
  return 1;
}

int ZVCountPlanes() { return stg.num_acf; }

void ZVGetPlaneName(int slot, char* full_path, char* file_name)
{
  if (slot < 0 || slot >= stg.num_acf || static_cast<std::size_t>(slot) >= veh.size()) return;
  const std::string& rel = veh[static_cast<std::size_t>(slot)].acf_path_rel;
  const std::size_t slash = rel.rfind('/');
  if (file_name) copy_bounded(file_name, slash == std::string::npos ? rel : rel.substr(slash + 1), file_name_buffer);
  if (full_path) copy_bounded(full_path, app_path + rel, full_path_buffer);
}

void ZVLoadPlane(int slot, const char* full_path, const char*)
{
  if (!full_path || slot < 0 || slot >= stg.num_acf) return;
  std::string p = full_path;
  if (p.rfind(app_path, 0) != 0) {
    xer_write("WARNING: a plugin has tried to load the plane " + p.substr(0, plugin_path_chars) +
              ", but the file path to this plane is not in the Zarvex folder!\n");
    return;
  }
  ZVLoadPlane(slot, p.substr(app_path.size()));
}

namespace {

constexpr int plane_view_kind = 4, placed_options = 143, at_origin_options = 4;
constexpr float warning_interval_s = 10.0f;

bool all_finite(std::initializer_list<float> values)
{
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

void warn_non_finite()
{
  static float last_warning = -1.0e9f;
  if (xtim.real_elapsed_time - last_warning < warning_interval_s) return;
  last_warning = xtim.real_elapsed_time;
  xer_write("Plugin error: a plugin drew an airplane at a position that is not a number; it was not drawn.\n");
}

}  // namespace

void ZVDrawPlane(int slot, float x, float y, float z, float pitch, float roll, float heading, int placement,
                 ZVPMPlaneDrawState_t*)
{
  if (slot < 0 || static_cast<std::size_t>(slot) >= veh.size() || static_cast<std::size_t>(slot) >= flt.size())
    return;
  if (!all_finite({x, y, z, pitch, roll, heading})) {
    warn_non_finite();
    return;
  }
  flt_class& f = flt[static_cast<std::size_t>(slot)];
  const double saved_pos[3] = {f.local_x, f.local_y, f.local_z};
  const float saved_att[3] = {f.theta, f.phi, f.psi};
  f.local_x = x;
  f.local_y = y;
  f.local_z = z;
  f.theta = pitch;
  f.phi = roll;
  f.psi = heading;
  if (placement) {
    veh[static_cast<std::size_t>(slot)].plot_plane_3D(plugin_render_phase, plane_view_kind, placed_options);
  } else {
    glPushMatrix();
    glRotatef(roll, 0, 0, 1);
    glRotatef(pitch, -1, 0, 0);
    glRotatef(heading, 0, 1, 0);
    glTranslatef(-x, -y, -z);
    veh[static_cast<std::size_t>(slot)].plot_plane_3D(plugin_render_phase, plane_view_kind, at_origin_options);
    glPopMatrix();
  }
  f.local_x = saved_pos[0];
  f.local_y = saved_pos[1];
  f.local_z = saved_pos[2];
  f.theta = saved_att[0];
  f.phi = saved_att[1];
  f.psi = saved_att[2];
}
