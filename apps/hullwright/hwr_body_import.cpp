/*
 * Replaces a part, or one station of it, with data from a file or from the same aircraft. The file
 * imports return early when the dialog is cancelled or the read fails, before the part in slot 0
 * is touched. The two copy functions check their indices first and wrap the change in one undo
 * command.
 */
#include "hwr_body_import.h"

#include <string>

#include "hwr_acf_io.h"
#include "hwr_settings.h"
#include "hwr_undo.h"
#include "ui/btn_opensave.h"
#include "veh/veh.h"

namespace {

constexpr int aircraft_file_type = 3, weapon_file_type = 5;
constexpr int first_wing = 8, last_wing = 55, last_part = 94;

// The average lengthwise position of a station, or 0 for a body without points, which avoids
// dividing by zero.
float mean_z(const veh_part_class& b, int s)
{
  if (b.r_dim <= 0) return 0.0f;
  float sum = 0.0f;
  for (int r = 0; r < b.r_dim; ++r) sum += b.geo_xyz[s][r][2];
  return sum / static_cast<float>(b.r_dim);
}

}  // namespace

int import_part(int part_index)
{
  // Must come before the reference to slot 1 is taken, since resizing may move the elements.
  if (veh.size() < 2) veh.resize(2);
  veh_class& scratch = veh[1];
  std::string path = scratch.acf_path_rel;
  if (BTN_opensave(opensave_open, aircraft_file_type, path) == 0) return 0;
  scratch.slot = 1;
  scratch.acf_path_rel = path;
  if (scratch.IO_veh(0) == 0) return 0;
  veh_class& design = veh[0];
  const auto i = static_cast<std::size_t>(part_index);
  // Parts 8 to 55 have a wing record that must travel with the part; 56 to 94 have none. Any other
  // index copies nothing, yet the function still returns 1.
  if (part_index >= first_wing && part_index <= last_wing) {
    design.part[i] = scratch.part[i];
    design.wing[i] = scratch.wing[i];
  } else if (part_index > last_wing && part_index <= last_part) {
    design.part[i] = scratch.part[i];
  }
  return 1;
}

void import_wepn(int part_index)
{
  std::string path;
  if (BTN_opensave(opensave_open, weapon_file_type, path) == 0) return;
  wpn_class& weapon = veh[0].wpn[hwr_edited_weapon];
  if (weapon.IO_wpn(0, 0, hwr_edited_weapon, path, 1) == 0) return;
  if (part_index < 0 || part_index > last_part) return;
  veh_part_class& dst = veh[0].part[static_cast<std::size_t>(part_index)];
  dst = weapon.body;
  // These follow the assignment because it overwrites both flags with those of the weapon's body.
  dst.part_specs_eq = 1;
  dst.part_specs_invis = 0;
}

void copy_body(int src_index, veh_part_class* dst)
{
  if (src_index < 0 || src_index > last_part) return;
  UNDO_BeginCommand("Copy part");
  *dst = veh[0].part[static_cast<std::size_t>(src_index)];
  UNDO_CompleteCommand();
}

void copy_station(veh_part_class& b, int from, int to)
{
  if (from < 0 || to < 0 || from >= part_sections || to >= part_sections) return;
  UNDO_BeginCommand("Copy station");
  // Moves the copied shape to where the target already stands, keeping its slant. Source points at
  // 1.0 and 1.2 average 1.1; with a target average of 4.0 the shift is 2.9 and they land at 3.9
  // and 4.1. It is computed before the loop overwrites the target.
  const float shift = mean_z(b, to) - mean_z(b, from);
  for (int r = 0; r < b.r_dim; ++r) {
    b.geo_xyz[to][r][0] = b.geo_xyz[from][r][0];
    b.geo_xyz[to][r][1] = b.geo_xyz[from][r][1];
    b.geo_xyz[to][r][2] = b.geo_xyz[from][r][2] + shift;
  }
  UNDO_CompleteCommand();
}
