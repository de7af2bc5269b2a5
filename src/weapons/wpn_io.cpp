#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "files/paths.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/file_gone.h"
#include "utl/file_header.h"
#include "utl/le_bytes.h"
#include "utl/xmap.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"
#include "weapons/wpn.h"
#include "weapons/wpn_file_layout.h"
#include "weapons/wpn_report.h"

namespace {

constexpr float m_per_ft = 0.3048f;
constexpr float m2_per_in2 = 0.00064516f;
constexpr float m2_per_ft2 = 0.09290304f;
constexpr float kg_per_lb = 0.4535925f;
constexpr float n_per_lbf = 4.4444265f;
constexpr int wpn_versions[] = {1, wpn_file_version, 0};

// The version of the weapon file at path, 0 when its header is refused,
// and its image when the file holds one whole (a short file is refused).
int read_image(const std::string& path, unsigned char* image, bool* big_endian)
{
  if (path.empty()) return 0;
  xmap_class file(path);
  const int version = file.check_file(ouf_type_binary, wpn_versions);
  if (version != wpn_file_version) return version;
  if (file.end - file.cur < static_cast<long>(wpn_image_bytes)) {
    xer_write("This weapon file is too short and is not read: " + path + "\n");
    return 0;
  }
  std::memcpy(image, file.cur, wpn_image_bytes);
  *big_endian = file.swap != 0;
  return version;
}

// File units (feet, pounds, square inches and feet, pounds of thrust) into
// the simulator's, with the arms taken from the weapon's centre of gravity.
void convert_units(wpn_class& w)
{
  if (w.type == wpn_gun) {
    // A gun's centre of gravity is its attachment point.
    w.cgY = w.body.part_y;
    w.cgZ = w.body.part_z;
  }
  w.free_flyer = wpn_stays_on(w.type) ? 0 : 1;
  w.cgY *= m_per_ft;
  w.cgZ *= m_per_ft;
  w.body.part_y = w.body.part_y * m_per_ft - w.cgY;
  w.body.part_x *= m_per_ft;
  w.body.part_z = w.body.part_z * m_per_ft - w.cgZ;
  w.las_range *= m_per_ft;
  w.conv_range *= m_per_ft;
  w.body.part_rad *= m_per_ft;
  w.bul_muzzle_speed *= m_per_ft;
  w.bul_area *= m2_per_in2;
  w.added_mass *= kg_per_lb;
  w.total_weapon_mass_max *= kg_per_lb;
  w.fuel_warhead_mass_max *= kg_per_lb;
  for (float& t : w.mis_thrust) t *= n_per_lbf;
  w.mis_drag_chute_S *= m2_per_ft2;

  if (w.type == wpn_laser || w.type == wpn_death_laser) w.bul_rounds_max = 1.0f;
  if (w.type == wpn_gun && w.fuel_warhead_mass_max == 0.0f) w.fuel_warhead_mass_max = w.total_weapon_mass_max;

  for (int f = 0; f < wpn_fin_pairs; ++f) {
    w.fin_long_arm[f] = w.fin_long_arm[f] * m_per_ft - w.cgZ;
    w.fin_root_chord[f] *= m_per_ft;
    w.fin_tip_chord[f] *= m_per_ft;
    w.fin_semilen[f] *= m_per_ft;
  }
  for (auto& station : w.body.geo_xyz)
    for (auto& p : station) {
      p[0] *= m_per_ft;
      p[1] = p[1] * m_per_ft - w.cgY;
      p[2] = p[2] * m_per_ft - w.cgZ;
    }
}

// Squared radii of gyration from the body's skin; a gun has none, and a
// body without skin keeps zeros. The wetted area.
float mass_properties(wpn_class& w)
{
  w.Jxx_unitmass = w.Jyy_unitmass = w.Jzz_unitmass = 0.0f;
  if (w.type == wpn_gun) return 0.0f;
  float area = 0.0f, jx = 0.0f, jy = 0.0f, jz = 0.0f;
  w.body.get_part_mi_s(0.0f, 0.0f, 0.0f, &area, &jx, &jy, &jz);
  if (area <= 0.0f) return area;
  w.Jxx_unitmass = jx / area;
  w.Jyy_unitmass = jy / area;
  w.Jzz_unitmass = jz / area;
  return area;
}

std::string resolve(int slot, const std::string& name, int path_flag)
{
  if (path_flag == 1) return name;
  const std::string& acf = slot >= 0 && static_cast<std::size_t>(slot) < veh.size()
                               ? veh[static_cast<std::size_t>(slot)].acf_path_rel
                               : std::string();
  const std::string own = veh_companion_path(veh_file_folder(acf) + "Weapons/", name);
  if (!own.empty()) {
    xmap_class probe(own);
    if (probe.check_file(ouf_type_binary, wpn_versions) == wpn_file_version) return own;
  }
  return veh_companion_path("Weapons/", name);
}

}  // namespace

int wpn_class::IO_wpn(int mode, int slot, int, const std::string& name, int path_flag)
{
  if (mode == 1) {
    // A relative path names a file below the install folder, as for reads.
    std::string path = resolve(slot, name, path_flag);
    set_path_to_full(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return 0;
    unsigned char file[wpn_file_bytes];
    file[0] = static_cast<unsigned char>(header_binary_ibm);
    UTL_put_le32(file + 1, static_cast<std::uint32_t>(wpn_file_version));
    wpn_image_write(*this, file + wpn_header_bytes);
    out.write(reinterpret_cast<const char*>(file), sizeof file);
    return 1;
  }
  if (mode != 0) return 0;

  file_ok = 0;
  if (file_gone(name, gone_is_weapon) != 0) {
    exists = 0;
    return 0;
  }
  const std::string path = resolve(slot, name, path_flag);
  unsigned char image[wpn_image_bytes];
  bool big_endian = false;
  if (read_image(path, image, &big_endian) != wpn_file_version) {
    file_gone(name, gone_add_weapon);
    file_ok = exists = 0;
    return 0;
  }
  wpn_image_read(image, big_endian, *this);
  // The skin's counts index fixed arrays: a file may not take them past.
  body.s_dim = std::clamp(body.s_dim, 0, part_sections);
  body.r_dim = std::clamp(body.r_dim, 0, part_points);
  file_path = path;
  convert_units(*this);
  const float wetted = mass_properties(*this);
  if (slot == 0 && type != wpn_gun && cyc.is_open()) wpn_write_report(*this, path, wetted, cyc);
  body.build_part_geo(nullptr, 0, 1);
  file_ok = 1;
  reload_wpn(0);
  return 1;
}
