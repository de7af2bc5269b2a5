// "STAT" and "ZOOM": the exact bytes packed from the live state, what a
// receiver takes by the sender's role, and the weather-cell bookkeeping.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/stat.h"
#include "sim/stuf.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "utl/le_bytes.h"
#include "views/zoom.h"
#include "weather/wxr_region.h"
#include "world/colr.h"

namespace {

// One message caught by the send tap. The payload is a copy, so a test can keep it after the
// sender has reused its buffer.
struct sent {
  std::string label;
  std::vector<unsigned char> payload;
  int connection;
};
std::vector<sent> sends;

// Reads four little-endian bytes and reinterprets their bits as a float, without converting the
// number. The caller must keep at + 4 within the payload.
float f_at(const std::vector<unsigned char>& b, std::size_t at) { return std::bit_cast<float>(UTL_get_le32(&b[at])); }
std::int32_t i_at(const std::vector<unsigned char>& b, std::size_t at)
{
  return static_cast<std::int32_t>(UTL_get_le32(&b[at]));
}

constexpr int master_index = 20;  // how a master knows this machine

// Runs the sender and the receiver in one process: pack() turns the live globals into a payload,
// the test changes the globals, and receive() applies the payload to them. SetUp does not reset
// net_stat, so the cell position carries over from test to test. A test that depends on it calls
// put_cell_at() first.
class StatMessage : public ::testing::Test {
 protected:
  void SetUp() override
  {
    flt.assign(flt_slots, flt_class());
    inet.in_use.fill(0);
    wins = wins_class{};
    colr = colr_class{};
    stuf = stuf_record{};
    wxr_region_master_reference = wxr_region_class{};
    stg.num_acf = 4;
    sends.clear();
    // The tap takes the place of a network peer. The label is read as exactly four characters, so
    // it needs no terminating zero.
    inet.send_tap = [](const char* label, const void* payload, std::size_t length, int connection) {
      const auto* p = static_cast<const unsigned char*>(payload);
      sends.push_back({std::string(label, 4), std::vector<unsigned char>(p, p + length), connection});
    };
  }
  void TearDown() override
  {
    inet.send_tap = nullptr;
    inet.in_use.fill(0);
    wins = wins_class{};
  }

  // Every cell tells which one it is by its visibility.
  static void number_the_cells()
  {
    // Row r, column c gets r * 17 + c + 1 on the 17-wide grid, so no cell is left at zero and a
    // wrong cell shows up as a wrong number.
    for (int k = 0; k < wxr_grid_size * wxr_grid_size; ++k)
      wxr_region_master_reference.wxr_grid[k / wxr_grid_size][k % wxr_grid_size].visibility_sm =
          static_cast<float>(k + 1);
  }

  // Packs in a frame of its own and returns the payload sent.
  static std::vector<unsigned char> pack(int connection = master_index)
  {
    // The sender moves to the next cell once per frame, so without a new frame count a second
    // pack() would repeat the same cell.
    ++xtim.frame_count;
    sends.clear();
    net_stat.io_stat(0, connection);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. When nothing was
    // sent the caller gets an empty vector.
    EXPECT_EQ(sends.size(), 1u);
    return sends.empty() ? std::vector<unsigned char>() : sends.back().payload;
  }

  static void receive(const std::vector<unsigned char>& payload, int connection)
  {
    // The receiver reads from net_stat.bytes, so the payload is placed there first. It must hold
    // at least stat_bytes bytes.
    std::memcpy(net_stat.bytes.data(), payload.data(), stat_bytes);
    net_stat.io_stat(1, connection);
  }

  // The cell position a receiver takes from a master, whatever it was.
  static void put_cell_at(int row, int column)
  {
    // Starts from a real message and replaces only the row and the column. The pack() moves the
    // cell on by itself, but the received position overrides that. The next pack() then sends the
    // cell after this one: (3, 5) here means (4, 5) goes out.
    std::vector<unsigned char> b = pack();
    UTL_put_le32(&b[344], static_cast<std::uint32_t>(row));
    UTL_put_le32(&b[348], static_cast<std::uint32_t>(column));
    receive(b, master_index);
  }
};

TEST_F(StatMessage, EveryFieldTravelsAtItsOffset)
{
  number_the_cells();
  put_cell_at(3, 5);
  xtim.zulu_time_sec = 4321.5f;
  xtim.local_date_days = 200.0f;
  xtim.ground_speed = 2.0f;
  xtim.sim_speed = 0.0f;
  wxr_envelope_class& cell = wxr_region_master_reference.wxr_grid[4][5];  // the row moves on by one
  for (int i = 0; i < 3; ++i) {
    cell.cloud_type[i] = static_cast<float>(i + 1);
    cell.turbulence[i] = 0.1f * static_cast<float>(i + 1);
  }
  cell.dewpoi_sealevel_c = -4.0f;
  cell.wave_speed = 7.5f;
  cell.runway_friction = 2;
  cell.wave_dir = 271;
  wxr_region_master_reference.wxr_seed = 123456;
  wxr_region_master_reference.wxr_changed_net = 1;
  stuf.fire_pts[0][0] = 11.0f;
  stuf.fire_pts[0][1] = 12.0f;
  stuf.fire_pts[9][2] = 13.0f;
  flt[0].m_fixed = 80.0f;
  flt[0].m_jettison = 90.0f;
  flt[0].m_fuel[0] = 100.0f;
  flt[0].m_fuel[8] = 108.0f;
  flt[0].cgz_ref_to_default = -0.25f;
  // The failures travel as bits, 32 to a word, from offset 376. Index 497 is 15 * 32 + 17, so it
  // becomes bit 17 of the word at 376 + 60 = 436. The four indices cover both ends of the first
  // word, the start of the second and the last word.
  for (int k : {0, 31, 32, 497}) flt[0].fail.state[static_cast<std::size_t>(k)] = fail_state_failed;
  stg.num_acf = 6;
  colr.sunglasses_on = 1;
  colr.night_vision_on = 1;
  wins.cur_win = 9;

  // Connection 50 also shows that the index passed in reaches the send call unchanged.
  const std::vector<unsigned char> b = pack(50);
  ASSERT_EQ(b.size(), stat_bytes);
  EXPECT_EQ(sends.back().label, "STAT");
  EXPECT_EQ(sends.back().connection, 50);

  EXPECT_EQ(f_at(b, 0), 4321.5f);
  EXPECT_EQ(f_at(b, 4), 200.0f);
  EXPECT_EQ(f_at(b, 8), 2.0f);
  EXPECT_EQ(f_at(b, 12), 0.0f);
  // Row 4, column 5 was numbered 74, and the message carries that as 74 * 1609.344.
  EXPECT_FLOAT_EQ(f_at(b, 16), (17 * 4 + 5 + 1) * 1609.344f);  // visibility in metres
  EXPECT_EQ(f_at(b, 20), 1.0f);
  EXPECT_EQ(f_at(b, 28), 3.0f);
  EXPECT_EQ(f_at(b, 124), 0.3f);
  EXPECT_EQ(f_at(b, 128), -4.0f);
  EXPECT_EQ(f_at(b, 160), 7.5f);
  // Fire points go out one coordinate at a time, ten floats each: [i][c] sits at 164 + 4 * (10 * c
  // + i). That puts [0][1] at 204 and [9][2] at 280.
  EXPECT_EQ(f_at(b, 164), 11.0f);
  EXPECT_EQ(f_at(b, 204), 12.0f);
  EXPECT_EQ(f_at(b, 280), 13.0f);
  EXPECT_EQ(f_at(b, 284), 80.0f);
  EXPECT_EQ(f_at(b, 288), 90.0f);
  EXPECT_EQ(f_at(b, 292), 100.0f);
  EXPECT_EQ(f_at(b, 324), 108.0f);
  EXPECT_EQ(f_at(b, 328), -0.25f);
  EXPECT_EQ(i_at(b, 332), 9);
  EXPECT_EQ(i_at(b, 336), 123456);
  EXPECT_EQ(i_at(b, 340), 1);
  EXPECT_EQ(i_at(b, 344), 4);
  EXPECT_EQ(i_at(b, 348), 5);
  EXPECT_EQ(i_at(b, 352), 2);
  EXPECT_EQ(i_at(b, 356), 0);
  EXPECT_EQ(i_at(b, 360), 271);
  EXPECT_EQ(i_at(b, 364), 6);
  EXPECT_EQ(i_at(b, 368), 1);
  EXPECT_EQ(i_at(b, 372), 1);
  EXPECT_EQ(UTL_get_le32(&b[376]), 0x80000001u);
  EXPECT_EQ(UTL_get_le32(&b[380]), 1u);
  // The words between must stay zero, so a failure set in the wrong word is caught too.
  for (std::size_t w = 2; w < 15; ++w) EXPECT_EQ(UTL_get_le32(&b[376 + 4 * w]), 0u);
  EXPECT_EQ(UTL_get_le32(&b[436]), 1u << 17);
  // A regeneration goes out in one message only.
  EXPECT_EQ(wxr_region_master_reference.wxr_changed_net, 0);
  EXPECT_EQ(i_at(pack(), 340), 0);
}

TEST_F(StatMessage, AnExtraVisualTakesEverything)
{
  // The next message therefore describes cell (1, 0), the one changed below.
  put_cell_at(0, 0);
  xtim.zulu_time_sec = 100.0f;
  wxr_region_master_reference.wxr_grid[1][0].temperature_sealevel_c = 31.0f;
  flt[0].m_fuel[4] = 444.0f;
  flt[0].fail.state[7] = fail_state_failed;
  stg.num_acf = 9;
  colr.sunglasses_on = 1;
  const std::vector<unsigned char> b = pack();

  // Every value is spoiled after packing, so only the received message can bring it back.
  xtim.zulu_time_sec = 0.0f;
  wxr_region_master_reference.wxr_grid[1][0].temperature_sealevel_c = 0.0f;
  flt[0].m_fuel[4] = 0.0f;
  flt[0].fail.state[7] = fail_state_working;
  flt[0].fail.state[8] = fail_state_failed;  // not active on the master
  stg.num_acf = 2;
  colr.sunglasses_on = 0;
  receive(b, master_index);

  EXPECT_EQ(xtim.zulu_time_sec, 100.0f);
  EXPECT_EQ(wxr_region_master_reference.wxr_grid[1][0].temperature_sealevel_c, 31.0f);
  EXPECT_EQ(flt[0].m_fuel[4], 444.0f);
  EXPECT_EQ(flt[0].fail.state[7], fail_state_failed);
  // Received failures replace the local ones instead of being added to them.
  EXPECT_EQ(flt[0].fail.state[8], fail_state_working);
  EXPECT_EQ(stg.num_acf, 9);
  EXPECT_EQ(colr.sunglasses_on, 1);
}

// What a received STAT changes, by the index under which the sender knows
// this machine and the window this machine shows.
struct role_case {
  int connection;
  int window;
  // What the message may change: the clock, the weather, the aircraft's mass and failures, and the
  // cell position.
  bool time, weather, full, position;
};

class StatRoles : public StatMessage, public ::testing::WithParamInterface<role_case> {};

TEST_P(StatRoles, TakeWhatTheSendersRoleAllows)
{
  const role_case c = GetParam();
  put_cell_at(2, 2);
  xtim.zulu_time_sec = 500.0f;
  wxr_region_master_reference.wxr_seed = 77;
  flt[0].m_fixed = 60.0f;
  flt[0].fail.state[3] = fail_state_failed;
  std::vector<unsigned char> b = pack();
  // Row 9 is far from where the local count stands, so the last check can tell whether the
  // position was taken.
  UTL_put_le32(&b[344], 9u);

  xtim.zulu_time_sec = 1.0f;
  wxr_region_master_reference.wxr_seed = 1;
  flt[0].m_fixed = 1.0f;
  flt[0].fail.state[3] = fail_state_working;
  // The window matters only while receiving. It is back at 0 before the final pack().
  wins.cur_win = c.window;
  receive(b, c.connection);
  wins.cur_win = 0;

  EXPECT_EQ(xtim.zulu_time_sec, c.time ? 500.0f : 1.0f);
  EXPECT_EQ(wxr_region_master_reference.wxr_seed, c.weather ? 77 : 1);
  EXPECT_EQ(flt[0].m_fixed, c.full ? 60.0f : 1.0f);
  EXPECT_EQ(flt[0].fail.state[3], c.full ? fail_state_failed : fail_state_working);
  // The cell position comes with every accepted message.
  EXPECT_EQ(i_at(pack(), 344), c.position ? 10 : 4);
}

// In the refused rows even the cell position stays as it was. The window holds back the time only
// in the row with window 5; the weather still arrives from the master with window 4 open.
INSTANTIATE_TEST_SUITE_P(
    Senders, StatRoles,
    ::testing::Values(role_case{5, 0, true, false, false, true},   // a multiplayer player: never its weather
                      role_case{5, 4, true, false, false, true},   // ... with the weather window open
                      role_case{18, 5, false, false, false, true},  // ... with the time window open
                      role_case{20, 4, true, true, true, true},    // the master, to its extra visual
                      role_case{50, 0, true, true, true, true},    // an instructor console, to its master
                      role_case{40, 0, false, false, false, false},  // as a cockpit would send to its master
                      role_case{39, 0, false, false, false, false}, role_case{62, 0, false, false, false, false},
                      role_case{75, 0, false, false, false, false}, role_case{-1, 0, false, false, false, false}));

TEST_F(StatMessage, TheCellMovesOnOncePerSendingFrameRowFirst)
{
  // Both indices are at their last value, so row and column wrap together to (0, 0). From (16, 3)
  // only the row wraps, and that moves the column on to 4.
  put_cell_at(16, 16);
  std::vector<unsigned char> b = pack();
  EXPECT_EQ(i_at(b, 344), 0);
  EXPECT_EQ(i_at(b, 348), 0);
  // Called directly because pack() would start a new frame.
  net_stat.io_stat(0, 5);  // the same frame: the same cell
  EXPECT_EQ(i_at(sends.back().payload, 344), 0);
  put_cell_at(16, 3);
  b = pack();
  EXPECT_EQ(i_at(b, 344), 0);
  EXPECT_EQ(i_at(b, 348), 4);
}

TEST_F(StatMessage, AWholeGridAfterARegenerationAsksForARebuild)
{
  std::vector<unsigned char> b = pack();
  UTL_put_le32(&b[340], 1u);
  receive(b, master_index);
  UTL_put_le32(&b[340], 0u);
  // The flagged message starts the count, and the rebuild is asked for stat_cells_per_regen
  // messages later. The same cell arrives each time, so messages are counted, not distinct cells.
  for (int k = 1; k < stat_cells_per_regen; ++k) receive(b, master_index);
  EXPECT_EQ(wxr_region_master_reference.wxr_changed, 0);
  receive(b, master_index);
  EXPECT_EQ(wxr_region_master_reference.wxr_changed, 1);
}

TEST_F(StatMessage, ACountOfAircraftOutsideTheSlotsIsKeptInThem)
{
  std::vector<unsigned char> b = pack();
  // Two values below the range and two above it. Only the limits are checked, not which value
  // inside them is chosen.
  for (std::int32_t bad : {0, -3, 21, 1 << 30}) {
    UTL_put_le32(&b[364], static_cast<std::uint32_t>(bad));
    receive(b, master_index);
    EXPECT_GE(stg.num_acf, 1);
    EXPECT_LE(stg.num_acf, flt_slots);
  }
}

TEST_F(StatMessage, ViewStateReachesOnlyAMachineWithAMaster)
{
  // The view is held in doubles but sent as floats. These numbers are exact in both, so the round
  // trip can be compared for equality.
  zoom.orb_dis = 120.0;
  zoom.head_psi = 33.0;
  zoom.spot_y = 1500.25;
  zoom.spot_vz = -4.0;
  zoom.show_path = 1;
  net_stat.io_zoom(0, 25);
  ASSERT_EQ(sends.size(), 1u);
  const std::vector<unsigned char> b = sends.back().payload;
  ASSERT_EQ(b.size(), zoom_bytes);
  EXPECT_EQ(sends.back().label, "ZOOM");
  EXPECT_EQ(sends.back().connection, 25);
  EXPECT_EQ(f_at(b, 0), 120.0f);
  EXPECT_EQ(f_at(b, 12), 33.0f);
  EXPECT_EQ(f_at(b, 40), 1500.25f);
  EXPECT_EQ(f_at(b, 56), -4.0f);
  EXPECT_EQ(f_at(b, 60), 1.0f);

  zoom = zoom_class{};
  std::memcpy(net_zoom.data(), b.data(), zoom_bytes);
  net_stat.io_zoom(1, 25);
  EXPECT_EQ(zoom.orb_dis, 0.0);  // no master: ignored

  // An entry in use at index 40 is what makes this machine count as having a master.
  inet.in_use[40] = 1;
  net_stat.io_zoom(1, 25);
  EXPECT_EQ(zoom.orb_dis, 120.0);
  EXPECT_EQ(zoom.head_psi, 33.0);
  EXPECT_EQ(zoom.spot_y, 1500.25);
  EXPECT_EQ(zoom.spot_vz, -4.0);
  EXPECT_EQ(zoom.show_path, 1);
  // SetUp does not reset zoom, so the test clears it for the ones that follow.
  zoom = zoom_class{};
}

}  // namespace
