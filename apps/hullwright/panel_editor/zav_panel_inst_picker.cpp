/*
 * Offers instrument types as a tree of folders, previews the one picked and starts a drag with it.
 * The first pnl_picker_list builds the tree from ins_path, and rebuild_pick_cache flattens its
 * open part into g_inst_cache, which the table's rows index from the end. select_cell sets
 * cur_inst, g_panel_picker_inst and, through load_preview, tex_preview; the preview, the
 * description and the drag image all draw from that shared state.
 */
#include "panel_editor/zav_panel_inst_picker.h"

#include <GL/gl.h>
#include <strings.h>

#include <algorithm>
#include <deque>
#include <map>

#include "acdraw/panel_paths.h"
#include "hwr_settings.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "panel/ins_descrip.h"
#include "panel/ins_enum.h"
#include "panel_editor/zav_panel_globals.h"
#include "panel_editor/zav_panel_resources.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "utl/translate.h"
#include "veh/veh.h"

// Head of the top-level siblings; non-null also tells the list's constructor that the tree is
// built.
inst_info_t* g_inst_list = nullptr;
std::vector<inst_info_t*> g_inst_cache;
int g_panel_picker_inst = -1;

namespace {

constexpr int k_preview_flags = 0x80402;

// Entries link to each other and by_path points at them, so their addresses must hold. A deque
// keeps them when it grows at the end; a vector would not.
std::deque<inst_info_t>& storage()
{
  static std::deque<inst_info_t> entries;
  return entries;
}
// Holds folders as well as instruments, keyed by full path. The lookup minds case, unlike the
// order insert_sorted keeps.
std::map<std::string, inst_info_t*>& by_path()
{
  static std::map<std::string, inst_info_t*> m;
  return m;
}

inst_info_t* cur_inst = nullptr;
int sel_y = -1;
TEX_obj* tex_preview = nullptr;

// Inserts e into the list at head, in case-blind order of path; an equal
// path in another case goes after the ones there.
void insert_sorted(inst_info_t*& head, inst_info_t* e)
{
  // Points at the link to change rather than at an entry, so inserting at the head needs no case
  // of its own.
  inst_info_t** at = &head;
  while (*at != nullptr && strcasecmp((*at)->path.c_str(), e->path.c_str()) <= 0) at = &(*at)->next;
  e->next = *at;
  *at = e;
}

inst_info_t* folder_for(const std::string& path, int depth, inst_info_t*& head)
{
  auto it = by_path().find(path);
  if (it != by_path().end()) return it->second;
  inst_info_t& f = storage().emplace_back();
  f.path = path;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the name.
  f.name = path.substr(path.rfind('/') + 1);
  f.is_folder = 1;
  f.depth = depth;
  by_path()[path] = &f;
  insert_sorted(head, &f);
  return &f;
}

void add_instrument(int type, const std::string& path)
{
  inst_info_t** head = &g_inst_list;
  int depth = 0;
  std::string::size_type slash = 0;
  // Each slash ends a folder path: "a/b/c.png" finds or creates "a" at depth 0 and "a/b" at depth
  // 1, and the instrument then goes under the latter at depth 2.
  while ((slash = path.find('/', slash)) != std::string::npos) {
    inst_info_t* f = folder_for(path.substr(0, slash), depth, *head);
    head = &f->children;
    ++depth;
    ++slash;
  }
  inst_info_t& e = storage().emplace_back();
  e.path = path;
  e.name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  // A type may have no description; a std::string must not be assigned a null pointer.
  e.descrip = ins_descrip[static_cast<size_t>(type)] != nullptr ? ins_descrip[static_cast<size_t>(type)] : "";
  e.ins_type = type;
  e.depth = depth;
  by_path()[path] = &e;
  insert_sorted(*head, &e);
}

void walk(inst_info_t* e, int depth_shift)
{
  for (; e != nullptr; e = e->next) {
    g_inst_cache.push_back(e);
    // Children directly follow their folder. A closed folder hides its whole subtree, including
    // folders left open inside it.
    if (e->is_folder && e->is_open) walk(e->children, depth_shift);
  }
}

void aim_texture(TEX_obj* t)
{
  // Retaining t before the old preview is released keeps the object alive when both are the same
  // one. The last release undoes this retain. Passing null just drops the current preview.
  if (t != nullptr) t->retain();
  if (tex_preview != nullptr) tex_preview->release_suspend();
  tex_preview = t;
  if (t != nullptr) t->release_suspend();
}

// The placeholder texture, or one at most 2 wide, counts as no image and makes load_preview fall
// back.
bool has_image(const TEX_obj* t) { return t != nullptr && t->gl_id.load() != tex_placeholder_name && t->dx_vis > 2; }

std::string full_path(const std::string& p) { return !p.empty() && p[0] == '/' ? p : app_path + p; }

void load_preview(int type)
{
  static std::string old_cus_layer_path;
  std::string folder = veh.empty() ? std::string() : veh[0].acf_path_rel;
  const auto slash = folder.rfind('/');
  folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
  const std::string& p = ins_path[static_cast<size_t>(type)];
  const std::string own = folder + (pnl_is_3d() ? "cockpit_3d/" : "cockpit/") + p;
  // The path includes the aircraft's folder and the kind of cockpit, so the same type is loaded
  // again once either differs.
  if (own == old_cus_layer_path) return;
  old_cus_layer_path = own;
  aim_texture(tman.load_texture_obj(tex_fail_quiet, k_preview_flags, tex_load_now, full_path(own)));
  // The aircraft's own image comes first; the shared one under bmp_path stands in when there is
  // none.
  if (!has_image(tex_preview))
    aim_texture(tman.load_texture_obj(tex_fail_quiet, k_preview_flags, tex_load_now, full_path(bmp_path + "cockpit/" + p)));
}

void preview_rect(const float* b, float* r)
{
  const float w = static_cast<float>(tex_preview->dx_vis), h = static_cast<float>(tex_preview->dy_vis);
  // The scale is capped at 1, so a small image is centred and not enlarged. A 400 by 200 image in
  // a 200 by 200 box gets 0.5 and is drawn 200 by 100, with 50 free above and below.
  const float s = std::min({1.0f, (b[2] - b[0]) / std::max(1.0f, w), (b[3] - b[1]) / std::max(1.0f, h)});
  r[0] = (b[0] + b[2] - s * w) / 2;
  r[2] = (b[0] + b[2] + s * w) / 2;
  r[1] = (b[1] + b[3] - s * h) / 2;
  r[3] = (b[1] + b[3] + s * h) / 2;
}

void draw_preview_quad(const float* r, float alpha)
{
  // The visible image may fill just part of the texture, so the quad stops at that share: 300
  // visible of 512 gives u = 0.586.
  const float u = tex_preview->dx_vis / std::max(1.0f, static_cast<float>(tex_preview->dx_tot));
  const float v = tex_preview->dy_vis / std::max(1.0f, static_cast<float>(tex_preview->dy_tot));
  OGL_2dquad(tex_preview->slot, 0, alpha, r[0], r[1], 0, 0, r[0], r[3], 0, v, r[2], r[3], u, v, r[2], r[1], u, 0, 1, 1,
             GL_MODULATE);
}

}  // namespace

inst_info_t* pnl_find_inst(const std::string& path)
{
  auto it = by_path().find(path);
  return it == by_path().end() ? nullptr : it->second;
}

inst_info_t* pnl_picker_current() { return cur_inst; }

void pnl_release_picker() { aim_texture(nullptr); }

void build_all_inst_info()
{
  for (int t = 0; t < ins_enum_count; ++t)
    if (t != pnl_group_type && !ins_path[static_cast<size_t>(t)].empty()) add_instrument(t, ins_path[static_cast<size_t>(t)]);
}

namespace {

// The view the visible rows were built for; -1 when they must be rebuilt.
int s_built_view = -1;

void ensure_cache()
{
  if (s_built_view != hwr_stg.show_generics) rebuild_pick_cache();
}

}  // namespace

void rebuild_pick_cache()
{
  s_built_view = hwr_stg.show_generics;
  g_inst_cache.clear();
  if (hwr_stg.show_generics == 0) {
    walk(g_inst_list, 0);
    return;
  }
  // The walk starts at the folder's children, so they are listed even while the folder itself is
  // closed. Without such a folder the view stays empty.
  inst_info_t* generic = pnl_find_inst("generic");
  if (generic != nullptr) walk(generic->children, 0);
}

namespace {

// The tab sends the message before it switches the view, so the rows are
// rebuilt when next asked for.
void rebuild_on_mode_change(pnl_message_t m, void*)
{
  if (m == pnl_msg_picker_mode_changed) s_built_view = -1;
}

}  // namespace

pnl_picker_list::pnl_picker_list()
{
  // Later lists share the one tree; building again would add each instrument twice and register
  // the callback again.
  if (g_inst_list != nullptr) return;
  build_all_inst_info();
  rebuild_pick_cache();
  pnl_register_notify(rebuild_on_mode_change, nullptr);
}

int pnl_picker_list::get_num_rows()
{
  ensure_cache();
  return static_cast<int>(g_inst_cache.size());
}

void pnl_picker_list::get_nth_cell(int, int row, pnl_cell_content& cell)
{
  ensure_cache();
  const int n = static_cast<int>(g_inst_cache.size());
  // Rows count from the end of the cache: with 10 entries, row 9 shows entry 0. sel_y holds the
  // cache index, not the row.
  const int i = n - 1 - row;
  if (i < 0 || i >= n) return;
  const inst_info_t* e = g_inst_cache[static_cast<size_t>(i)];
  cell.cell_type = cell_text;
  cell.text = e->name;
  cell.is_selected = i == sel_y ? 1 : 0;
  cell.has_triangle = e->is_folder;
  cell.is_open = e->is_open;
  cell.can_disclose = e->is_folder;
  cell.indent = hwr_stg.show_generics ? 0 : e->depth;
  cell.can_edit = 0;
  cell.can_select = 1;
  cell.can_drag = e->is_folder ? 0 : 1;
}

void pnl_picker_list::select_cell(int, int row)
{
  const int n = static_cast<int>(g_inst_cache.size());
  const int i = n - 1 - row;
  sel_y = i;
  if (i < 0 || i >= n) return;
  inst_info_t* e = g_inst_cache[static_cast<size_t>(i)];
  // Toggling changes which rows exist, so the cache is rebuilt at once and the entry does not
  // become the current pick.
  if (mnw.mouse_double_click && e->is_folder) {
    e->is_open = !e->is_open;
    rebuild_pick_cache();
    return;
  }
  if (e == cur_inst) return;
  cur_inst = e;
  g_panel_picker_inst = e->ins_type;
  // A negative type cannot index ins_path, so load_preview must not be reached with it.
  if (g_panel_picker_inst < 0) return;
  load_preview(g_panel_picker_inst);
}

void pnl_picker_list::disclose_cell(int, int row)
{
  const int n = static_cast<int>(g_inst_cache.size());
  const int i = n - 1 - row;
  if (i < 0 || i >= n || !g_inst_cache[static_cast<size_t>(i)]->is_folder) return;
  g_inst_cache[static_cast<size_t>(i)]->is_open ^= 1;
  rebuild_pick_cache();
}

std::string pnl_picker_list::get_nth_header(int) { return UTL_translate_string("Instrument", 0); }

int pnl_picker_list::external_drag(int, int, float, float, float*)
{
  // The row arguments are ignored: what is dragged is the current pick, so select_cell must have
  // run before.
  if (g_panel_picker_inst != -1 && cur_inst != nullptr) pnl_do_drag(new pnl_drag_new_inst(cur_inst->name));
  return 1;
}

void pnl_picker_preview::minimum_size(float& w, float& h)
{
  if (g_panel_picker_inst == -1 || tex_preview == nullptr) {
    w = h = 10.0f;
    return;
  }
  w = static_cast<float>(tex_preview->dx_vis);
  h = static_cast<float>(tex_preview->dy_vis);
}

void pnl_picker_preview::draw(const float* b, const float*)
{
  if (g_panel_picker_inst == -1 || tex_preview == nullptr) return;
  float r[4];
  preview_rect(b, r);
  draw_preview_quad(r, 1.0f);
}

int pnl_picker_preview::click_down(const float* b, float x, float y, int)
{
  if (g_panel_picker_inst == -1 || tex_preview == nullptr || cur_inst == nullptr) return 0;
  float r[4];
  preview_rect(b, r);
  // Tests against the rectangle draw uses, so a press on the empty margin around a shrunken image
  // starts no drag.
  if (x >= r[0] && x <= r[2] && y >= r[1] && y <= r[3]) pnl_do_drag(new pnl_drag_new_inst(cur_inst->name));
  return 0;
}

void pnl_picker_descrip::minimum_size(float& w, float& h)
{
  w = 10.0f;
  // Reserves one unit of height for every three characters, by whole-number division: 120
  // characters ask for 40.
  h = cur_inst == nullptr ? 10.0f : static_cast<float>(cur_inst->descrip.size() / 3);
}

void pnl_picker_descrip::draw(const float* b, const float*)
{
  if (cur_inst == nullptr) return;
  pnl_set_color(pnl_col_text);
  OGL_string(pnl_text_slot, b[0] + 3, b[3] - 10, cur_inst->descrip, b[2] - b[0] - 6, charset_prop, just_left);
}

void pnl_drag_new_inst::draw(float x, float y, float a)
{
  if (tex_preview == nullptr) return;
  const float w = static_cast<float>(tex_preview->dx_vis), h = static_cast<float>(tex_preview->dy_vis);
  // A positive a is used as the scale and the image is drawn opaque; otherwise it appears at full
  // size and half transparent. Either way it is centred on x, y.
  const float s = a > 0 ? a : 1.0f;
  const float r[4] = {x - s * w / 2, y - s * h / 2, x + s * w / 2, y + s * h / 2};
  draw_preview_quad(r, a > 0 ? 1.0f : 0.5f);
}
