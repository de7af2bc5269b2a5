#include <cstddef>

#include "fm/flt.h"
#include "veh/veh.h"

void veh_class::veh_clear(int for_slot)
{
  static_cast<veh_plain_block&>(*this) = veh_plain_block{};

  cgpt.assign(veh_cgpts, cgpt_class{});
  engn.assign(veh_engines, veh_engn_class{});
  prop.assign(veh_props, veh_prop_class{});
  wing.assign(veh_wings, veh_wing_class{});
  part.assign(veh_parts, veh_part_class{});
  gear.assign(veh_gears, veh_gear_class{});
  door.assign(veh_doors, veh_door_class{});
  sbrk.assign(veh_sbrks, veh_door_class{});
  slid.assign(veh_slids, veh_slid_class{});
  wpna.assign(veh_atts, veh_att_class{});
  obja.assign(veh_atts, veh_att_class{});
  wpn.assign(wpn_slots, wpn_class{});

  const bool has_state = for_slot >= 0 && static_cast<std::size_t>(for_slot) < flt.size();
  flt_link = has_state ? &flt[static_cast<std::size_t>(for_slot)] : nullptr;
  slot = for_slot;
  is_user_acf = for_slot == 0 ? 1 : 0;
  is_valid = 1;
  // A cleared design holds the file's units until the reader converts it.
  is_metric = 0;

  for (tex_ref& paint : paint_tex) paint.reset();
  cockpit_obj_inn.reset();
  cockpit_obj_out.reset();

  // The framebuffer belongs to the shadow render, which makes a new one.
  shadow_fbo = nullptr;
  shadow_needs_render = 1;

  // The first panel record survives so that an empty design still has one.
  if (panl.empty())
    panl.emplace_back();
  else
    panl.resize(1);
  panel_inst_3d = 0;

  for (obj_ref& attached : obja_obj) attached.reset();

  acf_livery_index = 0;
  load_count = 0;
}
