// The file dialog's rules that do not draw: start folders, saved names,
// levels, the path fields' text and which paths stay in the install folder.
#include <gtest/gtest.h>

#include "support/alert_catcher.h"
#include "ui/btn_opensave.h"
#include "ui/btn_path_fields.h"
#include "ui/opensave_rules.h"

namespace {

// Tables of inputs and expected results pin down the text rules of the file dialog, with no window
// or file on disk needed. The first tests cover the way in and out: where the dialog starts, how a
// saved name gets its ending and which paths are refused. The next cover how a folder is split
// into levels and what a path field shows. The last one passes bad codes to the drawing functions
// themselves, which must raise their alert before they draw or change the path.
TEST(OpensaveRules, StartFolderComesFromTheTypeOrThePath)
{
  // An empty path gives the type's own folder; otherwise the path decides. A path that already
  // ends in a slash gives the folder above it, so Output/x/ starts in Output/.
  const struct {
    int type;
    const char* path;
    const char* folder;
  } cases[] = {
      {9, "", "Output/situations/"},       {11, "", "Output/FMS plans/"},
      {3, "", ""},                         {23, "", "sim/"},
      {9, "Output/x/flight.sit", "Output/x/"}, {9, "Output/x/", "Output/"},
      {9, "flight.sit", ""},               {0, "Aircraft/", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(opensave_start_folder(c.type, c.path), c.folder) << c.type << " " << c.path;
}

TEST(OpensaveRules, SavedNameReplacesOnlyAThreeLetterEnding)
{
  // In notes.md the ending has two letters, so .TXT is added after it and not put in its place.
  // Type 8 adds no ending but still drops .fdr, while type 0 leaves the name alone.
  const struct {
    int type;
    const char* name;
    const char* saved;
  } cases[] = {{9, "flight.sit", "flight.SIT"}, {11, "plan", "plan.FMS"}, {20, "notes.txt", "notes.TXT"},
               {20, "notes.md", "notes.md.TXT"}, {8, "rec.fdr", "rec"}, {0, "a.b", "a.b"}};
  for (const auto& c : cases) EXPECT_EQ(opensave_saved_name(c.type, c.name), c.saved) << c.name;
}

TEST(OpensaveRules, PathsAndNamesMustStayInsideTheInstallFolder)
{
  for (const char* p : {"", "Output/a.sit", "Aircraft/", "a..b/c"}) EXPECT_TRUE(opensave_path_is_inside(p)) << p;
  // A component that is exactly two dots is refused wherever it stands, even in a/.. which would
  // not leave the folder. Dots inside a longer name, as in a..b, are allowed.
  for (const char* p : {"/etc/passwd", "../x", "Output/../../x", "a/.."}) EXPECT_FALSE(opensave_path_is_inside(p)) << p;
  for (const char* n : {"flight", "my.plan.fms", "..x"}) EXPECT_TRUE(opensave_name_is_plain(n)) << n;
  for (const char* n : {"", "a/b", "..", ".", "../x"}) EXPECT_FALSE(opensave_name_is_plain(n)) << n;
}

TEST(OpensaveRules, LevelsParentsAndChoices)
{
  EXPECT_EQ(opensave_parent_folder("Output/situations/"), "Output/");
  EXPECT_EQ(opensave_parent_folder("Output/"), "");
  EXPECT_EQ(opensave_parent_folder(""), "");
  // Levels run from the install folder inwards, so two folders give three levels.
  EXPECT_EQ(opensave_levels("Output/my-stuff/"), (std::vector<std::string>{"", "Output/", "Output/my-stuff/"}));
  // A hyphen separates the choices, so one inside a folder name is shown as a space; otherwise
  // my-stuff would read as two levels.
  EXPECT_EQ(opensave_level_choices("Output/my-stuff/"), "Velmora folder-Output-my stuff");
  EXPECT_EQ(opensave_level_choices(""), "Velmora folder");

  std::string deep;
  // 400 folders would make 401 levels, but the list stops at its limit.
  for (int i = 0; i < 400; ++i) deep += "d/";
  EXPECT_EQ(opensave_levels(deep).size(), static_cast<std::size_t>(opensave_max_levels));
}

TEST(OpensaveRules, PathFieldShowsTheLastComponent)
{
  // Most rows show the text after the last slash. Type 23 shows the whole path unless it ends in a
  // slash, and a lone slash is shown as it is.
  const struct {
    int type;
    const char* path;
    const char* shown;
  } cases[] = {{3, "Aircraft/Test/plane.acf", "plane.acf"}, {3, "Aircraft/Test/", ""}, {3, "plane.acf", "plane.acf"},
               {23, "sim/flight/go", "sim/flight/go"}, {23, "sim/flight/", ""}, {3, "/", "/"}};
  for (const auto& c : cases) EXPECT_EQ(opensave_field_text(c.type, c.path), c.shown) << c.path;
}

TEST(OpensaveRules, BadCodesAreFatal)
{
  alert_catcher catcher;
  std::string path = "keep";
  const struct {
    int open_save, type;
    const char* message;
  } cases[] = {{997, 0, "Bad open_save arg to BTN_opensave!"}, {998, 24, "Bad file_type arg to BTN_opensave!"},
               {999, -1, "Bad file_type arg to BTN_opensave!"}};
  for (const auto& c : cases) {
    try {
      BTN_opensave(c.open_save, c.type, path);
      ADD_FAILURE() << "no alert for " << c.message;
    } catch (const alert_catcher::fatal& f) {
      EXPECT_EQ(f.message.lines[0], c.message);
      EXPECT_EQ(f.message.kind, t_crash);
      EXPECT_EQ(f.message.file, "OOPS_cpp/butn");
    }
  }
  // None of the refused calls wrote to the caller's path.
  EXPECT_EQ(path, "keep");
  char buffer[20] = "x";
  // The open_save code is a good one here, so the alert can only come from type 30. The next call
  // turns this round, with a good type and a bad code.
  EXPECT_THROW(BTN_select_path_chr(0, 0, 998, 30, buffer, 20, "", 100, 0), alert_catcher::fatal);
  EXPECT_EQ(catcher.alerts().back().lines[0], "Bad file_type arg to BTN_select_file_chr!");
  EXPECT_THROW(BTN_select_path_stl(0, 0, 1, 3, path, 20, "", 100, 0), alert_catcher::fatal);
  EXPECT_EQ(catcher.alerts().back().lines[0], "Bad open_save arg to BTN_select_file_stl!");
}

}  // namespace
