// The map window's own rules: its layout, the placement panel's numbers,
// picking, dragging an aircraft to a new place and the "PMAP" message, and
// the navaid and fix editor's changes to the tables.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "files/nav_data.h"
#include "net/inet.h"
#include "utl/le_bytes.h"
#include "views/map_box_mouse.h"
#include "views/map_ios.h"
#include "views/map_nav_edit.h"
#include "views/placement_specs.h"
#include "views/pmap_layout.h"
#include "windows/map_2d.h"
#include "windows/map_fixture.h"

namespace {

// In each row only some toggles change, all in a 1024 by 768 window. map_has_ins adds 110 to both
// R and C (119 to 229, 0 to 110). Edit and instructor mode are switched on together, as are
// map_has_gs and replay, so those rows pin the combined result and not the share of each.
TEST(map_window_rules, LayoutFollowsTheToggles)
{
  struct row {
    int edit, ios, ins, gs;
    bool replay;
    float L, R, C, T, Bm;
  };
  const row rows[] = {
      {0, 0, 0, 0, false, 15, 119, 0, 67, 15},
      {0, 0, 1, 0, false, 15, 229, 110, 67, 15},
      {1, 1, 0, 0, false, 203, 119, 0, 67, 55},
      {0, 0, 0, 1, true, 15, 119, 0, 139, 225},
  };
  for (const row& r : rows) {
    pmap_class m;
    m.map_has_edit = r.edit;
    m.map_is_ios = r.ios;
    m.map_has_ins = r.ins;
    m.map_has_gs = r.gs;
    const pmap_layout l = pmap_layout_for(m, 1024, 768, r.replay);
    EXPECT_EQ(l.L, r.L);
    EXPECT_EQ(l.R, r.R);
    EXPECT_EQ(l.C, r.C);
    EXPECT_EQ(l.T, r.T);
    EXPECT_EQ(l.Bm, r.Bm);
    // box_r is a position counted from the window's left edge while R is a margin from the right,
    // so the first row gives 1024 - 119 = 905.
    EXPECT_EQ(l.box_r, 1024 - r.R);
  }
}

TEST(map_window_rules, PlacementNumbers)
{
  // North is 360 and not 0, so 0 becomes 360 and 360 stays. More than one turn has to come off:
  // 725 - 720 = 5.
  for (auto [in, out] : {std::pair{0, 360}, {-90, 270}, {725, 5}, {365, 5}, {360, 360}})
    EXPECT_EQ(placement_wrap_heading(in), out) << in;
  // The name is what follows the last slash, without the extension and cut to 22 characters. A
  // path that ends in a slash gives an empty name, not the folder's.
  EXPECT_EQ(placement_name("Aircraft/Sample/Glidera.acf"), "Glidera");
  EXPECT_EQ(placement_name("Aircraft/Sample/"), "");
  EXPECT_EQ(placement_name("nodir.acf"), "nodir");
  EXPECT_EQ(placement_name("Aircraft/abcdefghijklmnopqrstuvwxyz1234"), "abcdefghijklmnopqrstuv");
  EXPECT_EQ(map_ios_aircraft_name("no_slash_at_all"), "no_slash_at_all");
  // The instructor's toggles: a second click goes to 1, never back.
  EXPECT_EQ(map_ios_toggle(4.0f, 2.0f), 2.0f);
  EXPECT_EQ(map_ios_toggle(2.0f, 2.0f), 1.0f);
  // Zero is an ordinary choice here: it is taken when another value was set, and gives 1 when it
  // was set already.
  EXPECT_EQ(map_ios_toggle(2.0f, 0.0f), 0.0f);
  EXPECT_EQ(map_ios_toggle(0.0f, 0.0f), 1.0f);
}

TEST(map_window_rules, PickingPrefersAircraftAndNeverTheFirstTwoEntries)
{
  // Both leading entries lie exactly on the point that is clicked, so a pick that failed to pass
  // over them would return 0 or 1.
  std::vector<plot_2d_struct> items(2);
  items[0].x = items[1].x = 100;
  items[0].y = items[1].y = 100;
  plot_2d_struct vor;
  vor.type = plot_vor;
  vor.x = 101;
  vor.y = 100;
  plot_2d_struct acf;
  acf.type = plot_aircraft;
  acf.x = 120;
  acf.y = 100;
  // This one also lies exactly on the click point; its type alone keeps it from being picked.
  plot_2d_struct dme_paired;
  dme_paired.type = nav_type_dme_paired;
  dme_paired.x = 100;
  dme_paired.y = 100;
  items.push_back(vor);
  EXPECT_EQ(map_pick(items, 100, 100), 2);
  // The aircraft is 20 points from the click and the VOR only 1, so the kind of item outranks the
  // distance.
  items.push_back(acf);
  EXPECT_EQ(map_pick(items, 100, 100), 3);  // the aircraft wins though farther
  EXPECT_EQ(map_pick(items, 200, 200), -1);
  items.erase(items.begin() + 2, items.end());
  items.push_back(dme_paired);
  EXPECT_EQ(map_pick(items, 100, 100), -1);
}

TEST(map_nav_editor, CreatesEditsAndDeletesInMemory)
{
  // These tables are globals shared with other tests in the program, so they are emptied here and
  // again at the end.
  vec_nav.clear();
  vec_fix.clear();
  fix_lcl_to_wrl.clear();
  stg = stg_record{};
  const int vor = map_add_navaid(nav_type_vor, 47.4f, -122.3f, 16.0f);
  const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(vor)];
  EXPECT_EQ(n.name, "untitled");
  EXPECT_STREQ(n.id, "----");
  // 92600 m is 50 nautical miles of 1852 m.
  EXPECT_EQ(n.range_mtr, 92600.0f);
  EXPECT_EQ(n.hdg + 16.0f, 0.0f);  // "VOR north" reads 0
  EXPECT_EQ(rose.type, nav_type_vor);
  EXPECT_EQ(rose.index, vor);
  EXPECT_EQ(stg.navaids_edited, 1);
  // The float nearest to 110.35 lies just below it, so its exact product with 100 is about
  // 11034.9998. Cutting off the fraction there would give 11034, hence the need to round.
  EXPECT_EQ(map_mhz_to_freq(110.35f), 11035);

  // Deleting only marks the entry and clears the selection. The entry keeps its index, so indexes
  // held elsewhere still address the same navaids.
  map_delete_navaid(vor);
  EXPECT_EQ(vec_nav[static_cast<std::size_t>(vor)].type, nav_type_deleted);
  EXPECT_FALSE(rose.selected());
  map_rebuild_freq_hash();
  // The deleted navaid is the only one in the table, and the rebuilt hash still has its frequency.
  // A hit in the hash can therefore lead to an entry of type nav_type_deleted.
  EXPECT_EQ(nav_freq_hash.count(vec_nav[static_cast<std::size_t>(vor)].freq), 1u);

  // Deleting fix 1 of three keeps the others pointing at the same fixes.
  for (const char* id : {"AAAAA", "BBBBB", "CCCCC"}) {
    map_add_fix(47.0f, -122.0f);
    std::strcpy(vec_fix.back().id, id);
  }
  map_delete_fix(1);
  EXPECT_EQ(stg.fixes_edited, 1);
  // The ids are read through fix_lcl_to_wrl because that table is what a deletion can upset: CCCCC
  // was third and must now be found through local entry 1.
  ASSERT_EQ(fix_lcl_to_wrl.size(), 2u);
  EXPECT_STREQ(vec_fix[static_cast<std::size_t>(fix_lcl_to_wrl[0])].id, "AAAAA");
  EXPECT_STREQ(vec_fix[static_cast<std::size_t>(fix_lcl_to_wrl[1])].id, "CCCCC");
  vec_nav.clear();
  vec_fix.clear();
  fix_lcl_to_wrl.clear();
  nav_freq_hash.clear();
  stg = stg_record{};
  rose = rose_class{};
}

// The "PMAP" messages handed to the network, by connection.
std::vector<std::pair<int, std::vector<unsigned char>>> sent;
void tap(const char* label, const void* payload, std::size_t length, int connection)
{
  // Other traffic shares the same tap, so it is dropped here and the tests can treat the last
  // entry of sent as the last "PMAP" message.
  if (std::strncmp(label, "PMAP", 4) != 0) return;
  const auto* p = static_cast<const unsigned char*>(payload);
  // The bytes are copied, so the record does not depend on the sender's buffer after the call.
  sent.emplace_back(connection, std::vector<unsigned char>(p, p + length));
}
// Reads the i-th four-byte little-endian float. There is no range check, so a caller has to know
// that the payload holds at least 4 * i + 4 bytes.
float field(const std::vector<unsigned char>& b, int i)
{
  const std::uint32_t bits = UTL_get_le32(b.data() + 4 * i);
  float v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

class map_drag : public map_window_test {
 protected:
  void SetUp() override
  {
    map_window_test::SetUp();
    if (!gl) return;
    wins.box_dx = width;
    wins.box_dy = height;
    map_box = map_box_state{};
    mnw = mnw_record{};
    sent.clear();
    inet.send_tap = tap;
    float x = 0, z = 0;
    // The map is plotted once before the test body, because the tests look up item positions and
    // the current scale before they send their first mouse frame.
    pmap.plot_2d_map(&x, &z);
  }
  void TearDown() override
  {
    inet.send_tap = nullptr;
    mnw = mnw_record{};
    map_window_test::TearDown();
  }
  // One frame of the window's map box with the mouse at (x, y).
  void frame(float x, float y, bool down, bool went_down, bool held)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_is_down = down;
    mnw.mouse_went_down = went_down;
    mnw.mouse_held_quarter = held;
    // Plotting fills lx and lz, which the mouse handler then takes, so the two calls cannot be
    // swapped. What the mouse changes is plotted only by the next call.
    float lx = 0, lz = 0;
    pmap.plot_2d_map(&lx, &lz);
    map_box_mouse(lx, lz, 0);
  }
};

TEST_F(map_drag, DraggingTheAircraftTenKilometresEastPutsItThere)
{
  const double x0 = flt[0].local_x, z0 = flt[0].local_z;
  // A copy of the item, so that the starting position stays fixed while later frames plot the map
  // again.
  const plot_2d_struct us = *item(plot_aircraft, 0);
  const float ten_km = 10000.0f * map_current_view().ppm;
  frame(us.x, us.y, true, true, false);
  EXPECT_EQ(mnw.map_place_slot, 0);
  // Four steps of 2500 m each. The held flag is on, which is what separates this drag from the
  // short click tested below.
  for (int step = 1; step <= 4; ++step) frame(us.x + ten_km * step / 4, us.y, true, false, true);
  frame(us.x + ten_km, us.y, false, false, false);
  shot("map_dragged.png");
  EXPECT_EQ(mnw.map_place_slot, -1);
  EXPECT_NEAR(flt[0].local_x - x0, 10000.0, 60.0);
  EXPECT_NEAR(flt[0].local_z - z0, 0.0, 60.0);
  // Latitude and longitude moved with it; the icon is drawn there.
  double lon = 0, lat = 0, ele = 0;
  geoid.xyz_to_lle(flt[0].local_x, flt[0].local_y, flt[0].local_z, lon, lat, ele);
  EXPECT_NEAR(flt[0].lon_deg, lon, 1e-4);
  EXPECT_NEAR(flt[0].lat_deg, lat, 1e-4);
  EXPECT_NEAR(item(plot_aircraft, 0)->x, us.x + ten_km, 3);
  // Every held frame told the network: no visual is set up, so connection
  // 42 with slot 0's new place.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().first, 42);
  // The size is asserted first because field() would otherwise read past the end of a short
  // payload.
  ASSERT_EQ(sent.back().second.size(), pmap_payload_size);
  EXPECT_EQ(field(sent.back().second, 0), 0.0f);
  EXPECT_NEAR(field(sent.back().second, 1), flt[0].lon_deg, 1e-5);
  EXPECT_NEAR(field(sent.back().second, 2), flt[0].lat_deg, 1e-5);
}

TEST_F(map_drag, AShortClickShowsThePanelAndDoesNotMoveTheAircraft)
{
  const double x0 = flt[0].local_x;
  const plot_2d_struct us = *item(plot_aircraft, 0);
  frame(us.x, us.y, true, true, false);
  // The mouse moves 3 points while the button is down, but the held flag stays off, so the press
  // still counts as a click.
  frame(us.x + 3, us.y, true, false, false);
  frame(us.x + 3, us.y, false, false, false);
  EXPECT_EQ(flt[0].local_x, x0);
  EXPECT_EQ(map_box.disp_data[0], 1);
}

TEST_F(map_drag, DraggingEmptyMapPansWithTheMouse)
{
  const float cx = pmap.center_x;
  // The test relies on no item lying near (100, 100). Panning, unlike moving an aircraft, starts
  // without the held flag.
  frame(100, 100, true, true, false);
  frame(110, 100, true, false, false);
  // The map follows the mouse: the centre goes 10 points' worth west.
  EXPECT_NEAR(pmap.center_x - cx, -10.0f / map_current_view().ppm, 1.0f);
  frame(110, 100, false, false, false);
  EXPECT_EQ(map_box.map_drag, 0);
}

TEST_F(map_drag, ClickingANavaidSelectsItAndAgainDeselects)
{
  const plot_2d_struct vor = *item(plot_vor);
  frame(vor.x, vor.y, true, true, false);
  frame(vor.x, vor.y, false, false, false);
  EXPECT_EQ(rose.type, nav_type_vor);
  EXPECT_EQ(rose.index, vor.index);
  frame(vor.x, vor.y, true, true, false);
  frame(vor.x, vor.y, false, false, false);
  EXPECT_FALSE(rose.selected());
}

}  // namespace
