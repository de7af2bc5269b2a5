/*
 * Looks up a light's definition by name, adding parameters when the definition takes some, and
 * draws the result through a copy of the camera moved to the light. With no name or no camera,
 * nothing is drawn or recorded.
 */
#include "acdraw/build_any_light.h"

#include <string>

#include "obj/obj_app_hooks.h"
#include "obj/obj_light_table.h"
#include "obj/obj_lights.h"
#include "obj/obj_write_v8.h"
#include "ogl/ogl_camera.h"

void build_any_light(const char* name, const char* export_name, float x, float y, float z, float psi, float the,
                     std::vector<OBJ_lightinfo>&, xcam_class* cam, OBJ_create* obj, std::initializer_list<double> params)
{
  if (name == nullptr || cam == nullptr) return;
  std::vector<OBJ_lightinfo> lights;
  const int count = OBJ_lights_get_param_count(name);
  if (count < 1) {
    OBJ_lights_get_light_def_by_name(name, lights, true);
  } else {
    std::vector<float> values;
    for (double p : params) {
      // Surplus parameters are dropped: with a count of 3, a list of five hands over its first
      // three.
      if (static_cast<int>(values.size()) == count) break;
      values.push_back(static_cast<float>(p));
    }
    // Too few parameters is the lookup's to report.
    OBJ_lights_get_light_def_by_param(name, values, lights, true);
  }
  // The moves go into a copy, so the caller's camera keeps its place for the next light.
  xcam_class at(*cam);
  at.Translate(x, y, z);
  at.Rotate(-psi, 0.0f, 1.0f, 0.0f);
  at.Rotate(-the, -1.0f, 0.0f, 0.0f);
  for (OBJ_lightinfo& l : lights) l.params[0] = l.params[1] = l.params[2] = 0.0f;
  OBJ_lights_draw_lights(static_cast<int>(lights.size()), lights.data(), 1.0f, 0.0f, &at);
  if (export_name != nullptr && obj != nullptr && APP_lights_record_export()) obj->add_named_light(x, y, z, export_name);
}
