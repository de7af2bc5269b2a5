/*
 * Moves one weapon slot of an aircraft to or from a weapon file. HWR_IO_wpn checks the slot, turns
 * the name into a path and hands over to write_file or read_file, which share one layout: a
 * byte-order byte, a four-byte version, then the weapon image. Paths whose read failed are kept in
 * a set for the whole run, until a successful write of the same path or
 * HWR_forget_failed_wpn_reads removes them.
 */
#include "hwr_wpn_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>

#include "files/paths.h"
#include "hwr_acf_io.h"
#include "hwr_settings.h"
#include "shell/alerts.h"
#include "utl/file_header.h"
#include "utl/le_bytes.h"
#include "utl/xmap.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"
#include "weapons/wpn_file_layout.h"

namespace {

// Both callers of check_file go on only when it returns wpn_file_version, so a file of another
// listed version is still not loaded.
constexpr int accepted_versions[] = {1, wpn_file_version, 0};

std::set<std::string>& failed_reads()
{
  static std::set<std::string> paths;
  return paths;
}

std::string resolve(const veh_class& acf, const std::string& name, int path_is_full)
{
  if (path_is_full != 0) return name;
  const std::string own = veh_companion_path(veh_file_folder(acf.acf_path_rel) + "Weapons/", name);
  if (!own.empty()) {
    // The file beside the aircraft wins only if its header shows the current version; otherwise
    // the install's folder is used, and that path is not probed here.
    xmap_class probe(own);
    if (probe.check_file(ouf_type_binary, accepted_versions) == wpn_file_version) return own;
  }
  return veh_companion_path("Weapons/", name);
}

bool write_file(const wpn_class& w, const std::string& path)
{
  unsigned char file[wpn_file_bytes];
  file[0] = static_cast<unsigned char>(header_binary_ibm);
  UTL_put_le32(file + 1, static_cast<std::uint32_t>(wpn_file_version));
  wpn_image_write(w, file + wpn_header_bytes);
  // Paths from the file dialog are relative to the install folder, as the
  // reads take them, not to the working folder.
  std::string full = path;
  set_path_to_full(full);
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(file), sizeof file);
  // Closing before the test flushes the buffer, so an error that shows up only then still counts
  // as a failed write.
  out.close();
  return static_cast<bool>(out);
}

bool read_file(wpn_class& w, const std::string& path)
{
  xmap_class file(path);
  if (file.check_file(ouf_type_binary, accepted_versions) != wpn_file_version) return false;
  // The length is checked before the copy, and w is first touched after both checks, so a rejected
  // file leaves its fields alone.
  if (file.end - file.cur < static_cast<long>(wpn_image_bytes)) return false;
  unsigned char image[wpn_image_bytes];
  std::memcpy(image, file.cur, wpn_image_bytes);
  wpn_image_read(image, file.swap != 0, w);
  // The counts come from the file, so they are held to the limits of a part's sections and points.
  w.body.s_dim = std::clamp(w.body.s_dim, 0, part_sections);
  w.body.r_dim = std::clamp(w.body.r_dim, 0, part_points);
  return true;
}

}  // namespace

int HWR_IO_wpn(int direction, veh_class& acf, int slot, const std::string& name, int path_is_full)
{
  if (slot < 0 || static_cast<size_t>(slot) >= acf.wpn.size()) return 0;
  wpn_class& w = acf.wpn[static_cast<size_t>(slot)];
  const std::string path = name.empty() ? std::string() : resolve(acf, name, path_is_full);
  if (direction == 1) {
    if (!path.empty() && write_file(w, path)) {
      failed_reads().erase(path);
      if (slot == hwr_edited_weapon) hwr_stg.wpn_changed = 0;
      return 1;
    }
    MACIBM_alert(0, "The weapon file could not be written!", path.empty() ? name : path,
                 "The weapon is still open: save it again to another place.", "", t_warn);
    return 0;
  }
  if (direction != 0) return 0;
  if (path.empty() || failed_reads().count(path) != 0 || !read_file(w, path)) {
    if (!path.empty()) failed_reads().insert(path);
    w.file_ok = 0;
    return 0;
  }
  w.file_path = path;
  w.file_ok = 1;
  w.exists = 1;
  if (slot == hwr_edited_weapon) hwr_stg.wpn_changed = 0;
  return 1;
}

void HWR_forget_failed_wpn_reads() { failed_reads().clear(); }
