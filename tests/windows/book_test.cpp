// The pilot logbook: entries of new flights, the times and landings a
// flight adds, and the file that keeps them.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "utl/xmap.h"
#include "veh/veh.h"
#include "windows/book.h"

namespace {

class logbook : public ::testing::Test {
 protected:
  void SetUp() override
  {
    xmap_class::set_granularity(4096);
    app_path = folder.str();
    std::filesystem::create_directory(folder.path() / "Output");  // as in an install
    saved_veh = veh;
    saved_flt0 = flt[0];
    veh.assign(1, veh_class{});
    b = std::make_unique<book_class>();
  }
  void TearDown() override
  {
    app_path = saved_path;
    veh = saved_veh;
    flt[0] = saved_flt0;
    xtim = saved_xtim;
    mnw = saved_mnw;
    stg = saved_stg;
  }
  std::string file_text() const
  {
    std::ifstream in(folder.str() + b->path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  temp_dir folder;
  std::unique_ptr<book_class> b;
  alert_catcher alerts;

 private:
  std::string saved_path = app_path;
  std::vector<veh_class> saved_veh;
  flt_class saved_flt0;
  xtim_class saved_xtim = xtim;
  mnw_record saved_mnw = mnw;
  stg_record saved_stg = stg;
};

TEST_F(logbook, ANewFlightReusesAnEmptyEntryAndNamesTheAircraft)
{
  xtim.cal_year = 9;
  xtim.cal_month = 12;
  xtim.cal_day = 31;
  veh[0].acf_path_rel = "Aircraft/Jet/Big Jet.acf";
  std::snprintf(veh[0].acf_tailnum, sizeof veh[0].acf_tailnum, "      ");
  b->log_entry();
  EXPECT_EQ(b->count, 0);
  EXPECT_EQ(b->date[0], 91231);
  EXPECT_EQ(b->acf_type[0], "Big Jet");
  EXPECT_EQ(b->tail[0], "------");
  b->total_time[0] = 0.05f;
  b->log_entry();
  EXPECT_EQ(b->count, 0);  // three minutes or less is no flight
  b->total_time[0] = 0.06f;
  b->log_entry();
  EXPECT_EQ(b->count, 1);
}

// The start-up's flight is placed before the first frame: its entry is
// dated from the computer's clock all the same.
TEST_F(logbook, TheFirstFlightBeforeAnyFrameIsDatedToday)
{
  xtim.cal_year = xtim.cal_month = xtim.cal_day = 0;
  b->log_entry();
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  const int today = (utc.tm_year + 1900 - 2000) * 10000 + (utc.tm_mon + 1) * 100 + utc.tm_mday;
  EXPECT_EQ(b->date[0], today);
}

TEST_F(logbook, EntriesReadBackUnchangedWithEmptyFieldsAndBlanksInTheName)
{
  b->log_io(0);  // no file yet: a new logbook
  b->log_entry();
  b->count = 1;
  const struct {
    int date;
    const char* tail;
    const char* acf;
    const char* dep;
    const char* arr;
    int landings;
    float times[4];
  } rows[] = {{91231, "N123AB", "Big Jet", "KSEA", "KBFI", 3, {1.5f, 0.2f, 0.3f, 0.4f}},
              {240101, "", "Pipit 4", "", "KSEA", 0, {12.0f, 0.0f, 0.0f, 1.0f}}};
  for (std::size_t i = 0; i < 2; ++i) {
    b->date[i] = rows[i].date;
    b->tail[i] = rows[i].tail;
    b->acf_type[i] = rows[i].acf;
    b->dep[i] = rows[i].dep;
    b->arr[i] = rows[i].arr;
    b->landings[i] = rows[i].landings;
    b->total_time[i] = rows[i].times[0];
    b->night_time[i] = rows[i].times[1];
    b->instr_time[i] = rows[i].times[2];
    b->xcountry_time[i] = rows[i].times[3];
  }
  b->log_io(1);
  EXPECT_NE(file_text().find("2  91231    KSEA    KBFI   3   1.5   0.2   0.3   0.4  N123AB  Big Jet\n"), std::string::npos)
      << file_text();

  book_class read;
  read.log_io(0);
  ASSERT_EQ(read.count, 1);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read.date[i], rows[i].date);
    EXPECT_EQ(read.tail[i], rows[i].tail);
    EXPECT_EQ(read.acf_type[i], rows[i].acf);
    EXPECT_EQ(read.dep[i], rows[i].dep);
    EXPECT_EQ(read.arr[i], rows[i].arr);
    EXPECT_EQ(read.landings[i], rows[i].landings);
    EXPECT_FLOAT_EQ(read.total_time[i], rows[i].times[0]);
    EXPECT_FLOAT_EQ(read.xcountry_time[i], rows[i].times[3]);
  }
  // Written again, the file is the same.
  const std::string first = file_text();
  read.log_io(1);
  EXPECT_EQ(file_text(), first);
}

TEST_F(logbook, AFileWithoutEntriesOrWithABadHeaderReads)
{
  folder.write(b->path, "I\n1 version\n3 oops\n99\n");
  b->log_io(0);
  EXPECT_EQ(b->count, -1);
  b->log_entry();
  EXPECT_EQ(b->count, 0);

  book_class other;
  other.tail[0] = "KEEP";
  folder.write(other.path, "I\n7 version\n2 1 A B 0 1 1 1 1 T X\n99\n");
  other.log_io(0);
  EXPECT_EQ(other.tail[0], "KEEP");  // an unknown version leaves the logbook alone
}

TEST_F(logbook, TimesLandingsAndCrossCountry)
{
  flt[0].onground_any = 1;
  xtim.frame_period = 36.0f;  // a hundredth of an hour per call
  xtim.total_running_time = 1000.0f;
  flt[0].wxr.visibility_sm = 3.0f;
  xtim.local_time_sec = 5.0f * 3600.0f;
  stg.current_apt = 0;
  b->log_build();  // on the ground at 05:00 in 3 miles: only total time
  EXPECT_FLOAT_EQ(b->total_time[0], 0.01f);
  EXPECT_FLOAT_EQ(b->night_time[0], 0.0f);
  EXPECT_FLOAT_EQ(b->instr_time[0], 0.0f);

  flt[0].wxr.visibility_sm = 2.9f;
  xtim.local_time_sec = 19.0f * 3600.0f + 60.0f;
  const auto touch = [&](float at, int apt) {
    flt[0].onground_any = 0;
    b->log_build();
    xtim.total_running_time = at;
    stg.current_apt = apt;
    flt[0].onground_any = 1;
    b->log_build();
  };
  touch(1100.0f, 0);  // the first touchdown after start: not counted
  EXPECT_EQ(b->landings[0], 0);
  EXPECT_GT(b->night_time[0], 0.0f);
  EXPECT_GT(b->instr_time[0], 0.0f);
  touch(1130.0f, 0);  // a bounce
  EXPECT_EQ(b->landings[0], 0);
  touch(1161.0f, 0);
  EXPECT_EQ(b->landings[0], 1);
  EXPECT_FLOAT_EQ(b->xcountry_time[0], 0.0f);
  touch(1300.0f, 1);  // at another airport: the airborne time since the last credit
  EXPECT_EQ(b->landings[0], 2);
  EXPECT_NEAR(b->xcountry_time[0], 0.04f, 1e-5f);

  mnw.replay_state = 1;
  const float total = b->total_time[0];
  b->log_build();
  EXPECT_FLOAT_EQ(b->total_time[0], total);
}

// The logbook is written at every shut-down, also one that comes before
// start-up read it (a fatal start) and after a file that would not read:
// then the pilot's file stays as it was.
TEST_F(logbook, AFileThatWasNotReadIsNotWrittenOver)
{
  const std::string kept = "I\n7 version\n2 1 A B 0 1 1 1 1 T X\n99\n";
  folder.write(b->path, kept);
  b->log_io(1);
  EXPECT_EQ(file_text(), kept);
  b->log_io(0);  // an unknown version
  b->log_io(1);
  EXPECT_EQ(file_text(), kept);
  b->log_clear();  // a new logbook is the pilot's choice
  b->log_io(1);
  EXPECT_NE(file_text(), kept);
}

}  // namespace
