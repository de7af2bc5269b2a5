/*
 * Exercises the search that turns a resource name into a file path, through the packages' library
 * exports, through files beside a parent, or through both. packages() writes and reads one library
 * per package, and the lookups then walk those exports in package order. The Multiple forms return
 * all candidates, while the single forms pick one by weight, using a seed into the randrat table.
 * Log and alerts show what was missed or refused.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/library_file.h"
#include "files/resource_lookup.h"
#include "files/scenery_fixture.h"

namespace {

using strings = std::vector<std::string>;

class resource_lookup : public scenery_test {
 protected:
  // Package i is "Custom Scenery/P<i>/" with the given library body.
  void packages(const strings& bodies)
  {
    // All packages are listed and their files written before the second loop reads any library.
    // DSF_ReadLibraryFile takes an index into these lists, and reading in ascending order gives P0
    // precedence over P1.
    for (size_t i = 0; i < bodies.size(); ++i) {
      const std::string path = "Custom Scenery/P" + std::to_string(i) + "/";
      scenery_packages.push_back(path);
      package_is_custom.push_back(1);
      package_problems.push_back(0);
      library(path, bodies[i]);
    }
    for (size_t i = 0; i < bodies.size(); ++i) DSF_ReadLibraryFile(int(i));
  }
  static strings candidates(const std::string& v, int lon = 0, int lat = 0)
  {
    // The old entry shows that a lookup empties the list before filling it.
    strings out{"stale"};
    DSF_LookupLibraryResourceMultiple(lon, lat, v, out);
    return out;
  }
};

const std::string p0 = "Custom Scenery/P0/";
const std::string p1 = "Custom Scenery/P1/";

TEST_F(resource_lookup, file_candidates_and_their_miss_lines)
{
  std::string out = "stale";
  // Type 1 tries .dds, .png and .bmp in turn in place of the name's last four characters:
  // "terrain/grass.png" becomes "terrain/grass" plus each ending, and "texture" becomes "tex".
  // "a.b" is too short to cut and is tried unchanged three times.
  DSF_LocateResourceSecondary(1, "objects/", "terrain/grass.png", true, out);
  EXPECT_EQ(out, "");
  DSF_LocateResourceSecondary(1, "p/", "a.b", true, out);
  DSF_LocateResourceNoLib(1, "texture", "f/", true, out);
  DSF_LocateResourceNoLib(3, "x.obj", "", true, out);
  // The two x.obj calls, both with an empty folder, leave a single log line between them.
  DSF_LocateResourceSecondary(3, "", "x.obj", true, out);
  // With the report flag false the miss leaves no line in the log.
  DSF_LocateResourceSecondary(3, "q/", "quiet.obj", false, out);
  const std::string head = "Failed to find resource 'terrain/grass.png' (parent = 'objects/' at 'objects/terrain/grass";
  EXPECT_EQ(log(), head + ".dds'\n" + head + ".png'\n" + head + ".bmp'\n" +
                       "Failed to find resource 'a.b' (parent = 'p/' at 'p/a.b'\n"
                       "Failed to find resource 'a.b' (parent = 'p/' at 'p/a.b'\n"
                       "Failed to find resource 'a.b' (parent = 'p/' at 'p/a.b'\n"
                       "Failed to find resource 'texture' at 'f/tex.dds'\n"
                       "Failed to find resource 'texture' at 'f/tex.png'\n"
                       "Failed to find resource 'texture' at 'f/tex.bmp'\n"
                       "Failed to find resource 'x.obj' at 'x.obj'\n");
}

TEST_F(resource_lookup, first_existing_file_wins)
{
  put("objects/terrain/grass.png");
  put("objects/terrain/grass.bmp");
  put("x.obj");
  std::filesystem::create_directories(tmp.path() / "objects/terrain/grass.dds");  // a folder is not a file
  std::string out;
  // The .bmp asked for exists, but .png is tried before it and wins; the name's own extension does
  // not set the order.
  DSF_LocateResourceSecondary(1, "objects/", "terrain/grass.bmp", true, out);
  EXPECT_EQ(out, "objects/terrain/grass.png");
  DSF_LocateResourceNoLib(3, "x.obj", "", true, out);
  EXPECT_EQ(out, "x.obj");
  EXPECT_EQ(log(), "");
}

TEST_F(resource_lookup, walk_rules_choose_the_candidates)
{
  // Candidates are expected in search order. Backups count only when nothing else was found, and
  // then the later package comes first. In the region case tile 0, 0 lies outside r, so b is
  // skipped and the walk goes on to c in P1, even though a was a plain EXPORT. A ratio of 3 lists
  // its file three times, so an even pick from the list follows the weights.
  struct {
    const char* name;
    strings bodies;
    strings expected;
  } cases[] = {
      {"export hides lower packages", {"EXPORT v a\nEXPORT v b\n", "EXPORT v c\n"}, {p0 + "a", p0 + "b"}},
      {"extend adds them", {"EXPORT_EXTEND v a\nEXPORT_EXTEND v b\n", "EXPORT v c\n"}, {p0 + "a", p0 + "b", p1 + "c"}},
      {"exclude ends the list", {"EXPORT_EXCLUDE v a\nEXPORT_EXTEND v b\nEXPORT_EXTEND v c\n"}, {p0 + "a"}},
      {"only backups", {"EXPORT_BACKUP v a\n", "EXPORT_BACKUP v b\n"}, {p1 + "b", p0 + "a"}},
      {"export before backups", {"EXPORT_BACKUP v a\n", "EXPORT v b\n"}, {p1 + "b"}},
      {"outside region passed over",
       {"REGION_DEFINE r\nREGION_RECT 50 50 50 50\nEXPORT v a\nREGION r\nEXPORT v b\n", "EXPORT v c\n"},
       {p0 + "a", p1 + "c"}},
      {"ratios repeat", {"EXPORT_RATIO 3 v a\nEXPORT_RATIO 1 v b\n"}, {p0 + "a", p0 + "a", p0 + "a", p0 + "b"}},
      {"ratio zero", {"EXPORT_RATIO 0 v a\n"}, {}},
      {"unknown path", {"EXPORT w a\n"}, {}},
  };
  for (const auto& c : cases) {
    // Library and package lists are emptied together so that each case starts at index 0 and its
    // bodies land in P0 and P1 again.
    DSF_ClearLibrary();
    scenery_packages.clear();
    package_is_custom.clear();
    package_problems.clear();
    packages(c.bodies);
    EXPECT_EQ(candidates("v"), c.expected) << c.name;
    strings anywhere;
    // The return value tells whether any candidate was found.
    EXPECT_EQ(DSF_LookupLibraryResourceAnywhereMultiple("v", anywhere), !c.expected.empty()) << c.name;
  }
}

TEST_F(resource_lookup, regions_choose_by_tile)
{
  // Tile 11, 21 lies inside the rectangle and gets P0's file, which hides P1. For the other tiles
  // P0's export is skipped and does not hide P1's.
  packages({"REGION_DEFINE r\nREGION_RECT 10 20 11 21\nREGION r\nEXPORT v a\n", "EXPORT v c\n"});
  EXPECT_EQ(candidates("v", 0, 0), strings{p1 + "c"});
  EXPECT_EQ(candidates("v", 11, 21), strings{p0 + "a"});
  EXPECT_EQ(candidates("v", 200, 21), strings{p1 + "c"});
  strings anywhere;
  // The Anywhere form ignores regions, so P0's export counts for it and hides P1.
  DSF_LookupLibraryResourceAnywhereMultiple("v", anywhere);
  EXPECT_EQ(anywhere, strings{p0 + "a"});
}

TEST_F(resource_lookup, weighted_choice_by_seed)
{
  packages({"EXPORT_RATIO 3 v a\nEXPORT_RATIO 1 v b\n"});
  // Total weight 4: p = int(4 * r).
  const float ratios[] = {0.0f, 0.26f, 0.6f, 0.74f, 0.76f, 0.9998f};
  // Picks 0 to 2 fall to a and 3 to b: 0.74 gives int(2.96) = 2, 0.76 gives int(3.04) = 3. Even
  // 0.9998 gives 3, so the pick stays below the total.
  const std::string chosen[] = {p0 + "a", p0 + "a", p0 + "a", p0 + "a", p0 + "b", p0 + "b"};
  for (int i = 0; i < 6; ++i) {
    // The seed selects the table slot, so planting a ratio there fixes the outcome.
    randrat[100 + i] = ratios[i];
    std::string path = "v";
    EXPECT_TRUE(DSF_LookupLibraryResource(0, 0, path, 100 + i));
    EXPECT_EQ(path, chosen[i]) << ratios[i];
    path = "v";
    // A negative seed reads the slot of its magnitude.
    EXPECT_TRUE(DSF_LookupLibraryResourceAnywhere(path, -(100 + i)));
    EXPECT_EQ(path, chosen[i]) << "negative seed " << ratios[i];
  }
  std::string path = "v";
  // The magnitude of INT_MIN does not fit an int, so the slot is computed in long long before the
  // remainder is taken. int(4 * 0.9) = 3 chooses b.
  randrat[2147483648LL % randrat_size] = 0.9f;
  EXPECT_TRUE(DSF_LookupLibraryResource(0, 0, path, INT_MIN));
  EXPECT_EQ(path, p0 + "b");
}

TEST_F(resource_lookup, nothing_to_choose_leaves_the_path)
{
  // Three ways to have nothing to choose: a total weight of zero, a region without any rectangle,
  // and a name that no library exports.
  packages({"EXPORT_RATIO 0 zero a\nREGION_DEFINE r\nREGION r\nEXPORT far a\n"});
  for (const char* v : {"zero", "far", "absent"}) {
    std::string path = v;
    EXPECT_FALSE(DSF_LookupLibraryResource(0, 0, path, 1)) << v;
    EXPECT_EQ(path, v);
  }
}

TEST_F(resource_lookup, combined_forms)
{
  packages({"EXPORT lib/tree.obj trees/oak.obj\n"});
  // This file has the same name as the library export, so the results show which source takes
  // precedence.
  put("Custom Scenery/P0/objects/lib/tree.obj");
  put("Custom Scenery/P0/objects/house.obj");

  std::string out;
  DSF_LocateResourcePrimary(0, 0, 3, "lib/tree.obj", p0 + "objects/", true, out, 7);
  EXPECT_EQ(out, p0 + "trees/oak.obj");
  DSF_LocateResourcePrimary(0, 0, 3, "house.obj", p0 + "objects/", true, out, 7);
  EXPECT_EQ(out, p0 + "objects/house.obj");

  strings all;
  DSF_LocateResourcePrimaryMultiple(0, 0, 3, "lib/tree.obj", p0 + "objects/", true, all);
  EXPECT_EQ(all, (strings{p0 + "trees/oak.obj", p0 + "objects/lib/tree.obj"}));
  // The Secondary form takes the folder before the name, the reverse of Primary. The list is
  // replaced, not extended, and the library's candidates come before the file beside the parent.
  DSF_LocateResourceSecondaryMultipleWithLibrary(0, 0, 3, p0 + "objects/", "lib/tree.obj", true, all);
  EXPECT_EQ(all, (strings{p0 + "trees/oak.obj", p0 + "objects/lib/tree.obj"}));

  // Misses are logged only when the library had nothing either.
  DSF_LocateResourceSecondaryMultipleWithLibrary(0, 0, 3, p0 + "x/", "lib/tree.obj", true, all);
  EXPECT_EQ(all, strings{p0 + "trees/oak.obj"});
  DSF_LocateResourcePrimaryMultiple(0, 0, 3, "none.obj", p0 + "x/", true, all);
  EXPECT_TRUE(all.empty());
  EXPECT_EQ(log(), "Failed to find resource 'none.obj' at '" + p0 + "x/none.obj'\n");
}

TEST_F(resource_lookup, names_leaving_their_package_are_refused)
{
  packages({""});
  put("Custom Scenery/P0/textures/a.png");
  put("Custom Scenery/P0/objects/x.obj");
  // The file outside the package does exist, so an empty result below comes from the refusal and
  // not from a miss.
  put("Custom Scenery/secret.obj");
  std::string out;
  DSF_LocateResourceSecondary(1, p0 + "objects/", "../textures/a.png", true, out);
  // The step up from objects/ stays within P0, so the name is accepted; the returned path keeps
  // its "..".
  EXPECT_EQ(out, p0 + "objects/../textures/a.png");
  DSF_LocateResourceSecondary(3, p0 + "objects/", "../../secret.obj", true, out);
  EXPECT_EQ(out, "");
  DSF_LocateResourceNoLib(3, "../secret.obj", p0, true, out);
  EXPECT_EQ(out, "");
  EXPECT_EQ(log(), p0 + "objects/:The resource '../../secret.obj' lies outside its scenery package.  Will skip.\n" +
                       p0 + ":The resource '../secret.obj' lies outside its scenery package.  Will skip.\n");
  // Two refusals are logged, but the package raises only one alert.
  EXPECT_EQ(alerts.alerts().size(), 1u);
}

}  // namespace
