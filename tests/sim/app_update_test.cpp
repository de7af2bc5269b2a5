// The simulator's per-frame application update, observed through what it
// leaves behind: the aircraft slots, the messages it sends, the profiler
// marks and the aircraft state after a replay.
#include "support/gl_2d_fixture.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"
#include "sim/app_update.h"
#include "sim/auto_view.h"
#include "sim/snap.h"
#include "sim/snap_io.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "support/install_aircraft.h"
#include "support/temp_dir.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

struct sent {
  std::string label;
  int connection;
};
std::vector<sent> sends;

class AppUpdate : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(64, 64);
    if (IsSkipped()) return;
    app_path = dir.str();  // an install folder without any aircraft
    xer.open(dir.path() / "Log.txt", std::ios::trunc);
    geoid.radius = 6378145.0;
    geoid.nm_per_deg = 60.0f;
    geoid.width = 3;
    geoid.height = 2;
    geoid.set_center(10.5f, 47.0f);
    geoid.files_wanted = false;
    flt.assign(flt_slots, flt_class());
    veh.assign(veh_slots, veh_class());
    for (snap_class& s : snap) s.zero_path();
    // The user well inside the frame and above the scenery-file limit, so
    // the re-centring check has nothing to do.
    flt[0].lon_deg = 10.5f;
    flt[0].lat_deg = 47.0f;
    flt[0].ele_mtr = 40000.0f;
    flt[0].update_type = 1;
    inet.in_use.fill(0);
    inet.is_external_visual.fill(0);
    stg.num_acf = 4;
    stg.save_acf_sel = 0;
    stg.auto_view_change = 0;
    // The update refuses a second call in one frame, so the frame count
    // only ever grows across tests.
    const int frames = xtim.frame_count;
    xtim = xtim_class();
    xtim.frame_count = frames;
    mnw = mnw_record{};
    sends.clear();
    inet.send_tap = [](const char* label, const void*, std::size_t, int connection) {
      sends.push_back({std::string(label, 4), connection});
    };
  }
  void TearDown() override
  {
    inet.send_tap = nullptr;
    inet.in_use.fill(0);
    mnw = mnw_record{};
    master_region.destroy_all_degrees();  // tiles a replay's jump loaded
    app_path.clear();
    if (xer.is_open()) xer.close();
    gl_2d_test::TearDown();
  }

  static void frame()
  {
    ++xtim.frame_count;
    APP_update();
  }

  std::string log_text()
  {
    xer.close();
    std::ifstream in(dir.path() / "Log.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  static std::vector<sent> sent_with(const char* label)
  {
    std::vector<sent> out;
    for (const sent& s : sends)
      if (s.label == label) out.push_back(s);
    return out;
  }

  temp_dir dir;
};

TEST_F(AppUpdate, ASecondCallInOneFrameIsFatal)
{
  alert_catcher alerts;
  frame();
  try {
    APP_update();
    FAIL() << "no alert";
  } catch (const alert_catcher::fatal& f) {
    EXPECT_EQ(f.message.lines[0], "Called vis effects twice in one frame!");
    EXPECT_EQ(f.message.kind, t_crash);
  }
  frame();  // the next frame is fine again
}

// Slot 1 keeps its chosen aircraft, slot 2 has none, slot 3 flies, slot 4
// is driven by the network and slot 5 lies past "_num_acf".
struct slot_case {
  int connection;  // -1: no connection in use
  bool network_supplies;
};

class AppUpdateSlots : public AppUpdate, public ::testing::WithParamInterface<slot_case> {};

TEST_P(AppUpdateSlots, FilledLocallyOrReleasedForTheNetwork)
{
  const slot_case c = GetParam();
  put_install_aircraft(dir.path(), "Aircraft/Kept/kept.acf");
  if (c.connection >= 0) inet.in_use[static_cast<std::size_t>(c.connection)] = 1;
  stg.num_acf = 5;
  stg.save_acf_sel = 1;
  veh[1].acf_path_rel = "Aircraft/Kept/kept.acf";
  flt[3].update_type = 1;
  flt[4].update_type = flt_kind_network;
  veh[5].acf_path_rel = "Aircraft/Beyond/beyond.acf";

  frame();

  EXPECT_EQ(flt[0].update_type, 1);
  EXPECT_EQ(flt[4].update_type, flt_kind_network);
  EXPECT_EQ(veh[5].load_count, 0);
  if (c.network_supplies) {
    EXPECT_EQ(flt[3].update_type, flt_kind_empty);
    EXPECT_EQ(veh[1].load_count, 0);
  } else {
    EXPECT_EQ(flt[3].update_type, 1);
    EXPECT_EQ(veh[1].load_count, 1);
    EXPECT_EQ(veh[1].acf_path_rel, "Aircraft/Kept/kept.acf");
  }
  // Without aircraft files in the install, a random aircraft is never found.
  EXPECT_EQ(veh[2].acf_path_rel, "");
  EXPECT_EQ(veh[2].load_count, 0);
}

INSTANTIATE_TEST_SUITE_P(Connections, AppUpdateSlots,
                         ::testing::Values(slot_case{-1, false}, slot_case{0, true}, slot_case{18, true},
                                           slot_case{19, false}, slot_case{38, false}, slot_case{39, true},
                                           slot_case{41, true}, slot_case{42, true}, slot_case{61, true},
                                           slot_case{62, false}, slot_case{75, false}));

TEST_F(AppUpdate, OneAircraftSlotLeavesTheOthersAlone)
{
  stg.num_acf = 1;
  stg.save_acf_sel = 1;
  veh[1].acf_path_rel = "Aircraft/Kept/kept.acf";
  frame();
  EXPECT_EQ(veh[1].load_count, 0);
}

TEST_F(AppUpdate, AWindowUpKeepsTheWorldUndrawn)
{
  mnw.dump_timer_data = 1;
  wins.cur_win = 0;
  frame();
  // The livery window: one that draws nothing yet, so this fixture needs
  // no interface fonts or pictures.
  wins.cur_win = 992;
  frame();
  mnw.dump_timer_data = 0;
  // The marks of both frames, in order, without their times.
  std::vector<std::string> marks;
  std::istringstream in(log_text());
  std::string part;
  while (std::getline(in, part, '|')) {
    // Other log lines may come between the marks.
    if (const std::size_t line = part.find_last_of('\n'); line != std::string::npos) part.erase(0, line + 1);
    const std::size_t start = part.find_first_not_of(' ');
    const std::size_t eq = part.find('=');
    if (start != std::string::npos && eq != std::string::npos) marks.push_back(part.substr(start, eq - start));
  }
  // The flight model runs (and marks its stages) with or without a window;
  // the world frame's stages only without one.
  const auto first_end = std::find(marks.begin(), marks.end(), "mon2done");
  ASSERT_NE(first_end, marks.end());
  const std::vector<std::string> first(marks.begin(), first_end + 1), second(first_end + 1, marks.end());
  const std::vector<std::string> flight = {"APP_up", "mregproc", "upflt1", "upflt2"};
  std::string seen;
  for (const std::string& m : first) seen += m + " ";
  EXPECT_TRUE(first.size() >= flight.size() && std::equal(flight.begin(), flight.end(), first.begin())) << seen;
  for (const char* world : {"wrl3d", "wrl2d"})
    EXPECT_NE(std::find(first.begin(), first.end(), world), first.end()) << world;
  EXPECT_EQ(second, flight);
}

TEST_F(AppUpdate, SharedStateGoesToOneMachinePerTickInTurn)
{
  for (int c : {5, 20, 40, 50, 65}) inet.in_use[static_cast<std::size_t>(c)] = 1;
  frame();  // no tick: neither view state nor shared state leaves
  EXPECT_TRUE(sent_with("STAT").empty());
  EXPECT_TRUE(sent_with("ZOOM").empty());

  xtim.real_tick[tick_0_025s] = 1;
  std::vector<int> order;
  for (int k = 0; k < 6; ++k) {
    sends.clear();
    frame();
    const std::vector<sent> stat = sent_with("STAT");
    const std::vector<sent> zoom = sent_with("ZOOM");
    ASSERT_EQ(stat.size(), 1u);
    ASSERT_EQ(zoom.size(), 1u);
    EXPECT_EQ(zoom[0].connection, 20);  // only extra visuals get the view state
    // The view state leaves early in the frame, the shared state last.
    EXPECT_EQ(sends.front().label, "ZOOM");
    EXPECT_EQ(sends.back().label, "STAT");
    order.push_back(stat[0].connection);
  }
  // Players, extra visuals and masters in turn; never the own master (40)
  // or an instructor console (65).
  const std::vector<int> cycle = {5, 20, 50};
  const auto first = std::find(cycle.begin(), cycle.end(), order[0]);
  ASSERT_NE(first, cycle.end());
  for (std::size_t k = 0; k < order.size(); ++k)
    EXPECT_EQ(order[k], cycle[(static_cast<std::size_t>(first - cycle.begin()) + k) % cycle.size()]);
}

TEST_F(AppUpdate, NoEligibleConnectionSendsNoSharedState)
{
  for (int c : {39, 41, 62, 75}) inet.in_use[static_cast<std::size_t>(c)] = 1;
  xtim.real_tick[tick_0_025s] = 1;
  frame();
  EXPECT_TRUE(sent_with("STAT").empty());
  EXPECT_TRUE(sent_with("ZOOM").empty());
}

TEST_F(AppUpdate, LeavingReplayPutsEachHandledAircraftAtItsNewestRecord)
{
  auto record = [](int slot, float psi) {
    flt_class& f = flt[static_cast<std::size_t>(slot)];
    f.psi = psi;
    shot_struct s;
    snap[static_cast<std::size_t>(slot)].snap_save(slot, s, snap_use_send);
    snap[static_cast<std::size_t>(slot)].append(s);
  };
  flt[1].update_type = 1;
  flt[1].lon_deg = 10.5f;
  flt[1].lat_deg = 47.0f;
  flt[2].update_type = 1;
  for (int slot : {0, 1}) {
    record(slot, 10.0f);
    record(slot, 20.0f);
  }
  // Replay runs: the aircraft have turned by now.
  mnw.replay_state = 925;
  frame();
  for (int slot : {0, 1, 2}) flt[static_cast<std::size_t>(slot)].psi = 90.0f;

  mnw.replay_state = 0;
  frame();
  EXPECT_NEAR(flt[0].psi, 20.0f, 1e-3f);
  EXPECT_NEAR(flt[1].psi, 20.0f, 1e-3f);
  EXPECT_EQ(flt[2].psi, 90.0f);  // no records: keeps its state

  flt[0].psi = 90.0f;
  frame();  // only the change out of replay restores
  EXPECT_EQ(flt[0].psi, 90.0f);
}

// The random views never stay in a 3-D cockpit look, and still show the
// other views.
TEST(AutoView, CockpitLooksAreFollowedByTheForwardView)
{
  stg.auto_view_change = 1;
  std::set<int> seen;
  for (int k = 0; k < 400; ++k) {
    xtim.total_running_time += 31.0f;
    SIM_auto_view_per_frame();
    seen.insert(g_last_menu_id);
  }
  stg.auto_view_change = 0;
  EXPECT_EQ(seen.count(1804), 0u);
  EXPECT_EQ(seen.count(1805), 0u);
  EXPECT_GT(seen.size(), 10u);
}

}  // namespace

