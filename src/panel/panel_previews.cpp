#include "panel/panel_previews.h"

#include <GL/gl.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>

#include "files/file_ops.h"
#include "ogl/gl_state.h"
#include "panel/panel_build.h"
#include "panel/panel_textures.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/folder_of_path.h"
#include "tex/png_write.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

void report_failure(const std::string& what, const std::string& path)
{
  xer_write("** WARNING: " + what + " " + path + "\n");
  __MACIBM_alert(wins.cur_win, "The panel preview could not be saved:", what, path, "", t_warn, __FILE__, __LINE__);
}

bool folder_ready(const std::string& path)
{
  const int err = make_folder(path);
  if (err == 0 || err == EEXIST) return true;
  report_failure("cannot make the folder", path);
  return false;
}

// Slot 350's lower left part, the size of panel view u, as dir's preview.
void write_preview(const std::string& dir, int u)
{
  if (!tman.tex_loaded(panel_tex_first)) {
    report_failure("no panel texture was made for", dir + "Panel_Preview.png");
    return;
  }
  const int tex_w = static_cast<int>(tman.tex_dx_tot(panel_tex_first));
  const int tex_h = static_cast<int>(tman.tex_dy_tot(panel_tex_first));
  if (static_cast<std::size_t>(tex_w) * static_cast<std::size_t>(tex_h) * 4 > scratch_array_size) {
    report_failure("the panel texture is larger than the scratch buffer for", dir + "Panel_Preview.png");
    return;
  }
  OGL_setstate(1, 1, 1, 1, 1, 1);
  tman.bind_ref(panel_tex_first, 0, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, scratch_array);

  // The lower left part of the texture, the size of the panel; never more
  // than the texture holds, when the texture is only a region's.
  TEX_image_desc desc;
  desc.format = GL_RGBA;
  desc.width = std::min(mnw.cockpit_dx[u], tex_w);
  desc.height = std::min(mnw.cockpit_dy[u], tex_h);
  desc.row_pad = (tex_w - desc.width) * 4;
  if (desc.width <= 0 || desc.height <= 0) {
    report_failure("the panel is empty for", dir + "Panel_Preview.png");
    return;
  }
  const std::string file = dir + "Panel_Preview.png";
  if (TEX_save_png(file, desc, scratch_array) == 0) report_failure("cannot write", file);
}

}  // namespace

void save_panel_textures()
{
  if (veh.empty() || !veh[0].cockpit_obj_inn) return;
  std::string folder;
  get_path_with_path(folder, veh[0].acf_path_rel);
  const bool has_3d_panel = cockpit_array[panel_view_3d] != nullptr;
  const int u = has_3d_panel ? panel_view_3d : panel_view_front;
  const std::string sub = has_3d_panel ? "cockpit_3d/" : "cockpit/";
  const std::string dir = folder + sub + "-panels-/";
  if (!folder_ready(folder + sub) || !folder_ready(dir)) return;

  // The whole panel, whatever part of it the cockpit object maps: slot 350
  // may otherwise hold only the first region. Then the cockpit's own
  // textures again, the regions' in their slots.
  grab_whole_panel_texture();
  write_preview(dir, u);
  grab_panel_textures(1, 0, 1);
}
