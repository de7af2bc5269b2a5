// Which head key each GPS and flight-management command presses, and the
// displayed flight-plan entry.
#include <string>

#include "avionics_fixture.h"
#include "cmnd/press_gps.h"

namespace {

// Checks which key on which head a command stands for, and how the displayed flight-plan entry
// moves. The first test only asks for the mapping and presses nothing; the second presses the
// commands and reads the entry back.
class press_gps : public avionics_fixture {};

TEST_F(press_gps, CommandsPressTheirHeadsKey)
{
  const struct {
    const char* path;
    // An empty value means that the command presses no head key, as for fix_next, which moves the
    // displayed entry instead. The two G430 units share key numbers and differ only in the unit,
    // so zoom_in is 737 on both.
    gps_key_press expected;
  } cases[] = {
      {"sim/GPS/mode_airport", {gps_head::gps, 0, 12}},
      {"sim/GPS/mode_VOR", {gps_head::gps, 0, 11}},
      {"sim/GPS/mode_NDB", {gps_head::gps, 0, 10}},
      {"sim/GPS/mode_waypoint", {gps_head::gps, 0, 13}},
      {"sim/GPS/fine_select_down", {gps_head::gps, 0, -1}},
      {"sim/GPS/fine_select_up", {gps_head::gps, 0, 1}},
      {"sim/GPS/coarse_select_down", {gps_head::gps, 0, -2}},
      {"sim/GPS/coarse_select_up", {gps_head::gps, 0, 2}},
      {"sim/GPS/g430n1_zoom_in", {gps_head::g430, 0, 737}},
      {"sim/GPS/g430n1_page_dn", {gps_head::g430, 0, 754}},
      {"sim/GPS/g430n2_zoom_in", {gps_head::g430, 1, 737}},
      {"sim/GPS/g430n2_ent", {gps_head::g430, 1, 748}},
      {"sim/GPS/g430n2_page_dn", {gps_head::g430, 1, 754}},
      {"sim/FMS/ls_1l", {gps_head::fms, 0, 773}},
      {"sim/FMS/key_save", {gps_head::fms, 0, 833}},
      {"sim/FMS/fix_next", {}},
      {"sim/transponder/transponder_ident", {}},
  };
  for (const auto& c : cases) {
    const gps_key_press p = CMND_gps_key_press(CMND_builtin_index(c.path));
    EXPECT_TRUE(p == c.expected) << c.path << ": head " << static_cast<int>(p.head) << " unit " << p.unit << " key "
                                 << p.key;
  }
}

TEST_F(press_gps, DisplayedEntryStaysWithinThePlan)
{
  // The entry is held within 1 to 499. A value already outside is pulled in as well: a step back
  // from -7 gives 1.
  const struct {
    const char* path;
    int focus;
    int before;
    int after;
  } cases[] = {
      {"sim/FMS/fix_next", 0, 5, 6},
      {"sim/FMS/fix_prev", 0, 5, 4},
      {"sim/FMS/fix_prev", 0, 1, 1},
      {"sim/FMS/fix_next", 0, 499, 499},
      {"sim/FMS/fix_prev", 0, -7, 1},
      {"sim/FMS/fix_next", 1, 5, 5},  // another aircraft's focus
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " from " + std::to_string(c.before));
    // The commands act only with slot 0 in focus; with focus 1 the entry stays at 5.
    fp = c.focus;
    xfms[0].disp_entry = c.before;
    press(c.path);
    EXPECT_EQ(xfms[0].disp_entry, c.after);
  }
}

}  // namespace
