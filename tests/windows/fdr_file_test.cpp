// Flight data recorder files read into the user's replay record: the
// keyword lines, the DATA columns, and files that must not load.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "cmnd/replay_commands.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "utl/geoid.h"
#include "utl/xmap.h"
#include "veh/veh.h"
#include "windows/fdr_file.h"

namespace {

// Writes small recorder files to a temporary folder, loads them through flt[0] and checks both the
// replay record in snap[0] and the globals a load sets, such as the clock, radios and instruments.
// As that state is shared, the fixture starts from a fresh aircraft and an empty record, with the
// geoid centred near Seattle. Test bodies are put together from data lines, and write adds the
// header in front. The last test goes on to replay what it loaded.
class fdr_file : public ::testing::Test {
 protected:
  void SetUp() override
  {
    xmap_class::set_granularity(4096);
    app_path = folder.str();
    saved_flt = flt;
    saved_veh = veh;
    veh.assign(flt.size(), veh_class{});  // the replay samples read every slot's design
    flt[0] = flt_class{};
    // Replacing flt[0] also replaced its link, and veh has just been refilled, so the two are tied
    // together again.
    flt[0].veh_link = &veh[0];
    geoid.listeners.clear();
    geoid.radius = 6378145.0;
    geoid.set_center(-122.3f, 47.45f);
    snap[0].zero_path();
    inet.send_tap = nullptr;
  }
  void TearDown() override
  {
    inet.send_tap = nullptr;
    snap[0].zero_path();
    snap[0].marks.clear();
    snap[0].fdr_records.clear();
    app_path = saved_path;
    flt = saved_flt;
    veh = saved_veh;
    // The saved links are plain pointers from before the vectors were reassigned, and veh may now
    // have other storage. They are rebuilt from the restored elements, up to the shorter of the
    // two sizes.
    for (std::size_t s = 0; s < flt.size() && s < veh.size(); ++s) flt[s].veh_link = &veh[s];
    geoid = saved_geoid;
    xtim = saved_xtim;
  }
  // A DATA line at time t over Seattle, the other columns as given from
  // column 5 on.
  static std::string data(float t, float lon = -122.3f, const std::string& rest = "")
  {
    std::ostringstream s;
    // Time is column 1, longitude column 3 and latitude column 4. With rest empty the line ends
    // after a comma, so such lines also test that the later columns may be missing.
    s << "DATA," << t << ",15," << lon << ",47.45," << rest << "\n";
    return s.str();
  }
  std::string write(const std::string& body) const { return folder.write("flight.fdr", "I\n1 version\n" + body).string(); }

  temp_dir folder;
  alert_catcher alerts;

 private:
  std::string saved_path = app_path;
  std::vector<flt_class> saved_flt;
  std::vector<veh_class> saved_veh;
  UTL_geoid saved_geoid = geoid;
  xtim_class saved_xtim = xtim;
};

TEST_F(fdr_file, KeywordLinesSetTheFlightAndTheRecord)
{
  // Static, so the lambda below can reach it without a capture; cleared because it would keep its
  // contents if the test ran again in the same process.
  static std::vector<std::string> sent;
  sent.clear();
  inet.send_tap = [](const char* label, const void* payload, std::size_t length, int) {
    // The label is read as exactly four characters and the payload by its length, so neither has
    // to end in a zero.
    sent.emplace_back(std::string(label, 4) + ":" + std::string(static_cast<const char*>(payload), length));
  };
  flt[0].load_fdr_file(write("COMM,a comment\nTIME,18:54:32\nDATE,03/05/02\nPRES,29.92\nTEMP,65\nWIND,230,17\n"
                             "MARK,10,Approach began here., and more\nEVNT,1 0,5\nTAIL,N12345\n"
                             "DATA ,1,2,3\n" +
                             data(0.0f) + data(0.5f)));
  // The line written "DATA ,1,2,3", with a blank before the comma, is not counted as a sample.
  EXPECT_EQ(fdr_info.records, 2);
  EXPECT_EQ(snap[0].size(), 2);
  // The month comes first: March 5 is 31 + 28 + 5 = 64.
  EXPECT_FLOAT_EQ(xtim.local_date_days, 64.0f);
  // 29.92 has to land on the standard 101325 Pa. A plain 3386.39 Pa per inch would give about
  // 101321 and fail the tolerance.
  EXPECT_NEAR(flt[0].wxr.barometer_sealevel_pa, 101325.0f, 1.0f);
  EXPECT_EQ(fdr_info.pres, "29.92");
  // (65 - 32) * 5 / 9 = 18.333.
  EXPECT_NEAR(flt[0].wxr.temperature_sealevel_c, 18.333f, 1e-3f);
  EXPECT_EQ(fdr_info.temp, "65");
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(flt[0].wxr.wind_direction_degt[i], 230.0f);
    EXPECT_FLOAT_EQ(flt[0].wxr.wind_speed_kt[i], 17.0f);
  }
  EXPECT_EQ(fdr_info.wind, "230 deg @ 17 kt");
  EXPECT_STREQ(veh[0].acf_tailnum, "N12345");
  ASSERT_EQ(snap[0].marks.size(), 1u);
  EXPECT_FLOAT_EQ(snap[0].marks[0].time, 10.0f);
  // The text of a mark ends at the next comma, so ", and more" is dropped.
  EXPECT_EQ(snap[0].marks[0].text, "Approach began here.");
  ASSERT_EQ(snap[0].fdr_records.size(), 1u);
  EXPECT_FLOAT_EQ(snap[0].fdr_records[0].start, 10.0f);  // "1 0" reads 10
  // The second number of EVNT is a duration, not an end time: 10 + 5 = 15.
  EXPECT_FLOAT_EQ(snap[0].fdr_records[0].end, 15.0f);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "MARK:Approach began here."), 19);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(fdr_file, RadioAutopilotAndAttitudeColumnsReachTheirInstruments)
{
  const auto line = [](float t, float hdg) {
    std::string cols;
    for (int c = 5; c <= 102; ++c) {
      std::string v = "0";
      if (c == 10) v = "190";  // pitch, shown within -180 to 180
      if (c == 11) v = "10";
      // std::to_string writes fixed notation, so the 1e30 used further down becomes a long run of
      // digits, without an exponent.
      if (c == 12) v = std::to_string(hdg);
      if (c == 15) v = "2.5";
      if (c == 29) v = "11030";
      if (c == 35) v = "12.5";
      if (c == 50) v = "1";
      if (c == 57) v = "270";
      if (c == 64) v = "1";
      if (c == 66) v = "4";
      cols += v + (c < 102 ? "," : "");
    }
    return data(t, -122.3f, cols);
  };
  magv.value = 20.0f;
  // Set beforehand, so the check below shows that the load clears it.
  navi.has_dme[1] = 1;
  flt[0].load_fdr_file(write(line(0.0f, 350.0f)));
  ASSERT_EQ(snap[0].size(), 1);
  EXPECT_FLOAT_EQ(indi.slip_deg, 2.5f);
  EXPECT_EQ(navi.nav_freq[0], 11030);
  EXPECT_EQ(navi.has_dme[0], 1);
  EXPECT_EQ(navi.has_dme[1], 0);  // no distance, no DME
  EXPECT_EQ(otto.autothrottle_enabled, 1);
  EXPECT_FLOAT_EQ(otto.heading_mag, 270.0f);
  EXPECT_EQ(navi.gpws_pull_up, 1);
  EXPECT_EQ(navi.efis_map_range, 4);
  for (const auto& source : indi.attitude) {
    EXPECT_FLOAT_EQ(source[0], 10.0f);  // 350 true plus 20 of variation
    // 190 is brought into range by taking off one full turn: 190 - 360 = -170.
    EXPECT_FLOAT_EQ(source[1], -170.0f);
    EXPECT_FLOAT_EQ(source[2], 10.0f);
  }
  EXPECT_FLOAT_EQ(indi.compass_heading_deg_mag, 10.0f);

  // A heading no instrument can turn to still ends in range, at once.
  flt[0].load_fdr_file(write(line(0.0f, 1e30f)));
  // Near 1e30 neighbouring floats lie far more than 360 apart, so subtracting one turn at a time
  // would never finish. The size is 1 again because a new load replaces the earlier samples.
  ASSERT_EQ(snap[0].size(), 1);
  EXPECT_GE(indi.compass_heading_deg_mag, 0.0f);
  EXPECT_LE(indi.compass_heading_deg_mag, 360.0f);
}

TEST_F(fdr_file, ColumnsAreConvertedAndHeldToWhatTheStateCanTake)
{
  std::string cols;
  for (int c = 5; c <= 102; ++c) {
    std::string v = "0";
    if (c == 5) v = "3280.84";
    if (c == 19) v = "1e30";  // the stall warning, an int
    if (c == 21) v = "0.5";
    if (c == 27) v = "1";
    if (c == 87) v = "7936.639";
    if (c == 10) v = "nan";
    if (c == 60) v = "29.92";  // the altimeter set to the sea-level pressure
    cols += v + (c < 102 ? "," : "");
  }
  flt[0].load_fdr_file(write("PRES,29.92\n" + data(3.0f, -122.3f, cols)));
  ASSERT_EQ(snap[0].size(), 1);
  const flt_class& f = flt[0];
  EXPECT_FLOAT_EQ(xtim.total_running_time, 3.0f);
  EXPECT_NEAR(f.h_ind, 3280.84f, 0.5f);  // 1000 m, shown in feet
  // The column is held at the largest int, since converting a float beyond that range is undefined
  // in C++.
  EXPECT_EQ(f.stallwarning, 2147483647);
  // The pitch column held "nan", which is stored as zero.
  EXPECT_FLOAT_EQ(f.theta, 0.0f);
  EXPECT_FLOAT_EQ(f.flap2rat, 0.5f);
  EXPECT_FLOAT_EQ(veh[0].acf_gear_deploy[9], 1.0f);
  // Fuel flow arrives in pounds per hour and is kept in kilograms per second: 7936.639 / 3600 /
  // 2.20462 = 1.
  EXPECT_NEAR(f.engn[0].FF, 1.0f, 1e-6f);
}

TEST_F(fdr_file, BadCoordinatesAndRepeatedTimesStopTheLoad)
{
  flt[0].load_fdr_file(write(data(0.0f) + data(1.0f, 200.0f) + data(2.0f)));
  // Loading stops at the bad line: the sample before it stays, and the good line after it is not
  // read in.
  EXPECT_EQ(snap[0].size(), 1);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Out of range FDR-file longitude!");
  EXPECT_EQ(alerts.alerts()[0].kind, t_warn);

  flt[0].load_fdr_file(write(data(0.0f) + data(1.0f) + data(1.0f) + data(2.0f)));
  // The second line at time 1 ends the load, so times must strictly increase. The samples at 0 and
  // 1 are kept.
  EXPECT_EQ(snap[0].size(), 2);
  ASSERT_EQ(alerts.alerts().size(), 2u);
  EXPECT_EQ(alerts.alerts()[1].lines[0], "Bad FDR file!");

  flt[0].load_fdr_file(folder.write("other.fdr", "I\n2 version\n" + data(0.0f)).string());
  EXPECT_EQ(snap[0].size(), 2);  // a wrong version changes nothing
}

// An hour at ten samples a second, as a recorder writes it: the whole file
// loads, and the replay puts the aircraft where each line said, between
// two lines too.
TEST_F(fdr_file, AnHourLoadsAndReplaysWhereItsLinesPutTheAircraft)
{
  constexpr int samples = 36000;
  const auto lon = [](double k) { return -122.3 + 1e-5 * k; };
  const auto lat = [](double k) { return 47.45 + 4e-6 * k; };
  const auto ele_ft = [](double k) { return 1000.0 + 0.1 * k; };
  std::ostringstream body;
  // The default six digits would print -122.30001 as -122.3 and lose the steps between samples.
  body << std::setprecision(10);
  for (int k = 0; k < samples; ++k)
    body << "DATA," << k * 0.1 << ",15," << lon(k) << "," << lat(k) << "," << ele_ft(k) << "\n";
  flt[0].load_fdr_file(write(body.str()));
  ASSERT_EQ(snap[0].size(), samples);
  EXPECT_EQ(fdr_info.records, samples);
  // The last sample is number 35999, at 35999 * 0.1 = 3599.9 seconds.
  EXPECT_NEAR(snap[0].snap_hi_time(), 3599.9f, 0.01f);
  EXPECT_TRUE(alerts.alerts().empty());

  mnw.replay_state = cmnd_rep_play_sfwd;
  // The values ending in .5 fall midway between two lines, where the expected position is the
  // straight-line mean of both.
  for (const double k : {0.0, 1.0, 12345.0, 20000.5, 35998.0, 35998.5}) {
    SCOPED_TRACE(k);
    // Zeroed so that a position left from the previous time cannot pass for a replayed one.
    flt[0].local_x = flt[0].local_y = flt[0].local_z = 0.0;
    xtim.total_running_time = static_cast<float>(k * 0.1);
    flt[0].update_with_replay();
    // 2e-5 degrees is two samples of longitude or five of latitude, so a replay stuck far from the
    // right line fails.
    EXPECT_NEAR(flt[0].lon_deg, lon(k), 2e-5);
    EXPECT_NEAR(flt[0].lat_deg, lat(k), 2e-5);
    EXPECT_NEAR(flt[0].ele_mtr, ele_ft(k) * 0.3048, 0.5);
  }
  // TearDown does not restore mnw, so the replay is switched off here, before later tests run.
  mnw.replay_state = 0;
}

}  // namespace
