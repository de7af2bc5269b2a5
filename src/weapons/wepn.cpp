/*
 * Steps a weapon selector and sets the armed flags of the weapon classes it names. wpn_reset_panel
 * must run before a pass over the panel's switches; successive wpn_build_panel calls then take
 * successive position slots. A switch therefore keeps its position only while the switches come in
 * the same order. Where two switches name the same class, the later call decides.
 */
#include "weapons/wepn.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "acdraw/panel_paths.h"
#include "panel/ins_enum.h"
#include "shell/alerts.h"

namespace {

enum wpn_kind_bit : std::uint8_t { gun = 1, roc = 2, mis = 4, bom = 8, all = 15 };

// The classes each position 1 to 4 of a selector arms; position 0 arms
// nothing. The positions a selector has end at the first 0.
struct selector_row {
  int type;
  std::uint8_t at[4];
};

// clang-format off
constexpr selector_row selectors[] = {
    {inst_wpn_sel_all, {all}},
    {inst_wpn_sel_gun_roc, {gun, roc}},
    {inst_wpn_sel_gun_mis, {gun, mis}},
    {inst_wpn_sel_gun_bom, {gun, bom}},
    {inst_wpn_sel_roc_mis, {roc, mis}},
    {inst_wpn_sel_roc_bom, {roc, bom}},
    {inst_wpn_sel_mis_bom, {mis, bom}},
    {inst_wpn_sel_gun_roc_mis, {gun, roc, mis}},
    {inst_wpn_sel_gun_roc_bom, {gun, roc, bom}},
    {inst_wpn_sel_gun_mis_bom, {gun, mis, bom}},
    {inst_wpn_sel_roc_mis_bom, {roc, mis, bom}},
    {inst_wpn_sel_any, {gun, roc, mis, bom}},
    {inst_wpn_sel_bom, {bom}},
    {inst_wpn_sel_gun, {gun}},
    {inst_wpn_sel_mis, {mis}},
    {inst_wpn_sel_roc, {roc}},
};
// clang-format on

}  // namespace

void wepn_class::wpn_reset_panel() { wpn_switch_index = -1; }

void wepn_class::wpn_build_panel(int instrument_type, int direction, int* out1, int* out2)
{
  const selector_row* row = nullptr;
  for (const selector_row& r : selectors)
    if (r.type == instrument_type) row = &r;
  // An unknown type returns before the index advances, so it uses up no slot.
  if (row == nullptr) {
    const std::string image = instrument_type >= 0 && instrument_type < ins_enum_count
                                  ? ins_path[static_cast<std::size_t>(instrument_type)]
                                  : std::string();
    MACIBM_alert(0, "Bad switch type for wpn_build_panel!", image, "", "", t_crash);
    return;
  }
  const int positions =
      static_cast<int>(std::count_if(std::begin(row->at), std::end(row->at), [](std::uint8_t k) { return k != 0; }));
  // Switches beyond the last slot share it.
  const int slot = std::clamp(wpn_switch_index + 1, 0, wpn_panel_switches - 1);
  wpn_switch_index = slot;
  int& pos = wpn_switch_pos[slot];
  // The ends stop rather than wrap, and direction 0 keeps a position already in range.
  pos = std::clamp(pos + direction, 0, positions);
  // Only the classes this switch names change.
  std::uint8_t named = 0;
  // A gun and missile selector at position 2 has named = 1 | 4 = 5 and armed = 4: guns go to 0,
  // missiles to 1, rockets and bombs keep their state.
  for (const std::uint8_t k : row->at) named |= k;
  // Position 0 has no entry in the row, hence the test before pos - 1 is used.
  const std::uint8_t armed = pos == 0 ? 0 : row->at[pos - 1];
  const struct {
    wpn_kind_bit bit;
    int* field;
  } classes[] = {{gun, &guns_armed}, {roc, &rockets_armed}, {mis, &missiles_armed}, {bom, &bombs_armed}};
  for (const auto& c : classes)
    if ((named & c.bit) != 0) *c.field = (armed & c.bit) != 0 ? 1 : 0;
  if (out1 != nullptr) *out1 = pos;
  if (out2 != nullptr) *out2 = positions;
}
