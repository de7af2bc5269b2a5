/*
 * Moves instrument records between the edited aircraft and files, and copies instrument images
 * into the aircraft's folder. An import first tries the path as an instruments file, whose records
 * are checked and then given new slots. If that fails, the path is read as an aircraft into
 * veh[1], and its panel section and acf_cus arrays overwrite those of veh[0]. An export builds a
 * list whose parent links count from the list's own start, the form insert_list turns back into
 * slots. Links are one-based: 0 is top level and p means record p - 1.
 */
#include "panel_editor/zav_panel_import.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>

#include "acdraw/panel_paths.h"
#include "files/file_ops.h"
#include "files/paths.h"
#include "hwr_undo.h"
#include "panel/generic_instruments.h"
#include "panel_editor/zav_panel_editor.h"
#include "panel_editor/zav_panel_globals.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "ui/btn_opensave.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "utl/xmap.h"
#include "veh/veh.h"

namespace {

// Suffixes put on a path whose extension has been cut, so a base of cockpit/x yields
// cockpit/x-2.png, cockpit/x_LIT.bmp and so on.
constexpr const char* k_variants[] = {".png",    "-1.png",    "-2.png",    "-3.png",    "-4.png",    "_LIT.png",
                                      "_LIT-1.png", "_LIT-2.png", "_LIT-3.png", "_LIT-4.png", ".bmp",      "-1.bmp",
                                      "-2.bmp",  "-3.bmp",    "-4.bmp",    "_LIT.bmp",  "_LIT-1.bmp", "_LIT-2.bmp",
                                      "_LIT-3.bmp", "_LIT-4.bmp", ".txt"};
// Longest path clone_ins accepts: 499 characters pass, 500 are refused.
constexpr std::size_t k_path_limit = 499;

void cut_extension(std::string& p)
{
  // Cuts three-character extensions: "a.png" becomes "a", while ".png" is too short and "a.jpeg"
  // has no dot in the tested place, so both stay whole.
  if (p.size() >= 5 && p[p.size() - 4] == '.') p.resize(p.size() - 4);
}

// Unsafe image names from a file are dropped before any path is made of them.
void drop_unsafe_images(std::vector<veh_panl_class>& list, const std::string& source)
{
  for (veh_panl_class& r : list)
    if (!pnl_safe_image_name(r.pngfile)) {
      xer_write("The instrument image name \"" + std::string(r.pngfile, strnlen(r.pngfile, panl_name_len)) + "\" in " +
                source + " leaves the aircraft's folder; it is ignored.\n");
      // The record itself stays in the list, so the indexes that parent links rely on do not
      // shift.
      std::memset(r.pngfile, 0, sizeof r.pngfile);
    }
}

// Copies the records into the current section with their parents rebased
// to the new slots; the new slots go to out.
void insert_list(const std::vector<veh_panl_class>& list, std::set<int>& out)
{
  // Maps a list index to the slot it was given. A parent must come before its child in the list,
  // as pnl_repair_parents sees to; otherwise its entry would still be -1 when the child is placed.
  std::vector<int> placed(list.size(), -1);
  for (size_t i = 0; i < list.size(); ++i) {
    const int slot = pnl_allocate_instrument(list[i].ins_type, "paste");
    // This overwrites the whole record, parent included, so the link has to be rebased afterwards.
    // If list record 0 went to slot 12, a child with parent 1 gets 12 + 1 = 13.
    pnl_records()[slot] = list[i];
    const int p = list[i].parent;
    if (p != 0) pnl_records()[slot].parent = static_cast<std::int16_t>(placed[static_cast<size_t>(p - 1)] + 1);
    placed[i] = slot;
    out.insert(slot);
  }
}

// T and N are deduced from both arguments, so arrays of differing type or length do not compile.
template <class T, std::size_t N>
void copy_array(T (&to)[N], const T (&from)[N])
{
  std::copy(std::begin(from), std::end(from), std::begin(to));
}

}  // namespace

bool pnl_safe_image_name(const char* name)
{
  // The length is bounded because a name that fills its field has no closing zero.
  const std::string n(name, strnlen(name, panl_name_len));
  if (n.empty()) return true;
  // Matches anywhere in the name, so "a..b.png" is refused as well as "../b.png".
  if (n.find("..") != std::string::npos) return false;
  if (n[0] == '/' || n[0] == '\\') return false;
  if (n.size() >= 2 && n[1] == ':') return false;
  return true;
}

void pnl_repair_parents(std::vector<veh_panl_class>& list, const std::string& source)
{
  for (size_t i = 0; i < list.size(); ++i) {
    // Reading the link as unsigned turns a negative value into a large one, which then fails the
    // same test. For record 2, a link of 2 names record 1 and is kept; a link of 3 names the
    // record itself and is cleared.
    const int p = static_cast<std::uint16_t>(list[i].parent);
    if (p != 0 && p > static_cast<int>(i)) {
      xer_write("Instrument " + std::to_string(i) + " of " + source + " names parent " + std::to_string(p - 1) +
                ", which does not come before it; it is put at the top level.\n");
      list[i].parent = 0;
    }
  }
}

bool panel_import_from(const std::string& path)
{
  std::vector<veh_panl_class> list;
  if (import_generic(path, list)) {
    // Must run before insert_list, which looks parents up by index without checking them.
    pnl_repair_parents(list, path);
    drop_unsafe_images(list, path);
    UNDO_BeginCommand("Import");
    pnl_compact();
    std::set<int> fresh;
    insert_list(list, fresh);
    pnl_set_sel(fresh);
    UNDO_CompleteCommand();
    return true;
  }
  // Resized before the references below are taken, because growing the vector would leave them
  // dangling.
  if (veh.size() < 2) veh.resize(2);
  veh_class& other = veh[1];
  other.acf_path_rel = path;
  // The undo command is opened after this read, so a failed read returns with no command left
  // open.
  if (other.IO_veh(0) != 1) return false;
  UNDO_BeginCommand("Undo Import.");
  veh_class& own = veh[0];
  own.acf_asi_is_kts = other.acf_asi_is_kts;
  own.acf_cockpit_type = other.acf_cockpit_type;
  own.acf_hoops_hud_EQ = other.acf_hoops_hud_EQ;
  pnl_load_panel_background();
  own.acf_HUD_del_x = other.acf_HUD_del_x;
  own.acf_HUD_del_y = other.acf_HUD_del_y;
  own.acf_yawstring_x = other.acf_yawstring_x;
  own.acf_yawstring_y = other.acf_yawstring_y;
  own.acf_cockpit_planned_vanish_y[0] = other.acf_cockpit_planned_vanish_y[0];
  const bool is_3d = pnl_is_3d();
  // Slots are copied to the same numbers, so parent links need no rebasing. The section of the
  // other window is left alone, and so are slots past the end of the other aircraft's records.
  for (int s = pnl_section_begin(is_3d); s < pnl_section_end(is_3d); ++s)
    if (s < static_cast<int>(other.panl.size())) own.panl[static_cast<size_t>(s)] = other.panl[static_cast<size_t>(s)];
  copy_array(own.acf_cus_rnd_use, other.acf_cus_rnd_use);
  copy_array(own.acf_cus_rnd_lo_val, other.acf_cus_rnd_lo_val);
  copy_array(own.acf_cus_rnd_hi_val, other.acf_cus_rnd_hi_val);
  copy_array(own.acf_cus_rnd_lo_ang, other.acf_cus_rnd_lo_ang);
  copy_array(own.acf_cus_rnd_hi_ang, other.acf_cus_rnd_hi_ang);
  copy_array(own.acf_cus_rnd_mirror, other.acf_cus_rnd_mirror);
  copy_array(own.acf_cus_non_lin, other.acf_cus_non_lin);
  copy_array(own.acf_cus_doub_val, other.acf_cus_doub_val);
  copy_array(own.acf_cus_rnd_label, other.acf_cus_rnd_label);
  copy_array(own.acf_cus_dig_use, other.acf_cus_dig_use);
  copy_array(own.acf_cus_dig_offset, other.acf_cus_dig_offset);
  copy_array(own.acf_cus_dig_scale, other.acf_cus_dig_scale);
  copy_array(own.acf_cus_dig_dig, other.acf_cus_dig_dig);
  copy_array(own.acf_cus_dig_dec, other.acf_cus_dig_dec);
  wins.start_win(wins.cur_win);
  // The selection holds slot numbers, and those slots may now hold other records.
  pnl_clr_sel();
  UNDO_CompleteCommand();
  return true;
}

void panel_import()
{
  std::string path = veh.size() > 1 ? veh[1].acf_path_rel : std::string();
  if (BTN_opensave(opensave_open, 0, path) == 0) return;
  panel_import_from(path);
}

bool panel_export_to(const std::string& path)
{
  std::vector<veh_panl_class> list;
  if (!g_panel_sel->empty()) {
    std::set<int> tops;
    // Each top pick brings its own descendants below; walking the raw selection would write a
    // selected child of a selected group twice.
    pnl_get_top_sel(tops);
    for (int a : tops) {
      if (a >= pnl_num_records()) continue;
      const int base = static_cast<int>(list.size());
      for (int j = a; j < pnl_bottom_of_parent(a); ++j) {
        veh_panl_class c = pnl_records()[j];
        // Turns slots into list positions. With a = 40 and base = 3, slot 42 under parent 40 gets
        // 40 - 40 + 3 + 1 = 4, which names list record 3, the copy of slot 40. The first record of
        // a block loses its link, as its parent is not part of the block.
        c.parent = j == a ? std::int16_t{0} : static_cast<std::int16_t>(pnl_get_parent(j) - a + base + 1);
        list.push_back(c);
      }
    }
  } else {
    const bool is_3d = pnl_is_3d();
    const int begin = pnl_section_begin(is_3d);
    for (int s = begin; s < pnl_section_end(is_3d); ++s) {
      veh_panl_class c = pnl_records()[s];
      // Links count from slot 0 of all records, so the section's start is taken off: with begin at
      // 100, link 103 becomes 3. A link of 0 already means top level and must not be shifted.
      if (c.parent != 0) c.parent = static_cast<std::int16_t>(c.parent - begin);
      list.push_back(c);
    }
  }
  return generic_export(path, list);
}

void panel_export()
{
  std::string path;
  if (BTN_opensave(opensave_save, 0, path) == 0) return;
  panel_export_to(path);
}

void copy_file_if_not_exists(const std::string& source, const std::string& destination)
{
  // Neither case is an error: clone_ins tries every suffix whether or not such a file exists, and
  // an image already at the destination is kept as it is.
  if (!file_exists(source) || file_exists(destination)) return;
  xmap_class in(source);
  if (in.begin == nullptr || in.end <= in.begin) {
    MACIBM_alert(0, UTL_translate_string("WARNING: I could not copy the instrument image:"), source,
                 UTL_translate_string("(I was unable to read the contents of the file.)"), "", t_warn);
    return;
  }
  // Creates the folders from the outside in: "a/b/c.png" makes "a", then "a/b".
  for (std::size_t i = 0; i < destination.size(); ++i)
    if (destination[i] == ':' || destination[i] == '\\' || destination[i] == '/') make_folder(destination.substr(0, i));
  std::string full = destination;
  set_path_to_full(full);
  std::ofstream out(full, std::ios::binary);
  if (!out) {
    MACIBM_alert(0, UTL_translate_string("WARNING: I could not copy the instrument image to the file:"), destination,
                 UTL_translate_string("(I could not create the file.)"), "", t_warn);
    return;
  }
  out.write(in.begin, in.end - in.begin);
}

void clone_ins(int slot)
{
  if (slot < 0 || slot >= pnl_num_records()) return;
  veh_panl_class& r = pnl_records()[slot];
  if (!pnl_safe_image_name(r.pngfile)) {
    xer_write("The instrument image name of slot " + std::to_string(slot) + " leaves the aircraft's folder; nothing is copied.\n");
    return;
  }
  std::string shared, own, section;
  ins_paths(slot, shared, own, section);
  if (shared.size() > k_path_limit || own.size() > k_path_limit) {
    MACIBM_alert(0, "String too long!", shared.size() > k_path_limit ? shared : own, "", "", t_warn);
    return;
  }
  cut_extension(shared);
  cut_extension(own);
  // A generic instrument without an image name takes the shared image's file name, cut to
  // pnl_name_chars. The paths are then asked for again, because the ones at hand were made while
  // the name was empty.
  if (pnl_is_generic_type(r.ins_type) && r.pngfile[0] == 0) {
    const std::string file = shared.substr(shared.rfind('/') == std::string::npos ? 0 : shared.rfind('/') + 1);
    std::memset(r.pngfile, 0, sizeof r.pngfile);
    std::strncpy(r.pngfile, file.substr(0, pnl_name_chars).c_str(), panl_name_len - 1);
    ins_paths(slot, shared, own, section);
    cut_extension(shared);
    cut_extension(own);
  }
  for (const char* v : k_variants) copy_file_if_not_exists(shared + v, own + v);
}

void panel_copy_instrument_images()
{
  std::vector<int> slots;
  // The iterator walks the live selection, so the slots are listed first and the copying, which
  // can raise alerts, starts once that walk is over.
  for (ins_sel_iterator it; it; ++it) slots.push_back(*it);
  for (int s : slots) clone_ins(s);
}
