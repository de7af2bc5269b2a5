// The whole airframe as one object: every present part's skin, cut into
// triangles between neighbouring stations, recorded into the object
// builder, which writes the file when it goes.
#include <algorithm>
#include <string>

#include "hwr_export.h"
#include "obj/obj_write_v8.h"
#include "hwr_path_fits.h"
#include "veh/veh.h"

namespace {

constexpr int first_exported_part = 8;  // the propeller discs turn and are not part of the skin

void record_point(OBJ_create& out, const veh_part_class& b, int s, int j, const hwr_part_pose& p)
{
  double m[3];
  HWR_part_point(b, s, j, p, m);
  out.record_vert(static_cast<float>(m[0]), static_cast<float>(m[1]), static_cast<float>(m[2]), b.nrm_xyz[s][j][0],
                  b.nrm_xyz[s][j][1], b.nrm_xyz[s][j][2], b.st[s][j][0], b.st[s][j][1]);
}

void record_part(OBJ_create& out, const veh_part_class& b, const hwr_part_pose& p)
{
  const int s_dim = std::min(b.s_dim, part_sections), r_dim = std::clamp(b.r_dim, 0, part_points);
  for (int s = 1; s < s_dim; ++s)
    for (int j = 0; j + 1 < r_dim; ++j) {
      record_point(out, b, s - 1, j, p);
      record_point(out, b, s, j, p);
      record_point(out, b, s, j + 1, p);
      record_point(out, b, s - 1, j, p);
      record_point(out, b, s, j + 1, p);
      record_point(out, b, s - 1, j + 1, p);
    }
}

}  // namespace

bool HWR_export_aircraft_obj(const veh_class& v)
{
  // The paint beside the aircraft file: its path without the extension.
  std::string texture = v.acf_path_rel;
  if (!HWR_path_fits(texture)) return false;
  if (texture.size() > 4 && texture[texture.size() - 4] == '.') texture.resize(texture.size() - 4);
  texture += "_paint.png";
  int parts = 0;
  {
    OBJ_create out("aircraft.obj", texture.c_str(), nullptr, 1.0f);
    for (int i = first_exported_part; i < veh_parts; ++i) {
      const veh_part_class& b = v.part[static_cast<std::size_t>(i)];
      if (b.part_specs_eq == 0) continue;
      record_part(out, b, HWR_part_pose(b, i));
      ++parts;
    }
  }
  return parts > 0;
}
