/*
 * Writes every present part and loaded carried weapon of an aircraft to a text object file of its
 * own. veh_class::acf_to_obj picks the bodies and their poses, and write_file passes each through
 * strips and vertex to HWR_part_point, which rotates, moves and scales a point. Failures are
 * counted in one shared static that each run resets, so HWR_export_failures must be read before
 * the next run. The whole-airframe export uses the same pose and point functions, so a change to
 * them affects both.
 */
#include "hwr_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>

#include "files/file_ops.h"
#include "shell/shell_globals.h"
#include "hwr_path_fits.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr int first_exported_part = 8;  // the propeller discs are never exported
constexpr int last_wing_part = 55, first_placed_part = 56;
constexpr int carried_weapons = 24;     // the edited weapon, slot 24, is never exported
constexpr double deg_to_rad = 0.017453294;
constexpr double ft_to_m = 0.3048;

int& failures()
{
  static int count = 0;
  return count;
}

using pose = hwr_part_pose;

void vertex(std::ofstream& out, const veh_part_class& b, int s, int j, const pose& p)
{
  double m[3];
  HWR_part_point(b, s, j, p, m);
  // The width lasts for one value and must be repeated, while the precision persists and is set
  // again for the texture coordinates. Fixed notation comes from write_file.
  out << std::setw(6) << std::setprecision(3) << m[0] << ' ' << std::setw(6) << m[1] << ' ' << std::setw(6) << m[2]
      << ' ' << std::setw(6) << std::setprecision(4) << b.st[s][j][0] << ' ' << std::setw(6) << b.st[s][j][1] << '\n';
}

// The strips between neighbouring stations; reversed keeps the winding of
// the mirrored (right-hand) wings the same as the others'.
void strips(std::ofstream& out, const veh_part_class& b, const std::string& label, bool reversed, const pose& p)
{
  const int s_dim = std::min(b.s_dim, part_sections), r_dim = std::clamp(b.r_dim, 0, part_points);
  for (int s = 1; s < s_dim; ++s) {
    // The announced count must equal the vertices written below, two for each j: 18 points give
    // 36.
    out << "tri_strip\t" << 2 * r_dim << " // verts following are a tristrip for " << label << " station " << s - 1
        << '\n';
    // Swapping which station leads each pair reverses the winding of the whole strip.
    const int a = reversed ? s - 1 : s, c = reversed ? s : s - 1;
    for (int j = 0; j < r_dim; ++j) {
      vertex(out, b, a, j, p);
      vertex(out, b, c, j, p);
    }
    out << '\n';
  }
}

void write_file(int weapon, int index, const veh_part_class& b, const std::string& label, bool reversed,
                const pose& p, const std::string& acf_path)
{
  const std::string file = HWR_export_file(acf_path, weapon, index);
  if (file.size() > static_cast<std::size_t>(check_len_limit)) {
    ++failures();
    return;
  }
  std::ofstream out(app_path + file, std::ios::binary | std::ios::trunc);
  out << std::fixed;
  out << "A\n700\t// file version, leave this alone.\nOBJ\t// indicate this is an object file. leave this alone.\n\n"
      << HWR_export_name(acf_path) << "_paint   // texture. this texture is used for the entire object.\n\n";
  strips(out, b, label, reversed, p);
  out << "end\n\n";
  // Closing flushes the buffer, so testing afterwards catches a failed open, write or flush with
  // one check.
  out.close();
  if (!out) ++failures();
}

}  // namespace

std::string HWR_export_name(const std::string& acf_path)
{
  const std::size_t slash = acf_path.rfind('/');
  std::string name = slash == std::string::npos ? acf_path : acf_path.substr(slash + 1);
  // "a/foo.acf" gives "foo"; the length test keeps a bare ".acf" from becoming empty.
  if (name.size() > 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
  return name;
}

std::string HWR_export_file(const std::string& acf_path, int weapon, int index)
{
  const std::string name = HWR_export_name(acf_path), folder = name + "_folder";
  make_folder(app_path + folder);
  std::string suffix;
  if (weapon == 0) {
    suffix = partname(index);
  } else {
    char number[16];
    // The width of 2 pads with a space, so index 3 gives "wpn 3" and 12 gives "wpn12".
    std::snprintf(number, sizeof number, "wpn%2.0f", static_cast<double>(index));
    suffix = number;
  }
  return folder + "/" + name + "_" + suffix + ".obj";
}

int HWR_export_failures() { return failures(); }

hwr_part_pose HWR_part_pose(const veh_part_class& b, int index)
{
  if (index < first_placed_part) return {};
  return {b.part_psi * deg_to_rad, b.part_the * deg_to_rad, b.part_phi * deg_to_rad, b.part_x, b.part_y, b.part_z};
}

void HWR_part_point(const veh_part_class& b, int s, int j, const hwr_part_pose& p, double out[3])
{
  const double x = b.geo_xyz[s][j][0], y = b.geo_xyz[s][j][1], z = b.geo_xyz[s][j][2];
  // The order is phi, the, psi, then the offset in feet, then metres; rotations do not commute, so
  // it must stay. A phi of 90 degrees takes (1, 0, 0) to (0, -1, 0).
  const double x1 = x * std::cos(p.phi) + y * std::sin(p.phi);
  const double y1 = y * std::cos(p.phi) - x * std::sin(p.phi);
  const double y2 = y1 * std::cos(p.the) - z * std::sin(p.the);
  const double z2 = y1 * std::sin(p.the) + z * std::cos(p.the);
  const double x3 = x1 * std::cos(p.psi) - z2 * std::sin(p.psi);
  const double z3 = z2 * std::cos(p.psi) + x1 * std::sin(p.psi);
  out[0] = (x3 + p.px) * ft_to_m;
  out[1] = (y2 + p.py) * ft_to_m;
  out[2] = (z3 + p.pz) * ft_to_m;
}

void veh_class::acf_to_obj(int)
{
  failures() = 0;
  if (!HWR_path_fits(acf_path_rel)) return;
  for (int i = first_exported_part; i < veh_parts; ++i) {
    const veh_part_class& b = part[static_cast<std::size_t>(i)];
    if (b.part_specs_eq == 0) continue;
    const pose p = HWR_part_pose(b, i);
    // The index test comes first so that wing is read only for wing-like parts.
    const bool reversed = i <= last_wing_part && wing[static_cast<std::size_t>(i)].is_right_mult > 0.0f;
    write_file(0, i, b, partname(i), reversed, p, acf_path_rel);
  }
  for (int w = 0; w < carried_weapons && w < static_cast<int>(wpn.size()); ++w) {
    const wpn_class& weapon = wpn[static_cast<std::size_t>(w)];
    if (weapon.file_ok == 0) continue;
    const veh_att_class& at = wpna[static_cast<std::size_t>(w)];
    const pose p{at.v10_att_psi_ref * deg_to_rad, at.v10_att_the_ref * deg_to_rad, at.v10_att_phi_ref * deg_to_rad,
                 at.v10_att_x_acf_prt_ref, at.v10_att_y_acf_prt_ref, at.v10_att_z_acf_prt_ref};
    write_file(1, w, weapon.body, "weapon " + std::to_string(w), false, p, acf_path_rel);
  }
}
