/*
 * Tests DSF_ReadLibraryFile, which parses the library.txt of one scenery package into the global
 * dsf_library. That map leads from a virtual path to a linked list of entries, each with package
 * number, file path, flags and an optional region. A test names its packages, writes their library
 * files, reads them in package order and compares the lists, the logged messages and the alerts.
 * The package number is the index into the scenery_packages list, so packages have to be listed
 * before anything is read.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "files/library_file.h"
#include "files/scenery_fixture.h"
#include "support/test_images.h"

using namespace std::string_literals;

namespace {

// A comparable copy of one library entry without its next pointer. Regions are compared by
// address, so two entries match only if they share the same region object.
struct entry_view {
  int package;
  std::string path;
  uint32_t flags;
  const lib_region* region;
  bool operator==(const entry_view&) const = default;
};

class library_file : public scenery_test {
 protected:
  // Packages as the scan would list them, without reading anything.
  void packages(std::initializer_list<const char*> paths)
  {
    // The three vectors run in parallel and are indexed by package number, so each package needs a
    // row in all of them.
    for (const char* p : paths) {
      scenery_packages.push_back(p);
      package_is_custom.push_back(1);
      package_problems.push_back(0);
    }
  }
  void read_all()
  {
    for (size_t i = 0; i < scenery_packages.size(); ++i) DSF_ReadLibraryFile(int(i));
  }
  // Follows the list from its head, so the result shows the order in which entries are stored. An
  // unknown path gives an empty vector.
  static std::vector<entry_view> entries(const std::string& virtual_path)
  {
    std::vector<entry_view> out;
    const auto it = dsf_library.find(virtual_path);
    for (const lib_entry* e = it == dsf_library.end() ? nullptr : it->second; e; e = e->next)
      out.push_back({e->package, e->path, e->flags, e->region});
    return out;
  }
  // The messages logged for library files, without their paths.
  std::vector<std::string> messages()
  {
    std::vector<std::string> out;
    const std::string text = log();
    size_t start = 0;
    // Only lines ended by a line feed are looked at. "library.txt:" has 12 characters, so the part
    // kept begins right after the colon.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = text.substr(start, end - start);
      const size_t colon = line.find("library.txt:");
      if (colon != std::string::npos) out.push_back(line.substr(colon + 12));
    }
    return out;
  }
};

// A plain EXPORT line carries a ratio of 1 in the low bits, next to the export flag.
constexpr uint32_t export_1 = lib_export | 1;

TEST_F(library_file, export_lines_and_keyword_matching)
{
  packages({"Custom Scenery/P/"});
  // A keyword must match in full and in case, so EXPORTX and the lower-case export add nothing,
  // and neither does an EXPORT without arguments. Blanks before the keyword are allowed, a lone
  // carriage return ends a line, and the last line needs no line end.
  library("Custom Scenery/P/",
          "EXPORTX a b\n"
          "EXPORT\n"
          "EXPORT\tlib/tab.obj objects/tab.obj\n"
          "EXPORT lib/a.obj objects/my tree.obj  \n"
          "   EXPORT_EXTEND lib/e.obj e.obj\r\n"
          "EXPORT_EXCLUDE lib/x.obj x.obj\r"
          "EXPORT_BACKUP lib/b.obj b\\win.obj\n"
          "# EXPORT lib/c.obj c.obj\n"
          "\n"
          "export lib/lower.obj l.obj\n"
          "EXPORT lib/last.obj last.obj");
  read_all();

  // Six lines count: tab, a, e, x, b and last.
  EXPECT_EQ(dsf_library.size(), 6u);
  EXPECT_EQ(entries("lib/tab.obj"), (std::vector<entry_view>{{0, "objects/tab.obj", export_1, nullptr}}));
  // The file path runs to the end of the line, so inner and trailing blanks belong to it.
  EXPECT_EQ(entries("lib/a.obj"), (std::vector<entry_view>{{0, "objects/my tree.obj  ", export_1, nullptr}}));
  // EXPORT_EXTEND sets neither the export, the exclusive nor the backup flag; just the ratio of 1
  // remains.
  EXPECT_EQ(entries("lib/e.obj"), (std::vector<entry_view>{{0, "e.obj", 1, nullptr}}));
  EXPECT_EQ(entries("lib/x.obj"), (std::vector<entry_view>{{0, "x.obj", lib_exclusive | 1, nullptr}}));
  // The backslash in the file is turned into a slash.
  EXPECT_EQ(entries("lib/b.obj"), (std::vector<entry_view>{{0, "b/win.obj", lib_backup | 1, nullptr}}));
  EXPECT_EQ(entries("lib/last.obj"), (std::vector<entry_view>{{0, "last.obj", export_1, nullptr}}));
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(library_file, headers_that_are_not_a_library_are_skipped_with_one_error)
{
  // The last case is built with an explicit length of 11, because its NUL bytes would otherwise
  // end the string early.
  const std::string cases[] = {
      "I\n700\nLIBRARY\nEXPORT v a\n",     // wrong version
      "A\n800\nEXPORT v a\n",              // no type word
      "",                                  // empty
      "A\n80",                             // cut short
      "A\n800\nLIBRAR",                    // cut inside the type word
      std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11),  // garbage
  };
  packages({"Custom Scenery/P/"});
  // The same package is read again for each header. Each read logs its message, but the package
  // raises just one alert.
  for (const std::string& text : cases) {
    put("Custom Scenery/P/library.txt", text);
    read_all();
  }
  EXPECT_TRUE(dsf_library.empty());
  EXPECT_EQ(messages(), std::vector<std::string>(std::size(cases),
                                                  "Incorrect version for scenery library file.  Will skip."));
  EXPECT_EQ(alerts.alerts().size(), 1u);
}

TEST_F(library_file, accepted_header_and_missing_file)
{
  packages({"Custom Scenery/P/", "Custom Scenery/Q/"});
  // The header may start with a UTF-8 byte order mark, use CRLF and have text after the version
  // number. The literal is split because "A" would otherwise be read as another hex digit of \xBF.
  // Package Q has no library.txt, which is neither logged nor alerted.
  put("Custom Scenery/P/library.txt", "\xEF\xBB\xBF" "A\r\n800 copyright\r\nLIBRARY\r\nEXPORT v a.obj\r\n");
  read_all();
  EXPECT_EQ(entries("v"), (std::vector<entry_view>{{0, "a.obj", export_1, nullptr}}));
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(library_file, garbage_body_lines_are_skipped)
{
  packages({"Custom Scenery/P/"});
  // A NUL ends a line like a line feed.
  library("Custom Scenery/P/", "\0\0EXPORT v a\n\xff\xfe\x01 junk\n\t \n"s +
                                   "REGION_RECT\nREGION_BITMAP\nEXPORT_RATIO\nEXPORT w b.obj");
  read_all();
  // The two NULs only end empty lines, so the EXPORT after them counts. Commands without their
  // arguments are passed over without a message.
  EXPECT_EQ(dsf_library.size(), 2u);
  EXPECT_EQ(entries("v"), (std::vector<entry_view>{{0, "a", export_1, nullptr}}));
  EXPECT_EQ(entries("w"), (std::vector<entry_view>{{0, "b.obj", export_1, nullptr}}));
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(library_file, registration_keeps_package_order_and_backups_last)
{
  packages({"Custom Scenery/P0/", "Custom Scenery/P1/"});
  library("Custom Scenery/P0/",
          "EXPORT_BACKUP lib/x.obj back0.obj\n"
          "EXPORT lib/x.obj p0.obj\n"
          "EXPORT_BACKUP lib/x.obj back1.obj\n");
  library("Custom Scenery/P1/", "EXPORT lib/x.obj p1.obj\nEXPORT_BACKUP lib/x.obj back2.obj\n");
  read_all();
  // The order is that of putting each new entry just ahead of the first backup. In P0, back0 is
  // followed by p0, giving p0, back0; back1 then gives p0, back1, back0. P1 adds p1 after p0 and
  // back2 before back1. Backups therefore end up newest first, behind the normal exports.
  const std::vector<entry_view> expected = {
      {0, "p0.obj", export_1, nullptr},
      {1, "p1.obj", export_1, nullptr},
      {1, "back2.obj", lib_backup | 1, nullptr},
      {0, "back1.obj", lib_backup | 1, nullptr},
      {0, "back0.obj", lib_backup | 1, nullptr},
  };
  EXPECT_EQ(entries("lib/x.obj"), expected);
}

TEST_F(library_file, ratio_keeps_its_low_24_bits_and_reports_overflow)
{
  packages({"Custom Scenery/P/"});
  // 16777215 is 2^24 - 1, the largest ratio that fits in the low 24 bits.
  library("Custom Scenery/P/",
          "EXPORT_RATIO 3 v a\n"
          "EXPORT_RATIO 16777215 w a\n"
          "EXPORT_RATIO 16777216 x a\n"
          "EXPORT_RATIO -1 y a\n");
  read_all();
  EXPECT_EQ(entries("v")[0].flags, lib_export | 3);
  EXPECT_EQ(entries("w")[0].flags, lib_export | 16777215);
  // 16777216 has only bit 24 set, so nothing is left of the ratio. The entry is still registered,
  // and the flags above the ratio stay unharmed.
  EXPECT_EQ(entries("x")[0].flags, lib_export);
  // -1 has all bits set, so its low 24 bits give 16777215, but it is reported as too large all the
  // same.
  EXPECT_EQ(entries("y")[0].flags, lib_export | 16777215);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "Library error: you cannot have a ratio of more than 2^24 lib items for a -> x.",
                            "Library error: you cannot have a ratio of more than 2^24 lib items for a -> y.",
                        }));
}

TEST_F(library_file, regions_limit_exports_only_after_a_region_line)
{
  packages({"Custom Scenery/P/", "Custom Scenery/Q/"});
  // REGION_DEFINE opens a region for the REGION_RECT lines that follow, while only REGION makes
  // exports use one. That is why "before" has no region although r is already defined.
  library("Custom Scenery/P/",
          "REGION_DEFINE r\n"
          "REGION_RECT -180 -90 179 89\n"
          "EXPORT before a\n"
          "REGION r\n"
          "EXPORT after b\n"
          "REGION_DEFINE s\n"
          "REGION_RECT 10 5 10 6\n"
          "REGION_RECT 0 0 180 0\n"
          "REGION_RECT 10 5 9 6\n"
          "REGION_DEFINE r\n"
          "REGION_RECT 1 1 1 1\n"
          "REGION nowhere\n"
          "EXPORT still_r c\n");
  // Region names belong to one package: r from the first file is unknown here, and no region is
  // open for the rectangle either.
  library("Custom Scenery/Q/", "REGION_RECT 0 0 0 0\nREGION r\nEXPORT q d\n");
  read_all();

  EXPECT_EQ(entries("before")[0].region, nullptr);
  const lib_region* r = entries("after")[0].region;
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->name, "r");
  // An unknown region name leaves the region in force unchanged, so this export still uses r.
  EXPECT_EQ(entries("still_r")[0].region, r);
  // The rectangle from -180, -90 to 179, 89 covers the whole grid of one-degree cells.
  EXPECT_EQ(std::count(r->cells.begin(), r->cells.end(), 1), 360 * 180);
  EXPECT_EQ(entries("q")[0].region, nullptr);
  // The bounds are logged as grid columns and rows, with 180 added to longitudes and 90 to
  // latitudes. Longitude 180 becomes column 360, past the last one, 359. The second rectangle is
  // refused because it ends at 189, before its start at 190. After the repeated REGION_DEFINE no
  // region is open, which explains the message about the rectangle following it.
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "The boundaries to a REGION_RECT command are out of range: 180,90->360,90",
                            "The boundaries to a REGION_RECT command are out of range: 190,95->189,96",
                            "REGION_DEFINE r - region already defined.  Ignoring.",
                            "REGION_RECT command used but no region has been defined.",
                            "REGION nowhere - region unknown.  Ingoring",
                            "REGION_RECT command used but no region has been defined.",
                            "REGION r - region unknown.  Ingoring",
                        }));
  // One alert per package, however many problems it has.
  EXPECT_EQ(alerts.alerts().size(), 2u);
}

TEST_F(library_file, region_rect_cells_are_inclusive)
{
  packages({"Custom Scenery/P/"});
  library("Custom Scenery/P/", "REGION_DEFINE r\nREGION_RECT 10 5 11 6\nREGION r\nEXPORT v a\n");
  read_all();
  const lib_region* r = entries("v")[0].region;
  ASSERT_NE(r, nullptr);
  // Both corners count, so 10 to 11 by 5 to 6 makes 2 x 2 = 4 cells.
  EXPECT_EQ(std::count(r->cells.begin(), r->cells.end(), 1), 4);
  const std::tuple<int, int, bool> cells[] = {{10, 5, true}, {11, 6, true}, {12, 6, false}, {10, 4, false}};
  for (auto [lon, lat, in] : cells)
    EXPECT_EQ(r->has_cell(lon, lat), in) << lon << "," << lat;
  // The grid ends at longitude 179; a query beyond it is answered with false.
  EXPECT_FALSE(r->has_cell(180, 0));
}

TEST_F(library_file, region_bitmaps_png_and_bmp)
{
  // The bitmap has one pixel per one-degree cell with north at the top, so column x is longitude x
  // - 180 and row y is latitude 89 - y. The faint value 1 already marks a cell.
  test_image grey(360, 180, 1);
  *grey.at(0, 179) = 1;    // bottom-left: lon -180, lat -90
  *grey.at(359, 0) = 255;  // top-right: lon 179, lat 89
  write_test_png(tmp.path() / "Custom Scenery/P/regions/grey.png", grey);
  test_image colour(360, 180, 3);
  // Column 190 gives 190 - 180 = 10 and row 89 gives 89 - 89 = 0. One non-zero channel is enough
  // to mark the cell.
  colour.at(190, 89)[2] = 200;  // a blue pixel at lon 10, lat 0
  write_test_bmp(tmp.path() / "Custom Scenery/P/regions/colour.bmp", colour);
  write_test_png(tmp.path() / "Custom Scenery/P/regions/small.png", test_image(36, 18, 1));

  packages({"Custom Scenery/P/"});
  // The second bitmap is asked for as colour.png but lies on disk as colour.bmp, so the loader has
  // to try the other extension too. The first REGION_BITMAP comes before any region is defined and
  // is only reported.
  library("Custom Scenery/P/",
          "REGION_BITMAP regions/grey.png\n"
          "REGION_DEFINE g\nREGION_BITMAP regions/grey.png\n"
          "REGION_DEFINE c\nREGION_RECT 0 0 0 0\nREGION_BITMAP regions\\colour.png\n"
          "REGION_DEFINE s\nREGION_RECT 0 0 0 0\nREGION_BITMAP regions/small.png\n"
          "REGION_BITMAP regions/missing.png\n"
          "REGION g\nEXPORT vg a\nREGION c\nEXPORT vc a\nREGION s\nEXPORT vs a\n");
  read_all();

  const lib_region* g = entries("vg")[0].region;
  EXPECT_EQ(std::count(g->cells.begin(), g->cells.end(), 1), 2);
  EXPECT_TRUE(g->has_cell(-180, -90));
  EXPECT_TRUE(g->has_cell(179, 89));
  const lib_region* c = entries("vc")[0].region;
  // A bitmap replaces the cells set before it: the one at 0, 0 from REGION_RECT is gone, and only
  // the blue pixel's cell is left.
  EXPECT_EQ(std::count(c->cells.begin(), c->cells.end(), 1), 1);
  EXPECT_TRUE(c->has_cell(10, 0));
  const lib_region* s = entries("vs")[0].region;
  // A bitmap that is refused or missing leaves the region as it was, so the rectangle's single
  // cell remains.
  EXPECT_EQ(std::count(s->cells.begin(), s->cells.end(), 1), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "REGION_BITMAP used with no region defined.  REGION_BITMAP will be ignored.",
                            "REGION_BITMAP with bitmap regions/small.png has a size of 36, 18 but need sa size "
                            "of 360x180.",
                            "Unable to load bitmap file 'regions/missing.png' for REGION_BITMAP command - will skip.",
                        }));
}

TEST_F(library_file, a_broken_region_bitmap_is_reported_not_fatal)
{
  test_image grey(360, 180, 1);
  write_test_png(tmp.path() / "full.png", grey);
  const std::string png = slurp("full.png");
  // Half of a valid PNG starts with a good header and fails only further in, while the BMP has the
  // right first two letters and then a nonsense header.
  put("Custom Scenery/P/cut.png", png.substr(0, png.size() / 2));
  put("Custom Scenery/P/junk.bmp", "BM" + std::string(60, '\x7f'));
  packages({"Custom Scenery/P/"});
  library("Custom Scenery/P/", "REGION_DEFINE r\nREGION_BITMAP cut.png\nREGION_BITMAP junk.bmp\n");
  read_all();
  // Both failures end in the same message as a missing file, and reading goes on to the next line.
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "Unable to load bitmap file 'cut.png' for REGION_BITMAP command - will skip.",
                            "Unable to load bitmap file 'junk.bmp' for REGION_BITMAP command - will skip.",
                        }));
}

TEST_F(library_file, paths_leaving_the_package_are_refused)
{
  packages({"Custom Scenery/P/"});
  // What counts is where the path ends up, not whether it contains "..": objects/../x.obj stays
  // within the package, while objects/../../x.obj climbs one level above it. Absolute paths are
  // refused as well, and region bitmaps follow the same rule.
  library("Custom Scenery/P/",
          "EXPORT up ../Q/x.obj\n"
          "EXPORT deep objects/../../x.obj\n"
          "EXPORT abs /etc/passwd\n"
          "EXPORT inside objects/../x.obj\n"
          "REGION_DEFINE r\nREGION_BITMAP ../../r.png\n");
  read_all();
  EXPECT_EQ(dsf_library.size(), 1u);
  // The accepted path is stored as written, with its ".." still in place.
  EXPECT_EQ(entries("inside"), (std::vector<entry_view>{{0, "objects/../x.obj", export_1, nullptr}}));
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "Library error: the file ../Q/x.obj for up lies outside its scenery package.  Will skip.",
                            "Library error: the file objects/../../x.obj for deep lies outside its scenery package.  "
                            "Will skip.",
                            "Library error: the file /etc/passwd for abs lies outside its scenery package.  Will skip.",
                            "REGION_BITMAP with bitmap ../../r.png lies outside its scenery package.  Will skip.",
                        }));
}

}  // namespace
