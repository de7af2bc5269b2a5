// The airfoil library: where a name is looked for, sharing one record per
// file, and the clean pass that drops what no aircraft in use names.
#include <gtest/gtest.h>

#include <string>

#include "airfoil_fixture.h"
#include "fm/flt.h"
#include "shell/shared_constants.h"
#include "support/alert_catcher.h"
#include "veh/afl_lib.h"
#include "veh/veh.h"

namespace {

// The library, the design slots, the flight slots and the aircraft count are shared by the whole
// program, so the fixture empties them on both sides of a test. The base class has already pointed
// app_path at the temporary folder when this constructor runs, and it restores the old path only
// after this destructor is done, so both clean passes work inside the temporary folder.
class airfoil_library_test : public airfoil_install {
 protected:
  airfoil_library_test()
  {
    veh.assign(veh_slots, veh_class{});
    flt.assign(flt_slots, flt_class());
    stg.num_acf = 4;
    afl_lib_load(afl_lib_clean, afl_lib_clean);  // no wing in use: empties the library
  }
  ~airfoil_library_test() override
  {
    // The names a test left in the slots must go before the clean pass. It keeps the records they
    // name, and it raises a fatal alert if such a file is no longer there.
    veh.assign(veh_slots, veh_class{});
    afl_lib_load(afl_lib_clean, afl_lib_clean);
  }

  // Writes an airfoil whose lift at row 0 tells `mark`.
  void airfoil(const std::string& relative, float mark)
  {
    afl_text_file f;
    f.mark = mark;
    write(relative, f.text());
  }
  // Undoes airfoil(): row 0 is written as mark - 0.3, and an unmarked file has -0.3 there, so a
  // mark of 2 reads as 1.7 + 0.3 = 2. The record must not be null.
  static float mark_of(const aifl_one_class* r) { return r->cl[0] - afl_text_file{}.cl(0); }

  // Slot's design at acf_path; propeller blade 0 names all four airfoils.
  static void blade_names(int slot, const std::string& acf_path, const std::string& name)
  {
    // Only blade 0 lies below a propeller count of 1, so this one wing decides what the slot keeps
    // alive in a clean pass.
    veh_class& v = veh[static_cast<std::size_t>(slot)];
    v.acf_path_rel = acf_path;
    v.acf_num_prop = 1;
    v.wing[0].afl_file_R0 = v.wing[0].afl_file_R1 = v.wing[0].afl_file_T0 = v.wing[0].afl_file_T1 = name;
  }
};

TEST_F(airfoil_library_test, TheAircraftFolderComesBeforeTheInstallFolder)
{
  // both.afl lies in two folders and shared.afl only in the install's. The three rows thus show
  // the aircraft's own copy winning, the fallback when it has none, and another aircraft not being
  // given the copy of Jet.
  airfoil("Airfoils/both.afl", 0);
  airfoil("Aircraft/Jet/airfoils/both.afl", 0);
  airfoil("Airfoils/shared.afl", 0);
  const struct {
    const char* acf;
    const char* name;
    const char* want;
  } cases[] = {
      {"Aircraft/Jet/Jet.acf", "both.afl", "Aircraft/Jet/airfoils/both.afl"},
      {"Aircraft/Jet/Jet.acf", "shared.afl", "Airfoils/shared.afl"},
      {"Aircraft/Other/Other.acf", "both.afl", "Airfoils/both.afl"},
  };
  for (const auto& c : cases) EXPECT_EQ(path_we_will_use(c.acf, c.name), c.want) << c.acf << " " << c.name;
}

TEST_F(airfoil_library_test, MissingEmptyAndEscapingNamesAreNotFound)
{
  airfoil("secret.afl", 0);  // reachable only by climbing out of the folders
  // This file exists so that the refusal of sub\x.afl is about its spelling. The check after the
  // loop shows that a subfolder written with a forward slash is accepted.
  airfoil("Airfoils/sub/x.afl", 0);
  // Three steps up from Aircraft/Jet/airfoils reach the install folder, as does one step up from
  // Airfoils, so the climbing names would hit secret.afl if they were followed. `logged` marks
  // names refused for their form, which leave a line in Log.txt; a name that is merely absent, or
  // empty, leaves none.
  const struct {
    const char* name;
    bool logged;
  } cases[] = {
      {"missing.afl", false},      {"", false},
      {"../../../secret.afl", true}, {"../secret.afl", true},
      {"sub/../../secret.afl", true}, {"/etc/passwd", true},
      {"sub\\x.afl", true},          {"C:x.afl", true},
  };
  for (const auto& c : cases) {
    // A new catcher for each row keeps the count to that row: the two failed requests below, one
    // for the path and one for the record, give two alerts.
    alert_catcher alerts;
    // A third-party aircraft is refused after the warning.
    EXPECT_EQ(path_we_will_use("Aircraft/Jet/Jet.acf", c.name), afl_path_none) << c.name;
    EXPECT_EQ(afl_lib_load("Aircraft/Jet/Jet.acf", c.name), nullptr) << c.name;
    ASSERT_EQ(alerts.alerts().size(), 2u);
    const alert_message& m = alerts.alerts()[0];
    EXPECT_EQ(m.lines[0], "An airfoil file could not be found! The airfoil paths I checked are listed below!");
    EXPECT_EQ(m.lines[1], std::string("Aircraft/Jet/airfoils/") + c.name);
    EXPECT_EQ(m.lines[2], std::string("Airfoils/") + c.name);
    EXPECT_EQ(m.lines[3], "Get that foil in place if you want to fly!");
    EXPECT_EQ(m.kind, t_warn);
    // The quotes matter because one log serves the whole loop, and ../secret.afl is also the tail
    // of ../../../secret.afl, which was logged by an earlier row.
    EXPECT_EQ(log.text().find(std::string("\"") + c.name + "\"") != std::string::npos, c.logged) << c.name;
  }
  EXPECT_EQ(path_we_will_use("Aircraft/Jet/Jet.acf", "sub/x.afl"), "Airfoils/sub/x.afl");

  // The default aircraft, which nothing can replace, ends the program.
  alert_catcher alerts;
  // The catcher throws where the program would end, so the test can go on and look at the alert.
  EXPECT_THROW(path_we_will_use(acf_path_def, "missing.afl"), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].kind, t_exit);
}

TEST_F(airfoil_library_test, APathTooLongToKeepIsPassedOver)
{
  std::string folder = "Aircraft/";
  // The folder comes to 9 + 4 * 121 = 493 characters, and airfoils/a.afl brings the path to 507.
  // Each folder name is only 120 long, so the file can exist on disk and just the length of the
  // whole path counts against it.
  for (int i = 0; i < 4; ++i) folder += std::string(120, static_cast<char>('a' + i)) + "/";
  airfoil(folder + "airfoils/a.afl", 1);
  airfoil("Airfoils/a.afl", 2);
  // The aircraft's own copy exists and would normally come first, so getting the install's copy
  // shows that the long path was skipped and the search went on.
  EXPECT_EQ(path_we_will_use(folder + "Jet.acf", "a.afl"), "Airfoils/a.afl");
  EXPECT_NE(log.text().find("is too long to keep"), std::string::npos);
}

TEST_F(airfoil_library_test, OneRecordPerResolvedPathReadOnce)
{
  airfoil("Airfoils/shared.afl", 1);
  airfoil("Aircraft/A/airfoils/own.afl", 2);
  airfoil("Aircraft/B/airfoils/own.afl", 3);

  // Neither aircraft has its own shared.afl, so both requests resolve to one path and must return
  // the same pointer, which stays readable through the later loads.
  const aifl_one_class* a = afl_lib_load("Aircraft/A/A.acf", "shared.afl");
  EXPECT_FLOAT_EQ(mark_of(a), 1);
  EXPECT_STREQ(a->path, "Airfoils/shared.afl");
  airfoil("Airfoils/shared.afl", 9);  // never read again while the record lives
  EXPECT_EQ(afl_lib_load("Aircraft/A/A.acf", "shared.afl"), a);
  EXPECT_EQ(afl_lib_load("Aircraft/B/B.acf", "shared.afl"), a);
  EXPECT_FLOAT_EQ(mark_of(a), 1);

  // The same name now resolves to two paths. Records are told apart by the resolved path, so
  // sharing by name alone would hand aircraft B the lift of A.
  const aifl_one_class* own_a = afl_lib_load("Aircraft/A/A.acf", "own.afl");
  const aifl_one_class* own_b = afl_lib_load("Aircraft/B/B.acf", "own.afl");
  EXPECT_NE(own_a, own_b);
  EXPECT_FLOAT_EQ(mark_of(own_a), 2);
  EXPECT_FLOAT_EQ(mark_of(own_b), 3);
  EXPECT_EQ(afl_lib_load("Aircraft/B/B.acf", "own.afl"), own_b);
}

// A broken file never joins the library, so the next request reads it
// again. It ends the program when it is one of the install's own airfoils
// or the default aircraft's; a third-party aircraft's own file is a warning.
TEST_F(airfoil_library_test, ABrokenFileIsReportedAndNeverKept)
{
  // Adding 1 keeps the closing slash. Were there no slash at all, npos + 1 would wrap to 0 and
  // leave an empty folder.
  const std::string default_folder = acf_path_def.substr(0, acf_path_def.rfind('/') + 1);
  afl_text_file negative_drag;
  // The columns are angle, lift, drag and moment, so the third number is the drag, -0.01. The rest
  // of the file stays valid, which leaves the drag as the thing to be reported.
  negative_drag.row_override[400] = "0.0 0.1 -0.01 0.0";
  const struct {
    std::string acf;
    std::string file;
    std::string text;
    const char* alert;
    int kind;
  } cases[] = {
      {"Aircraft/A/A.acf", "Airfoils/bad.afl", "I\n800 version\n",
       "An airfoil file is too old or corrupted! The airfoil path I checked is listed below!", t_exit},
      {"Aircraft/A/A.acf", "Airfoils/bad.afl", negative_drag.text(), "I have found a NEGATIVE DRAG for this aifoil:",
       t_exit},
      {"Aircraft/A/A.acf", "Aircraft/A/airfoils/bad.afl", "I\n800 version\n",
       "An airfoil file is too old or corrupted! The airfoil path I checked is listed below!", t_warn},
      {"Aircraft/A/A.acf", "Aircraft/A/airfoils/bad.afl", negative_drag.text(),
       "I have found a NEGATIVE DRAG for this aifoil:", t_warn},
      {acf_path_def, default_folder + "airfoils/bad.afl", negative_drag.text(),
       "I have found a NEGATIVE DRAG for this aifoil:", t_exit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + " " + c.alert);
    write(c.file, c.text);
    // The second attempt must raise the same alert again. Had the first one left a record behind,
    // it would be returned without a word.
    for (int attempt = 0; attempt < 2; ++attempt) {
      alert_catcher alerts;
      // A fatal alert leaves the call by exception and gives no result to compare; a warning lets
      // it return null.
      if (c.kind == t_exit)
        EXPECT_THROW(afl_lib_load(c.acf, "bad.afl"), alert_catcher::fatal);
      else
        EXPECT_EQ(afl_lib_load(c.acf, "bad.afl"), nullptr);
      ASSERT_EQ(alerts.alerts().size(), 1u);
      const alert_message& m = alerts.alerts()[0];
      EXPECT_EQ(m.lines[0], c.alert);
      EXPECT_EQ(m.lines[1], c.file);
      EXPECT_EQ(m.kind, c.kind);
    }
    airfoil(c.file, 5);  // mended: read afresh
    const aifl_one_class* mended = afl_lib_load(c.acf, "bad.afl");
    ASSERT_NE(mended, nullptr);
    EXPECT_FLOAT_EQ(mark_of(mended), 5);
    std::filesystem::remove(dir.path() / c.file);
    // Rows that share a path depend on this clean pass. Without it the mended record with mark 5
    // would answer the next row, and the broken text written there would never be read.
    afl_lib_load(afl_lib_clean, afl_lib_clean);
  }
}

// Which slots and wings count: slot 0 always, slots below the handled
// count while an aircraft is in them; blades below the propeller count,
// other wings while their part exists.
TEST_F(airfoil_library_test, CleanKeepsWhatAircraftInUseNameAndDropsTheRest)
{
  // The order matters: entries 0 to 3 are loaded for the slots of the same number, and entries 4
  // to 6 belong to further wings of slot 0.
  const char* names[] = {"s0.afl", "s1.afl", "empty_slot.afl", "beyond.afl", "blade.afl", "no_part.afl", "r1.afl"};
  for (const char* n : names) airfoil(std::string("Airfoils/") + n, 1);

  // Slots 0 to 2 are handled. Slot 3 therefore drops out although an aircraft is in it, and slot 2
  // drops out although it is handled.
  stg.num_acf = 3;
  blade_names(0, "Aircraft/A/A.acf", "s0.afl");
  blade_names(1, "Aircraft/B/B.acf", "s1.afl");
  flt[1].update_type = 1;
  blade_names(2, "Aircraft/C/C.acf", "empty_slot.afl");  // no aircraft in slot 2
  blade_names(3, "Aircraft/D/D.acf", "beyond.afl");      // slot 3 is not handled
  flt[3].update_type = 1;
  veh[0].wing[1].afl_file_R0 = "blade.afl";  // blade 1 of a one-propeller design
  veh[0].wing[9].afl_file_R0 = "no_part.afl";
  veh[0].wing[8].afl_file_R0 = veh[0].wing[8].afl_file_T0 = "s0.afl";
  // r1.afl is named only by these two fields, so its survival shows that the clean pass looks
  // beyond the R0 and T0 names.
  veh[0].wing[8].afl_file_R1 = veh[0].wing[8].afl_file_T1 = "r1.afl";
  veh[0].part[8].part_specs_eq = 1;

  for (int s = 0; s < 4; ++s) afl_lib_load(veh[static_cast<std::size_t>(s)].acf_path_rel, names[s]);
  for (int n = 4; n < 7; ++n) afl_lib_load("Aircraft/A/A.acf", names[n]);
  // From here the files say 2 while the loaded records still hold 1, so a later mark tells whether
  // a record survived.
  for (const char* n : names) airfoil(std::string("Airfoils/") + n, 2);

  EXPECT_EQ(afl_lib_load(afl_lib_clean, afl_lib_clean), nullptr);
  const struct {
    const char* name;
    float mark;  // 1 kept, 2 dropped and read again
  } cases[] = {{"s0.afl", 1},     {"s1.afl", 1},     {"empty_slot.afl", 2}, {"beyond.afl", 2},
               {"blade.afl", 2},  {"no_part.afl", 2}, {"r1.afl", 1}};
  // Aircraft A has no airfoils of its own here, so each name resolves to the same Airfoils path
  // under which the slots' aircraft loaded it.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(mark_of(afl_lib_load("Aircraft/A/A.acf", c.name)), c.mark) << c.name;
}

TEST_F(airfoil_library_test, CleanWithNoAirfoilNamedEmptiesTheLibrary)
{
  airfoil("Airfoils/a.afl", 1);
  airfoil("Airfoils/b.afl", 1);
  afl_lib_load("Aircraft/A/A.acf", "a.afl");
  afl_lib_load("Aircraft/A/A.acf", "b.afl");
  airfoil("Airfoils/a.afl", 2);
  airfoil("Airfoils/b.afl", 2);
  // No slot names an airfoil after the fixture's reset, so neither record has anything to keep it.
  // Rewriting the files alone would not change the marks read below.
  afl_lib_load(afl_lib_clean, afl_lib_clean);
  EXPECT_FLOAT_EQ(mark_of(afl_lib_load("Aircraft/A/A.acf", "a.afl")), 2);
  EXPECT_FLOAT_EQ(mark_of(afl_lib_load("Aircraft/A/A.acf", "b.afl")), 2);
}

TEST_F(airfoil_library_test, CleanReportsANamedFileThatHasGone)
{
  airfoil("Airfoils/gone.afl", 1);
  blade_names(0, "Aircraft/A/A.acf", "gone.afl");
  afl_lib_load("Aircraft/A/A.acf", "gone.afl");
  std::filesystem::remove(dir.path() / "Airfoils/gone.afl");
  alert_catcher alerts;
  // The record is still in memory, yet the clean pass looks for the named file again. Its absence
  // is fatal here even for a third-party aircraft, for which a plain request only warns.
  EXPECT_THROW(afl_lib_load(afl_lib_clean, afl_lib_clean), alert_catcher::fatal);
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts()[0].lines[2], "Airfoils/gone.afl");
}

}  // namespace
