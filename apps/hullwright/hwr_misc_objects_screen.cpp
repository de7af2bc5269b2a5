// The misc objects window: 24 objects attached to the aircraft, 12 per tab,
// each with the part it follows, its place, its lighting and its file,
// loaded from the aircraft's "objects/" folder when chosen.
#include <string>

#include "hwr_compound_widgets.h"
#include "hwr_file_pick.h"
#include "hwr_param_frame.h"
#include "hwr_settings.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "obj/obj_registry.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_string.h"
#include "tex/tex_load_modes.h"
#include "ui/btn_opensave.h"
#include "ui/btn_path_fields.h"
#include "ui/btn_push.h"
#include "ui/btn_textlist.h"
#include "ui/btn_window.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"

namespace {

constexpr int box_style = 16;
constexpr int heading_colour = 52;
constexpr int rows = 12;
constexpr int object_files = 7;
constexpr int name_chars = 40;
constexpr int obj_tex_flags = 131072;
constexpr int lighting_bits = 3;  // bits 0 and 1 of the flags: outside, inside, glass

// Where the next object chooser opens: the object file picked last.
std::string last_imported_obj;

// Reads the named object again from the aircraft's "objects/" folder; the
// entry keeps exactly the reference the load returned, none on a failure.
void load_object(veh_class& a, size_t i)
{
  const std::string path = veh_companion_path(veh_file_folder(a.acf_path_rel) + "objects/", a.obja[i].v10_att_file_stl);
  obj_mod_struct* loaded = path.empty() ? nullptr : build_obs(path, obj_tex_flags, tex_load_now, tex_fail_plane, 1);
  a.obja_obj[i].reset(loaded);
}

}  // namespace

void hwr_misc_objects_screen(veh_class& a)
{
  float wx = 0, wy = 0;
  BTN_subwin(tab_dy, box_style, -1, -1, -1, -1, "", &wx, &wy);
  OGL_string(heading_colour, 40, 690, hwr_tr("longitudinal, lateral, and vertical object attach arm"), 9999,
             charset_prop, just_left);
  OGL_string(heading_colour, 385, 690, hwr_tr("heading, pitch, and roll offsets (deg)"), 9999, charset_prop, just_left);
  const int tab = hwr_tab(614) == 1 ? 1 : 0;
  for (int k = 0; k < rows; ++k) {
    const size_t i = static_cast<size_t>(rows * tab + k);
    if (i >= a.obja.size() || i >= a.obja_obj.size()) break;
    const float y = 650.0f - 50.0f * static_cast<float>(k);
    veh_att_class& obj = a.obja[i];
    if (select_v10_att_part(a, y, &obj, 0)) {
      obj.v10_att_file_stl.clear();
      a.obja_obj[i].reset();
    }
    int lighting = a.acf_att_obj_flags[i] & lighting_bits;
    if (HWR_textlist(685, y, &lighting,
                     hwr_tr("{ Defines whether the object is affected by interior or exterior lighting. Glass objects "
                            "are drawn last for transparency."),
                     hwr_tr("Outside-Inside-Glass")))
      a.acf_att_obj_flags[i] = (a.acf_att_obj_flags[i] & ~lighting_bits) | lighting;
    const hwr_file_pick pick(last_imported_obj, obj.v10_att_file_stl);
    const bool clicked =
        BTN_select_file_stl(770, y, opensave_open, object_files, obj.v10_att_file_stl, last_imported_obj, name_chars,
                            hwr_tr("{ This is the object you wish to attach to the airplane here."), 230) != 0;
    if (!pick.picked(clicked, last_imported_obj)) continue;
    // Only the name is stored: the file must be where the aircraft looks.
    if (!hwr_pick_in_folder(last_imported_obj, veh_file_folder(a.acf_path_rel) + "objects/", "", "object file")) {
      obj.v10_att_file_stl = pick.name_before;
      continue;
    }
    load_object(a, i);
  }
  BTN_bool(20, 20, &a.acf_cockpit_obj_lit,
           hwr_tr("|-cockpit object gets interior lighting. { If you enable this, the interior flood lights for the "
                  "3-d cockpit will light the cockpit_INN.obj file."),
           0);
}
