// The editor's aircraft draw: the export records one draw into the whole
// aircraft's object file, in metres; the wire-frame view carries the
// reference-point markers; hidden attached objects are drawn in no pass.
#include "acdraw/acdraw_hooks.h"

#include <string>

#include "acdraw/acdraw_state.h"
#include "hwr_path_fits.h"
#include "hwr_settings.h"
#include "obj/obj_write_v8.h"
#include "veh/veh.h"

namespace {

constexpr float feet_to_metres = 0.3048f;

}  // namespace

std::unique_ptr<OBJ_create> APP_acf_builder(const veh_class& v)
{
  if (hwr_stg.obj_export_active == 0 || !HWR_path_fits(v.acf_path_rel))
    return std::make_unique<OBJ_create>(nullptr, nullptr, nullptr, 1.0f);
  // Exactly one draw is recorded: the first after the request.
  hwr_stg.obj_export_active = 0;
  // The paint beside the aircraft file: its path without the extension.
  std::string texture = v.acf_path_rel;
  if (texture.size() >= 4 && texture[texture.size() - 4] == '.') texture.resize(texture.size() - 4);
  texture += "_paint.png";
  return std::make_unique<OBJ_create>("aircraft.obj", texture.c_str(), nullptr, feet_to_metres);
}

void APP_acf_overlay(veh_class& v, int options)
{
  if (options & draw_wireframe) v.plot_plane_3D_visi_HWR();
}

bool APP_att_obj_hidden(int i) { return i >= 0 && i < hwr_hidden_objects && hwr_stg.hide_obj[i] != 0; }
