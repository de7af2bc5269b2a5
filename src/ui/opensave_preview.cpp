/*
 * Draws the file dialog's background and, when opening, a preview of the selected file.
 * stand_io_dialog compares the selected path with the one of the previous call and reads the file
 * only when it has changed; what was read stays in the variables below, and every later draw works
 * from them. Aircraft files show four texts and an icon, while .fdr files show their comment.
 */
#include "ui/opensave_preview.h"

#include <array>
#include <cstring>

#include "files/file_ops_output.h"
#include "ogl/ogl_back_tex.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "tex/tman.h"
#include "ui/btn_frame.h"
#include "ui/btn_opensave.h"
#include "ui/btn_window.h"
#include "utl/xmap.h"
#include "veh/veh.h"

namespace {

constexpr int type_acf = 3, type_fdr = 8, type_frames = 22;
constexpr int panel_style = 18;
constexpr int col_text = 56;
constexpr float text_x = 341.0f, text_wrap = 200.0f, first_text_y = 405.0f, comment_y = 270.0f;
constexpr int icon_slot = 1063;
// RGBA, never compressed, clamped: the icon is drawn once, whole, into its
// square, and a texture without a colour format is refused outright.
constexpr int icon_flags = 0x602;
constexpr float icon_x = 341.0f, icon_y = 80.0f, icon_size = 200.0f;
// Byte offsets into top_of_veh of the four texts, in the order they are drawn. Each must stay
// below veh_top_block_bytes.
constexpr int text_offsets[4] = {1552, 1052, 2052, 1012};
constexpr int fdr_versions[] = {1, 0};

std::string old_path;
std::array<char, veh_top_block_bytes> top_of_veh{};
int has_tex = 0;
std::string comment;

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

void read_aircraft(const std::string& path)
{
  // Cleared first, so that a file that is missing, has a wrong header or is too short shows empty
  // texts rather than those of the previous aircraft.
  top_of_veh.fill(0);
  xmap_class file(path);
  if (file.begin != nullptr && file.check_file(ouf_type_binary, veh_versions_9) != 0 &&
      file.end - file.cur >= static_cast<long>(top_of_veh.size()))
    file.read_n_rev(top_of_veh.data(), static_cast<long>(top_of_veh.size()));
  tman.unload_texture(icon_slot);
  // The last four characters are replaced: "Plane.acf" looks for "Plane_icon.png". The caller's
  // test for ".acf" guarantees that the path has at least four.
  const std::string icon = path.substr(0, path.size() - 4) + "_icon.png";
  has_tex = tman.load_texture(tex_fail_quiet, icon_slot, icon_flags, tex_load_now, icon) != 0 ? 1 : 0;
}

void read_comment(const std::string& path)
{
  comment.clear();
  xmap_class file(path);
  if (file.begin == nullptr || file.check_file(ouf_type_text, fdr_versions) == 0) return;
  std::string line;
  while (!file.at_end()) {
    file.TXT_str_scan_eoln(&line);
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    const std::size_t comma = line.find(',', start);
    const std::string field = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // The field must be exactly four characters long, in either case, so "COMMENT" does not match.
    // Everything after the first comma is kept, further commas included, and a later COMM line
    // replaces an earlier one.
    if (field.size() == 4 && strncasecmp(field.c_str(), "COMM", 4) == 0)
      comment = comma == std::string::npos ? std::string() : line.substr(comma + 1);
  }
}

void draw_aircraft()
{
  float y = first_text_y;
  // Each call returns the y for the next text, so a text that wraps pushes the following ones
  // down.
  for (int i = 0; i < 4; ++i) y = OGL_string(col_text, text_x, y, opensave_preview_text(i), text_wrap, charset_prop, just_left);
  if (!has_tex) return;
  // Only the visible part of the texture is mapped: 200 used of 256 gives 0.78125. A total of zero
  // falls back to 1 instead of dividing by it.
  const float ds = tman.tex_dx_tot(icon_slot) > 0.0f ? tman.tex_dx_vis(icon_slot) / tman.tex_dx_tot(icon_slot) : 1.0f;
  const float dt = tman.tex_dy_tot(icon_slot) > 0.0f ? tman.tex_dy_vis(icon_slot) / tman.tex_dy_tot(icon_slot) : 1.0f;
  OGL_2dquad_d(icon_slot, 0, 1.0f, icon_x, icon_y, 0.0f, 0.0f, icon_size, icon_size, ds, dt, 1);
}

}  // namespace

std::string opensave_preview_text(int i)
{
  const char* p = top_of_veh.data() + text_offsets[i];
  // The length is limited to what remains of the block, so a text without a closing zero ends
  // there. i must be 0 to 3.
  return std::string(p, strnlen(p, top_of_veh.size() - static_cast<std::size_t>(text_offsets[i])));
}

const std::string& opensave_preview_comment() { return comment; }

void stand_io_dialog(int open_save, int file_type, const std::string& selected_path)
{
  OGL_plot_back_col();
  BTN_fillwin(1, 24);
  BTN_frame2(panel_style, 10.0f, 300.0f, 290.0f, 120.0f, "", 1.0f);
  if (open_save != opensave_open) return;

  if (file_type == type_acf || file_type == type_fdr || file_type == type_frames) {
    BTN_frame2(panel_style, 331.0f, 70.0f, 220.0f, 220.0f, "", 1.0f);
    BTN_frame2(panel_style, 331.0f, 300.0f, 220.0f, 120.0f, "", 1.0f);
  }
  // Taken once, before old_path is overwritten at the end, so both branches below see the same
  // answer.
  const bool changed = selected_path != old_path;
  if (file_type == type_acf && (contains(selected_path, ".acf") || contains(selected_path, ".ACF"))) {
    if (changed) read_aircraft(selected_path);
    draw_aircraft();
  }
  if (file_type == type_fdr && contains(selected_path, ".fdr")) {
    if (changed) read_comment(selected_path);
    if (!comment.empty()) OGL_string(col_text, text_x, comment_y, comment, text_wrap, charset_prop, just_left);
  }
  APP_opensave_preview(open_save, file_type, selected_path);
  old_path = selected_path;
}
