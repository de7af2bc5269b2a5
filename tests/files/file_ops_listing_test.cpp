/*
 * Exercises the folder listing of the open and save dialogs, which fills a vector of names and a
 * parallel vector of kinds, and the test that keeps or drops a single entry. The list helper makes
 * the call and checks that the returned count and both vectors agree. Most tests put real files
 * below the temporary install folder and compare the whole result; the command lists come from the
 * registry instead.
 */
#include "files/file_ops_listing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cmnd/cmnd.h"
#include "install_folder_fixture.h"
#include "support/alert_catcher.h"

namespace {

struct listing {
  std::vector<std::string> names;
  std::vector<int> kinds;
};

listing list(const std::string& folder, int wanted)
{
  // The vectors start with stale contents, so a call that appended instead of replacing would show
  // up in each comparison.
  listing l{{"stale"}, {99}};
  const int n = opensave_getitems(folder, wanted, l.names, l.kinds);
  EXPECT_EQ(n, static_cast<int>(l.names.size()));
  EXPECT_EQ(l.names.size(), l.kinds.size());
  return l;
}

}  // namespace

using Listing = install_folder_test;

TEST_F(Listing, FiltersByTypeAndSortsWithoutCase)
{
  put("dir/b.acf");
  put("dir/A.ACF");
  put("dir/c.obj");
  put("dir/Sub/x.txt");
  put("dir/.git/config");
  // A link whose target does not exist must stay out of the listings, although its name ends in
  // .acf.
  std::filesystem::create_symlink(tmp.path() / "nowhere", tmp.path() / "dir" / "dead.acf");

  const listing acf = list("dir/", item_acf);
  // Folders pass the file filter too: Sub has kind 1 beside the .acf files of kind 3. The hidden
  // .git folder is left out.
  EXPECT_EQ(acf.names, (std::vector<std::string>{"A.ACF", "b.acf", "Sub"}));
  EXPECT_EQ(acf.kinds, (std::vector<int>{3, 3, 1}));

  const listing all = list("dir/", item_any);
  EXPECT_EQ(all.names, (std::vector<std::string>{"A.ACF", "b.acf", "c.obj", "Sub"}));
  EXPECT_EQ(all.kinds, (std::vector<int>{3, 3, 7, 1}));

  const listing folders = list("dir/", item_folder);
  EXPECT_EQ(folders.names, (std::vector<std::string>{"Sub"}));
}

TEST_F(Listing, ExtensionWinsOverFolderAndPrefixSortsFirst)
{
  put("dir/old.acf/inside.txt");
  put("dir/ab.txt");
  put("dir/a.TXT");
  put("dir/x.oz");
  put("dir/noext");

  const listing all = list("dir/", item_any);
  // Without case, "a.TXT" comes before "ab.txt" because '.' is below 'b' in ASCII. The folder
  // old.acf gets kind 3 from its extension, not the folder kind 1, and noext gets 0.
  EXPECT_EQ(all.names, (std::vector<std::string>{"a.TXT", "ab.txt", "noext", "old.acf", "x.oz"}));
  EXPECT_EQ(all.kinds, (std::vector<int>{20, 20, 0, 3, 19}));
}

TEST_F(Listing, PanelImagesDropPanelArtAndNumberedFrames)
{
  put("Resources/bitmaps/cockpit/gauges/gauge.png");
  put("Resources/bitmaps/cockpit/gauges/gauge-1.png");
  put("Resources/bitmaps/cockpit/gauges/DIAL-4.PNG");
  put("Resources/bitmaps/cockpit/gauges/note.txt");
  put("Resources/bitmaps/cockpit/gauges/sub/x.png");
  put("Resources/bitmaps/cockpit/-panels-/panel.png");

  const listing gauges = list("Resources/bitmaps/cockpit/gauges/", item_panel_images);
  // gauge-1.png and DIAL-4.PNG go because of their number suffix, whatever the case, and note.txt
  // because of its type.
  EXPECT_EQ(gauges.names, (std::vector<std::string>{"gauge.png", "sub"}));
  EXPECT_EQ(gauges.kinds, (std::vector<int>{2, 1}));

  EXPECT_TRUE(list("Resources/bitmaps/cockpit/-panels-/", item_panel_images).names.empty());
  // The folder on disk is "Resources", so this lower-case path also needs a lookup that ignores
  // case.
  const listing cockpit = list("resources/bitmaps/cockpit/", item_panel_images);
  EXPECT_EQ(cockpit.names, (std::vector<std::string>{"gauges"}));
}

TEST_F(Listing, TakeItClassifiesOneEntry)
{
  // The kind goes in as 1 for a folder and is set even when the entry is refused: x.wav wanted as
  // 2 is dropped, yet its kind becomes 6. The same dial-3.png passes filter 2 and fails filter 12.
  const struct {
    const char* name;
    int wanted;
    int kind_in;
    bool kept;
    int kind_out;
  } cases[] = {
      {"x.png", 2, 0, true, 2},  {"x.BMP", 2, 0, true, 2},  {"x.wav", 2, 0, false, 6},
      {"Sub", 5, 1, true, 1},    {".acf", 3, 0, false, 3},  {"", 0, 0, false, 0},
      {"ACF", 3, 0, false, 0},   {"y.dsf", 0, 0, true, 17}, {"y.tmp", 0, 0, true, 0},
      {"dial-3.png", 2, 0, true, 2}, {"dial-3.png", 12, 0, false, 2},
  };
  for (const auto& c : cases) {
    int kind = c.kind_in;
    EXPECT_EQ(opensave_takeit("some/", c.name, c.wanted, kind), c.kept) << c.name;
    EXPECT_EQ(kind, c.kind_out) << c.name;
  }
}

TEST_F(Listing, MissingFolderListsNothingAndBarePathIsFatal)
{
  EXPECT_TRUE(list("missing/", item_any).names.empty());
  put("file.txt");
  EXPECT_TRUE(list("file.txt/", item_any).names.empty());

  alert_catcher catcher;
  std::vector<std::string> names;
  std::vector<int> kinds;
  // Without the trailing slash the path is a fatal error, not an empty listing.
  EXPECT_THROW(opensave_getitems("dir", item_any, names, kinds), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "Working path does not appear to be a directory!");
  EXPECT_EQ(catcher.alerts()[0].lines[3], "dir");
  EXPECT_EQ(catcher.alerts()[0].kind, t_crash);
}

TEST_F(Listing, CommandListsComeFromTheRegistry)
{
  // Cuts both vectors to the first n entries; the min keeps a shorter list from being padded with
  // empty names.
  const auto first = [](listing l, size_t n) {
    l.names.resize(std::min(n, l.names.size()));
    l.kinds.resize(l.names.size());
    return l;
  };
  const listing top = first(list("sim/", item_cmnd_list), 3);
  // The registry's order is kept, not sorted: "operation" comes before "fadec". Groups have kind 1
  // and the commands inside them kind 23.
  EXPECT_EQ(top.names, (std::vector<std::string>{"none", "operation", "fadec"}));
  EXPECT_EQ(top.kinds, (std::vector<int>{1, 1, 1}));

  const listing ops = first(list("sim/operation/", item_cmnd_list), 3);
  EXPECT_EQ(ops.names, (std::vector<std::string>{"screenshot", "quicktime_record_toggle", "quit"}));
  EXPECT_EQ(ops.kinds, (std::vector<int>{23, 23, 23}));

  // The simulator offers no data reference tree for picking.
  EXPECT_TRUE(list("sim/", item_dref_list).names.empty());
}
