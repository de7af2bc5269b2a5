/*
 * Serves the plug-ins' requests about aircraft slots: counting them, naming their files, loading
 * another file and drawing one at a chosen place. The full-path load strips the install folder and
 * hands the rest to the relative form, which checks path and slot before it changes the vehicle. A
 * draw borrows the slot's live flight state, overwrites it, plots the aircraft and puts the saved
 * values back, so the save must come first and the restore last.
 */
#include "plugins/zvpm_plane_calls.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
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

// The buffer must hold at least one character, since buffer - 1 would wrap at 0. A 300-character
// name for a buffer of 256 is cut to 255 plus the terminator.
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
  // Separators are unified before the path check, so the text that is checked is the text that is
  // stored.
  std::replace(p.begin(), p.end(), '\\', '/');
  std::string why = acf_path_refusal(p, plugin_path_chars);
  // The negative test comes before the cast, which would turn -1 into a huge index. The slot must
  // lie below the fixed limit and also within the vector as it is now.
  if (why.empty() && (slot < 0 || slot >= veh_slots || static_cast<std::size_t>(slot) >= veh.size()))
    why = "slot " + std::to_string(slot) + " does not exist";
  if (!why.empty()) {
    xer_write("A plug-in asked to load the aircraft \"" + p.substr(0, plugin_path_chars) + "\" but " + why + ".\n");
    return 0;
  }
  veh_class& v = veh[static_cast<std::size_t>(slot)];
  v.acf_path_rel = p;
  // load_veh is given no path, so acf_path_rel has to be set before this call.
  v.load_veh(start_kind_plugin, 0);
  return 1;
}

int ZVCountPlanes() { return stg.num_acf; }

void ZVGetPlaneName(int slot, char* full_path, char* file_name)
{
  if (slot < 0 || slot >= stg.num_acf || static_cast<std::size_t>(slot) >= veh.size()) return;
  const std::string& rel = veh[static_cast<std::size_t>(slot)].acf_path_rel;
  const std::size_t slash = rel.rfind('/');
  // "Aircraft/A/b.acf" gives "b.acf"; a path without a slash is itself the file name. Either
  // buffer may be null and is then skipped.
  if (file_name) copy_bounded(file_name, slash == std::string::npos ? rel : rel.substr(slash + 1), file_name_buffer);
  if (full_path) copy_bounded(full_path, app_path + rel, full_path_buffer);
}

void ZVLoadPlane(int slot, const char* full_path, const char*)
{
  if (!full_path || slot < 0 || slot >= stg.num_acf) return;
  std::string p = full_path;
  // rfind with position 0 can match at the very start alone, which makes this a prefix test.
  if (p.rfind(app_path, 0) != 0) {
    xer_write("WARNING: a plugin has tried to load the plane " + p.substr(0, plugin_path_chars) +
              ", but the file path to this plane is not in the Zarvex folder!\n");
    return;
  }
  // The string argument selects the relative overload, which still applies its own path and slot
  // checks.
  ZVLoadPlane(slot, p.substr(app_path.size()));
}

namespace {

constexpr int plane_view_kind = 4, placed_options = 143, at_origin_options = 4;
constexpr float warning_interval_s = 10.0f;
constexpr float default_thrust = 0.3f;

// The flight-state fields a draw overrides, saved and put back around it.
struct drawn_fields {
  double x, y, z;
  float theta, phi, psi, flaprat, sbrkrat, slatrat, swdi, FC_ptch, FC_hdng, FC_roll;
  float thro[flt_engines];

  static drawn_fields of(const flt_class& f)
  {
    // The initialiser follows the order of the members. A field added to the struct needs its
    // place here and a line in put, or a draw would leave it changed.
    drawn_fields d{f.local_x, f.local_y, f.local_z, f.theta, f.phi, f.psi, f.flaprat, f.sbrkrat, f.slatrat,
                   f.swdi, f.FC_ptch, f.FC_hdng, f.FC_roll, {}};
    for (int e = 0; e < flt_engines; ++e) d.thro[e] = f.engn[static_cast<std::size_t>(e)].thro;
    return d;
  }
  void put(flt_class& f) const
  {
    f.local_x = x;
    f.local_y = y;
    f.local_z = z;
    f.theta = theta;
    f.phi = phi;
    f.psi = psi;
    f.flaprat = flaprat;
    f.sbrkrat = sbrkrat;
    f.slatrat = slatrat;
    f.swdi = swdi;
    f.FC_ptch = FC_ptch;
    f.FC_hdng = FC_hdng;
    f.FC_roll = FC_roll;
    for (int e = 0; e < flt_engines; ++e) f.engn[static_cast<std::size_t>(e)].thro = thro[e];
  }
};

bool all_finite(std::initializer_list<float> values)
{
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

void warn_non_finite()
{
  static float last_warning = -1.0e9f;
  // A warning at 100 s silences those before 110 s, for all slots together. The far negative start
  // lets the first one through even at time 0.
  if (xtim.real_elapsed_time - last_warning < warning_interval_s) return;
  last_warning = xtim.real_elapsed_time;
  xer_write("Plugin error: a plugin drew an airplane at a position that is not a number; it was not drawn.\n");
}

}  // namespace

ZVPMPlaneDrawState_t ZVP_plane_draw_state(const ZVPMPlaneDrawState_t* given)
{
  ZVPMPlaneDrawState_t s{};
  s.size = sizeof s;
  s.thrust = default_thrust;
  if (!given || given->size <= 0) return s;
  // The size is known to be positive here, so the cast cannot wrap. Fields beyond the copied bytes
  // keep the defaults set above.
  const std::size_t bytes = std::min<std::size_t>(static_cast<std::size_t>(given->size), sizeof s);
  std::memcpy(&s, given, bytes);
  return s;
}

void ZVDrawPlane(int slot, float x, float y, float z, float pitch, float roll, float heading, int placement,
                 ZVPMPlaneDrawState_t* state)
{
  if (slot < 0 || static_cast<std::size_t>(slot) >= veh.size() || static_cast<std::size_t>(slot) >= flt.size())
    return;
  if (!all_finite({x, y, z, pitch, roll, heading})) {
    warn_non_finite();
    return;
  }
  flt_class& f = flt[static_cast<std::size_t>(slot)];
  const drawn_fields saved = drawn_fields::of(f);
  const ZVPMPlaneDrawState_t s = ZVP_plane_draw_state(state);
  // Starting from the saved values gives every member a value before the overrides.
  drawn_fields drawn = saved;
  drawn.x = x;
  drawn.y = y;
  drawn.z = z;
  drawn.theta = pitch;
  drawn.phi = roll;
  drawn.psi = heading;
  drawn.flaprat = s.flap;
  drawn.sbrkrat = s.speed_brake;
  drawn.slatrat = s.slat;
  drawn.swdi = s.wing_sweep;
  drawn.FC_ptch = s.yoke_pitch;
  drawn.FC_hdng = s.yoke_heading;
  drawn.FC_roll = s.yoke_roll;
  std::fill(std::begin(drawn.thro), std::end(drawn.thro), s.thrust);
  drawn.put(f);
  if (placement) {
    veh[static_cast<std::size_t>(slot)].plot_plane_3D(plugin_render_phase, plane_view_kind, placed_options);
  } else {
    glPushMatrix();
    // OpenGL applies the last call to a vertex first: the translation moves (x, y, z) to the
    // origin, then heading, pitch and roll turn about it. The push and pop keep the caller's
    // matrix.
    glRotatef(roll, 0, 0, 1);
    glRotatef(pitch, -1, 0, 0);
    glRotatef(heading, 0, 1, 0);
    glTranslatef(-x, -y, -z);
    veh[static_cast<std::size_t>(slot)].plot_plane_3D(plugin_render_phase, plane_view_kind, at_origin_options);
    glPopMatrix();
  }
  // No return may come between the two put calls, or the slot would keep the drawn position and
  // controls.
  saved.put(f);
}
