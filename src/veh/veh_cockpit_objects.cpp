#include "obj/obj_registry.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"

namespace {

constexpr std::int32_t cockpit_both_tex_flags = 0x80200;
constexpr std::int32_t cockpit_inn_tex_flags = 0x80000;
constexpr std::int32_t cockpit_out_tex_flags = 0x20000;
constexpr std::int32_t cockpit_load_flags = 71;

obj_mod_struct* load_cockpit(const std::string& path, std::int32_t tex_flags)
{
  return build_obs(path, tex_flags, tex_load_now, tex_fail_plane, cockpit_load_flags);
}

}  // namespace

// One object beside the aircraft file serves both views; only without it
// are the separate inside and outside objects looked for. A missing file
// just leaves its handle empty.
void veh_class::IO_coc()
{
  cockpit_obj_inn.reset();
  cockpit_obj_out.reset();
  if (!veh_path_fits(acf_path_rel)) return;
  const std::string base = veh_path_base(acf_path_rel);

  if (obj_mod_struct* both = load_cockpit(base + "_cockpit.obj", cockpit_both_tex_flags)) {
    cockpit_obj_inn.reset(both);
    cockpit_obj_out = cockpit_obj_inn;  // a second reference of its own
    return;
  }
  cockpit_obj_inn.reset(load_cockpit(base + "_cockpit_inn.obj", cockpit_inn_tex_flags));
  cockpit_obj_out.reset(load_cockpit(base + "_cockpit_out.obj", cockpit_out_tex_flags));
}
