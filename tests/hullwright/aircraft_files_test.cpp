// Opening and saving the edited aircraft: the install's light single goes
// round unchanged, a file that cannot be read keeps the open design, the
// save path takes ".acf", and the save questions stop what they guard when
// the user cancels or the save fails.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fm/flt.h"
#include "hwr_acf_io.h"
#include "hwr_all_subwin.h"
#include "hwr_settings.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/file_bytes.h"
#include "support/install_aircraft.h"
#include "support/temp_dir.h"
#include "veh/veh.h"

namespace {

// Gives a test a temporary folder as the application folder, so that relative aircraft paths
// resolve there and not in the real install. The old path is put back afterwards.
class AircraftFiles : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_app_path = app_path;
    app_path = dir.str();
    veh.assign(2, veh_class{});
    flt.assign(2, flt_class{});
    veh[0].veh_clear(0);
    hwr_stg = hwr_settings{};
  }
  void TearDown() override
  {
    // Tests install questions that refer to their own local variables, so the question must not
    // outlive the test.
    HWR_set_save_question({});
    veh.clear();
    flt.clear();
    app_path = saved_app_path;
  }
  temp_dir dir;
  std::string saved_app_path;
};

TEST_F(AircraftFiles, TheLightSingleGoesRoundAndASecondSaveIsByteIdentical)
{
  put_install_aircraft(dir.path(), "Aircraft/P/P.acf");
  veh[0].acf_path_rel = "Aircraft/P/P.acf";
  ASSERT_EQ(read_acf(1), 1);
  EXPECT_TRUE(veh[0].part[56].part_specs_eq != 0);
  // One fuselage coordinate stands for the geometry, to show that it survives being written and
  // read again.
  const float fuselage_y = veh[0].part[56].geo_xyz[3][4][1];

  // A new name without an extension: the save must add ".acf" and store the completed path back in
  // the aircraft.
  veh[0].acf_path_rel = "Aircraft/P/Q";
  ASSERT_EQ(write_acf(0), 1);
  EXPECT_EQ(veh[0].acf_path_rel, "Aircraft/P/Q.acf");
  const std::string first = file_bytes(dir.path() / "Aircraft/P/Q.acf");
  ASSERT_FALSE(first.empty());

  ASSERT_EQ(read_acf(1), 1);
  EXPECT_FLOAT_EQ(veh[0].part[56].geo_xyz[3][4][1], fuselage_y);
  ASSERT_EQ(write_acf(0), 1);
  // The comparison is between two saves by the same writer, not with the installed file, so it
  // shows that reading and writing again loses nothing more.
  EXPECT_EQ(file_bytes(dir.path() / "Aircraft/P/Q.acf"), first);
}

// The editor's frames keep the derived values current; once they have
// settled, frames between two saves change nothing that is written.
TEST_F(AircraftFiles, FramesBetweenTwoSavesChangeNothingWritten)
{
  put_install_aircraft(dir.path(), "Aircraft/P/P.acf");
  veh[0].acf_path_rel = "Aircraft/P/P.acf";
  ASSERT_EQ(read_acf(1), 1);
  const auto frames = [](int n) {
    for (int i = 0; i < n; ++i) {
      HWR_ground_equilibrium(veh[0]);
      HWR_prop_blade_defaults(veh[0]);
      HWR_preview_pose(veh[0], flt[0], 0.02f * static_cast<float>(i), 0.02f);
    }
  };
  // Three frames let the derived values settle before the first save; a difference after the next
  // seven would mean that a frame keeps altering something that is written.
  frames(3);
  ASSERT_EQ(write_acf(0), 1);
  const std::string first = file_bytes(dir.path() / "Aircraft/P/P.acf");
  frames(7);
  ASSERT_EQ(write_acf(0), 1);
  EXPECT_EQ(file_bytes(dir.path() / "Aircraft/P/P.acf"), first);
}

TEST_F(AircraftFiles, AFileThatCannotBeReadKeepsTheOpenDesignAndSaysSo)
{
  put_install_aircraft(dir.path(), "Aircraft/P/P.acf");
  veh[0].acf_path_rel = "Aircraft/P/P.acf";
  ASSERT_EQ(read_acf(1), 1);
  const float cg = veh[0].acf_cgZ;
  // The file exists but holds no aircraft, so it is the reading that fails, not the search for the
  // file.
  dir.write("Aircraft/bad.acf", "not an aircraft\n");
  alert_catcher alerts;
  veh[0].acf_path_rel = "Aircraft/bad.acf";
  EXPECT_EQ(read_acf(1), 0);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "I could not open this airplane!");
  EXPECT_EQ(alerts.alerts()[0].lines[1], "Aircraft/bad.acf");
  // The centre of gravity and the fuselage are still those of the design opened before, so the
  // failed read did not clear or half fill the aircraft.
  EXPECT_FLOAT_EQ(veh[0].acf_cgZ, cg);
  EXPECT_TRUE(veh[0].part[56].part_specs_eq != 0);
}

TEST_F(AircraftFiles, AtStartAMissingFileGivesANewAircraftWithoutAWord)
{
  alert_catcher alerts;
  veh[0].acf_path_rel = "Aircraft/gone.acf";
  // Argument 0 is the quiet call used at start, while the tests that pass 1 expect a failure to
  // raise an alert. The path keeps its folder and only the file name is replaced.
  EXPECT_EQ(read_acf(0), 0);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(veh[0].acf_path_rel, "Aircraft/Untitled.acf");  // the dialogs open where the user worked
}

// An extension is replaced only if it has exactly three letters and a name before it. So "abcd.xy"
// keeps its two letters and gains ".acf", and ".acf" alone counts as a name and becomes
// ".acf.acf". Upper case is replaced by lower case.
TEST(SavePath, ThreeLetterExtensionsGiveWayToAcf)
{
  const std::pair<const char*, const char*> cases[] = {
      {"plane", "plane.acf"},         {"plane.acf", "plane.acf"}, {"plane.txt", "plane.acf"},
      {"abcd.xy", "abcd.xy.acf"},     {".acf", ".acf.acf"},       {"a/b.ACF", "a/b.acf"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(HWR_acf_save_path(in), out) << in;
}

// Answers are 1 to save, 2 not to save and 3 to cancel. An answer for something unchanged is not
// used, since no question is asked about it.
struct question_case {
  const char* name;
  int acf_changed, wpn_changed;
  int acf_answer, wpn_answer;
  int expect_go_on;  // both checks in the menu's order
  int questions;
};

// The fixture already derives from the test class, so only the parameter interface is added here.
class SaveQuestions : public AircraftFiles, public ::testing::WithParamInterface<question_case> {};

TEST_P(SaveQuestions, CancelStopsAndDontSaveStillAsksAboutTheWeapon)
{
  const question_case c = GetParam();
  veh[0].acf_path_rel = "Aircraft/x.acf";
  veh[0].needs_save = c.acf_changed;
  hwr_stg.wpn_changed = c.wpn_changed;
  hwr_stg.weapon_path = dir.str() + "w.wpn";
  int asked = 0;
  // The first question is about the aircraft only if the aircraft changed; otherwise the first one
  // asked is already about the weapon and gets the weapon's answer.
  HWR_set_save_question([&](const std::string&) { return ++asked == 1 && c.acf_changed ? c.acf_answer : c.wpn_answer; });
  // The && stops at the first 0, so cancelling at the aircraft means that the weapon question is
  // not asked: one question in the CancelStops case, two in the DontSave case.
  const int go_on = check_acf_save() != 0 && check_wpn_save() != 0 ? 1 : 0;
  EXPECT_EQ(go_on, c.expect_go_on);
  EXPECT_EQ(asked, c.questions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveQuestions,
    ::testing::Values(question_case{"NothingChangedAsksNothing", 0, 0, 0, 0, 1, 0},
                      question_case{"CancelStops", 1, 1, 3, 1, 0, 1},
                      question_case{"DontSaveAsksAboutTheWeapon", 1, 1, 2, 2, 1, 2},
                      question_case{"SavedWeaponGoesOn", 0, 1, 0, 1, 1, 1},
                      question_case{"SavingTheAircraftWritesIt", 1, 0, 1, 0, 1, 1}),
    [](const ::testing::TestParamInfo<question_case>& i) { return std::string(i.param.name); });

TEST_F(AircraftFiles, ATooLongPathRefusesTheSaveAndEndsNothing)
{
  // With its extension the path has 604 characters. The refusal must be a warning and not a fatal
  // alert, and the aircraft must still count as unsaved.
  veh[0].acf_path_rel = std::string(600, 'a') + ".acf";
  veh[0].needs_save = 1;
  alert_catcher alerts;
  EXPECT_EQ(write_acf(0), 0);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "String too long!");
  EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
  EXPECT_EQ(veh[0].needs_save, 1);
}

TEST_F(AircraftFiles, AFailedSaveStopsWhatAsked)
{
  veh[0].acf_path_rel = "no/such/folder/x.acf";
  veh[0].needs_save = 1;
  alert_catcher alerts;
  // The answer is to save, but the folder does not exist, so the write fails. The check must then
  // return 0 just as for a cancel, or the caller would go on and lose the changes.
  HWR_set_save_question([](const std::string&) { return 1; });
  EXPECT_EQ(check_acf_save(), 0);
  EXPECT_EQ(veh[0].needs_save, 1);
}

}  // namespace
