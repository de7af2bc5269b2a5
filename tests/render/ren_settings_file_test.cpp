// Reading the rendering settings file: the tables it builds, every fault
// that must stop the program, and the self-requirement it refuses.
#include <gtest/gtest.h>

#include <string>

#include "render/ren_settings.h"
#include "support/alert_catcher.h"
#include "shell/shell_globals.h"
#include "support/captured_log.h"
#include "support/ren_settings_fixture.h"
#include "support/zvpm_manager.h"

namespace {

// Every key but those named, as plain check boxes of max 9.
std::string plain_except(const std::string& a, const std::string& b = "") { return plain_settings_body(9, {a, b}); }

// Scans g_setting_names for the key and uses the matching index in g_settings, so the two arrays
// must stay parallel. An unknown key throws std::logic_error carrying that key, so a misspelt name
// fails the test instead of yielding a wrong entry.
REN_setting_t& setting(const char* key)
{
  for (int i = 0; i < ren_setting_count; ++i)
    if (std::string(key) == g_setting_names[i]) return *g_settings[i];
  throw std::logic_error(key);
}

// Feeds one long text through the reader and then checks each table it fills: the settings, their
// order per category, the effect rows and the time demos. The skipped lines sit among real ones,
// so a line wrongly taken for a keyword would overwrite a value checked below.
TEST(RenSettingsFile, ReadsEveryKindOfLineIntoTheTables)
{
  // Declared ahead of the two scoped datarefs, so C++ destroys it after them.
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  float f = 0.0f;
  int i = 0;
  // Registered under the full path, while the text below writes just test/f and test/i. The handle
  // checks on g_effects_1 prove that the reader finds the datarefs from the short form.
  scoped_dataref rf(register_float("sim/private/controls/test/f", &f));
  scoped_dataref ri(register_int("sim/private/controls/test/i", &i));
  const alert_catcher alerts;

  // The two keys left out here are defined by hand further down; leaving them in the plain part
  // would end in the "Duplicate pref." fault. The renopt_wat_05 block comes before renopt_HDR
  // because a REQUIRE_SETTING line can name just a setting that is already defined.
  const std::string body = plain_except("renopt_HDR", "renopt_wat_05") +
                           "# a comment; blank lines and unknown words are skipped\n"
                           "\n"
                           "SOMETHING else\n"
                           "SETTING EXPERT POPUP renopt_wat_05 5\n"
                           "SETTING_NAME water  \n"
                           "setting_desc lower case is not a keyword\n"
                           "SETTING_DESC    \n"
                           "SETTING_NAMES not this one either\n"
                           "SETTING_MENU a-b-c-d-e-f\n"
                           "SETTING_DEFAULT 3\n"
                           "REQUIRE_DX10\n"
                           "REQUIRE_RELOAD\n"
                           "SETTING EFFECTS SLIDER renopt_HDR 2\n"
                           "SETTING_NAME hdr\r\n"
                           "REQUIRE_DX10 2\n"
                           "REQUIRE_RELOAD 2\n"
                           "REQUIRE_SETTING renopt_wat_05 1 5\n"
                           "SETTING_1 renopt_HDR 1 test/f 1.5 test/i -2.9 test/f 2.5\n"
                           "SETTING_1 renopt_HDR 2\n"
                           "SETTING_2 renopt_HDR 2 renopt_wat_05 4 test/i 7\n"
                           "TIMEDEMO 1\n"
                           "DEMO_SETTING renopt_HDR 1\n"
                           "DEMO_SETTING renopt_HDR 2\n"
                           "TIMEDEMO 2\n"
                           "DEMO_SETTING renopt_wat_05 5";  // no line end at the end of the text
  read_settings_text(body);
  EXPECT_TRUE(alerts.alerts().empty());

  REN_setting_t& wat = setting("renopt_wat_05");
  EXPECT_EQ(wat.category, 2);
  EXPECT_EQ(wat.type, 1);
  EXPECT_EQ(wat.name, "water  ");  // trailing blanks are kept
  // Two lines could have filled this: the lower-case one, which is skipped, and the SETTING_DESC
  // followed by blanks alone, which leaves an empty text.
  EXPECT_EQ(wat.desc, "");
  EXPECT_EQ(wat.menu, "a-b-c-d-e-f");
  EXPECT_EQ(wat.def, 3);
  // The maximum is 5, so 6 is one past it and no legal value of this setting reaches the DX10
  // threshold.
  EXPECT_EQ(wat.first_dx10, 6);  // a bare REQUIRE_DX10 is no keyword
  EXPECT_EQ(wat.reload_req, 0);  // a bare REQUIRE_RELOAD is
  // SETTING_DEFAULT 3 is recorded in def, but reading the file does not apply it to value.
  EXPECT_EQ(wat.value, 0);

  REN_setting_t& hdr = setting("renopt_HDR");
  EXPECT_EQ(hdr.category, 1);
  EXPECT_EQ(hdr.type, 2);
  // The line ends in CR LF and the CR is dropped, unlike the trailing blanks kept in the name
  // above.
  EXPECT_EQ(hdr.name, "hdr");
  // A threshold equal to the maximum, here 2 of 2, is accepted both here and for the reload
  // requirement; one above it is a fault in the table of the next test.
  EXPECT_EQ(hdr.first_dx10, 2);
  EXPECT_EQ(hdr.reload_req, 2);
  // dep_settings, dep_min and dep_max run in parallel, one entry per REQUIRE_SETTING line. The
  // range 1 to 5 reaches exactly the maximum of renopt_wat_05, which is still legal.
  ASSERT_EQ(hdr.dep_settings.size(), 1u);
  EXPECT_EQ(hdr.dep_settings[0], &wat);
  EXPECT_EQ(hdr.dep_min[0], 1);
  EXPECT_EQ(hdr.dep_max[0], 5);

  // The window's order is the file's, per category.
  EXPECT_EQ(g_setting_ids[0].size(), 22u);
  // The ids are positions in g_setting_names: 18 is renopt_HDR and 13 is renopt_wat_05. With the
  // 22 plain keys in the first category, that makes 24 settings in all.
  EXPECT_EQ(g_setting_ids[1], std::vector<int>{18});
  EXPECT_EQ(g_setting_ids[2], std::vector<int>{13});

  // The first SETTING_1 line has three dataref and value pairs and gives three rows in the order
  // written, with test/f allowed twice. The second SETTING_1 line has no pairs and adds no row.
  ASSERT_EQ(g_effects_1.size(), 3u);
  EXPECT_EQ(g_effects_1[0].dref.handle, rf.handle);
  EXPECT_FLOAT_EQ(g_effects_1[0].dref_value, 1.5f);
  EXPECT_EQ(g_effects_1[1].dref.handle, ri.handle);
  // The dataref is an integer, yet the row keeps the fraction as written; nothing is rounded while
  // reading.
  EXPECT_FLOAT_EQ(g_effects_1[1].dref_value, -2.9f);
  EXPECT_EQ(g_effects_1[2].dref.handle, rf.handle);
  for (const auto& row : g_effects_1) {
    EXPECT_EQ(row.setting[0], &hdr);
    EXPECT_EQ(row.value[0], 1);
  }
  ASSERT_EQ(g_effects_2.size(), 1u);
  EXPECT_EQ(g_effects_2[0].setting[0], &hdr);
  EXPECT_EQ(g_effects_2[0].setting[1], &wat);
  EXPECT_EQ(g_effects_2[0].value[1], 4);

  ASSERT_EQ(g_timedemos.size(), 2u);
  // Both DEMO_SETTING lines under TIMEDEMO 1 name renopt_HDR, so the second replaces the first:
  // one entry with value 2, not two entries. TIMEDEMO 1 lands at index 0.
  EXPECT_EQ(g_timedemos[0], (REN_timedemo_t{{&hdr, 2}}));
  EXPECT_EQ(g_timedemos[1], (REN_timedemo_t{{&wat, 5}}));
}

// A settings text and the message expected as the third line of the alert.
struct fault_case {
  std::string body;
  std::string message;
};

// Each text holds a single intended fault, which must raise exactly one exit alert. Most texts
// define few keys or none, which works because the reader stops at the faulty line before it can
// complain about missing keys.
TEST(RenSettingsFile, EveryFaultEndsTheProgramNamingIt)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  const std::string all = plain_settings_body();
  // Defines renopt_HDR with a maximum of 1, so in the rows built on it the value 2 is the smallest
  // one that is too large.
  const std::string one = "SETTING DRAW CHECK renopt_HDR 1\nSETTING_NAME hdr\n";
  // Some rows also fix the order of the checks. "renopt_wat_05 2 1" is both unknown and reversed,
  // and the unknown name is reported. A DEMO_SETTING with neither a setting nor a TIMEDEMO reports
  // the setting. The REQUIRE_SETTING rows naming renopt_HDR require the setting itself, yet the
  // bad range is reported first. The last row supplies every key, so the empty name is all that is
  // left to refuse.
  const fault_case cases[] = {
      {"SETTING BIG CHECK renopt_HDR 1\n", "Illegal setting category."},
      {"SETTING DRAW check renopt_HDR 1\n", "Illegal setting type."},
      {all + "SETTING DRAW CHECK renopt_HDR 1\n", "Duplicate pref."},
      {"SETTING DRAW CHECK renopt_nonsense 1\n", "Unknown pref name: renopt_nonsense"},
      {"SETTING DRAW CHECK renopt_HDR\n", "Max value must be at least 1."},
      {"SETTING DRAW CHECK renopt_HDR 0\n", "Max value must be at least 1."},
      {"SETTING_NAME early\n", "Setting not yet defined before name."},
      {"SETTING_DESC early\n", "Setting not yet defined before desc."},
      {"SETTING_MENU a-b\n", "Setting not yet defined before menu."},
      {"SETTING_DEFAULT 1\n", "Setting not yet defined before def."},
      {"REQUIRE_DX10 1\n", "Setting not yet defined before dx10 req."},
      {"REQUIRE_RELOAD 1\n", "Setting not yet defined before reload req."},
      {"REQUIRE_SETTING renopt_HDR 0 1\n", "Setting not yet defined before dependent req."},
      {one + "REQUIRE_DX10 2\n", "First dx10 setting is higher than max."},
      {one + "REQUIRE_RELOAD 2\n", "Require reload larger than max."},
      {one + "REQUIRE_SETTING renopt_wat_05 2 1\n", "Unknown setting for requirement."},
      {one + "REQUIRE_SETTING renopt_HDR 1 0\n", "Illegal reversed range"},
      {one + "REQUIRE_SETTING renopt_HDR -1 0\n", "Illegal negative min"},
      {one + "REQUIRE_SETTING renopt_HDR 0 2\n", "Illegal large max"},
      {one + "SETTING_1 renopt_wat_05 1\n", "Unknown setting."},
      {one + "SETTING_1 renopt_HDR -1\n", "Setting value is negative."},
      {one + "SETTING_1 renopt_HDR 2\n", "Setting value larger than legal max."},
      {one + "SETTING_1 renopt_HDR 1 test/no_such_tunable 1\n", "Unkown dataref."},
      {one + "SETTING_2 renopt_HDR 1 renopt_wat_05 1\n", "Unknown setting."},
      {"TIMEDEMO 2\n", "Time demos must go in ascending order."},
      {"TIMEDEMO 1\nTIMEDEMO 1\n", "Time demos must go in ascending order."},
      {one + "DEMO_SETTING renopt_HDR 1\n", "DEMO_SETTING before TIMEDEMO"},
      {"DEMO_SETTING renopt_HDR 1\n", "Unknown setting."},
      {one + "TIMEDEMO 1\nDEMO_SETTING renopt_HDR -1\n", "negative setting for time demo is illegal."},
      {one + "TIMEDEMO 1\nDEMO_SETTING renopt_HDR 2\n", "time demo default exceeds max."},
      {plain_except("renopt_HDR") + "SETTING DRAW CHECK renopt_HDR 1\nSETTING_NAME\n", "Missing name on category."},
  };
  for (const fault_case& c : cases) {
    // A fresh catcher for each case keeps the count of one alert from including those of earlier
    // cases.
    const alert_catcher alerts;
    EXPECT_THROW(read_settings_text(c.body), alert_catcher::fatal) << c.message;
    ASSERT_EQ(alerts.alerts().size(), 1u) << c.message;
    const alert_message& m = alerts.alerts()[0];
    EXPECT_EQ(m.kind, t_exit);
    EXPECT_EQ(m.lines[0], "your settings config file is corrupted; please re-install Zarvex to fix this.");
    EXPECT_EQ(m.lines[2], c.message);
    EXPECT_EQ(m.lines[3], "Resources/settings.txt");
  }
}

// Reads through REN_init_settings from a temporary folder. The first text has a wrong version
// number, the second a wrong third line, and the empty string stands for no file at all. The
// settings after the two headers are complete, so just the header can be at fault.
TEST(RenSettingsFile, ABadHeaderOrNoFileIsACorruptHeader)
{
  const std::string all = plain_settings_body();
  for (const std::string& text : {"I\n999 version\nSETTINGS\n" + all, "I\n1000 version\nSETTING\n" + all,
                                  std::string()}) {
    const alert_catcher alerts;
    const temp_dir dir;
    if (!text.empty()) dir.write("Resources/settings.txt", text);
    // REN_init_settings finds the file through the global app_path. EXPECT_THROW catches the
    // exception, so the line that puts the path back still runs.
    const std::string saved = app_path;
    app_path = dir.str();
    EXPECT_THROW(REN_init_settings(), alert_catcher::fatal);
    app_path = saved;
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].lines[2], "The file header is corrupted.");
  }
}

TEST(RenSettingsFile, AMissingKeyIsNamed)
{
  const alert_catcher alerts;
  EXPECT_THROW(read_settings_text(plain_except("renopt_gload")), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  const alert_message& m = alerts.alerts()[0];
  EXPECT_EQ(m.lines[0], "A setting is not defined in settings.txt.");
  EXPECT_EQ(m.lines[1], "renopt_gload");
}

// A self-requirement is logged and dropped, not treated as fatal. The valid requirement after it
// must still be read, which shows that the reader carries on with the next line.
TEST(RenSettingsFile, ASettingRequiringItselfIsRefusedAndTheFileStillLoads)
{
  const captured_log log;
  const alert_catcher alerts;
  read_settings_text(plain_except("renopt_HDR") +
                     "SETTING DRAW CHECK renopt_HDR 1\nSETTING_NAME hdr\n"
                     "REQUIRE_SETTING renopt_HDR 1 1\n"
                     "REQUIRE_SETTING renopt_gload 0 9\n");
  EXPECT_TRUE(alerts.alerts().empty());
  const REN_setting_t& hdr = setting("renopt_HDR");
  // Two REQUIRE_SETTING lines were given and one remains. Its range of 0 to 9 is legal because
  // plain_except gives renopt_gload a maximum of 9.
  ASSERT_EQ(hdr.dep_settings.size(), 1u);
  EXPECT_EQ(hdr.dep_settings[0], &setting("renopt_gload"));
  EXPECT_NE(log.text().find("renopt_HDR cannot require itself"), std::string::npos);
  // Nothing loops when it is asked whether it is usable.
  EXPECT_EQ(REN_setting_get_allowed(18), 1);
}

}  // namespace
