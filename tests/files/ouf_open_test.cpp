/*
 * Exercises ouf_open, which opens an output stream and writes a text or binary header before the
 * caller adds the body. Each case opens a path inside the temporary install folder, closes the
 * stream so that buffered bytes reach the disk, and compares the file as slurp reads it back. An
 * alert_catcher collects the alerts: a failed open returns false with a warning, while a refused
 * path or type throws alert_catcher::fatal. The last test feeds written files to
 * xmap_class::check_file, so writer and reader must agree on the header.
 */
#include "files/file_ops_output.h"

#include <gtest/gtest.h>

#include "install_folder_fixture.h"
#include "support/alert_catcher.h"
#include "utl/xmap.h"

namespace fs = std::filesystem;

using OufOpen = install_folder_test;

TEST_F(OufOpen, TextHeaderLines)
{
  const struct {
    int version;
    const char* copyright;
    const char* header;
  } cases[] = {
      {1002, "no-copyright-string", "I\n1002 version\n"},
      {930, "", "I\n930 version\n"},
      {810, "Version - cycle 2012", "I\n810 Version - cycle 2012\n"},
      {11, "trailing blanks  ", "I\n11 trailing blanks  \n"},
      {-3, "no-copyright-string", "I\n-3 version\n"},
  };
  put("Output/.keep");
  for (const auto& c : cases) {
    std::ofstream out;
    ASSERT_TRUE(ouf_open(out, "Output/t.txt", ouf_type_text, c.version, c.copyright));
    out << "BODY\n";
    out.close();
    EXPECT_EQ(slurp("Output/t.txt"), std::string(c.header) + "BODY\n") << c.version;
  }
}

// Fixed notation with the default precision of 6 turns 1.5 into 1.500000, and the C locale puts no
// grouping marks into 1234567.
TEST_F(OufOpen, TextStreamWritesFixedNotationInTheCLocale)
{
  std::ofstream out;
  ASSERT_TRUE(ouf_open(out, "prefs.prf", ouf_type_text, 10, "no-copyright-string"));
  out << 1.5 << ' ' << 1234567;
  out.close();
  EXPECT_EQ(slurp("prefs.prf"), "I\n10 version\n1.500000 1234567");
}

// 1000 is 0x3E8, so the bytes after the 'i' are E8 03 00 00; -2 in two's complement gives FE FF FF
// FF. The explicit length 5 is needed because a string built from the bare literal would end at
// its first zero byte.
TEST_F(OufOpen, BinaryHeaderIsLowByteFirst)
{
  const struct {
    int version;
    std::string bytes;
  } cases[] = {
      {1000, std::string("i\xE8\x03\x00\x00", 5)},
      {3, std::string("i\x03\x00\x00\x00", 5)},
      {-2, std::string("i\xFE\xFF\xFF\xFF", 5)},
  };
  for (const auto& c : cases) {
    std::ofstream out;
    ASSERT_TRUE(ouf_open(out, "w.wpn", ouf_type_binary, c.version, "ignored"));
    out.close();
    EXPECT_EQ(slurp("w.wpn"), c.bytes) << c.version;
  }
}

TEST_F(OufOpen, ExtensionIsLowerCasedAndOldContentReplaced)
{
  // The old text is longer than the new five-byte header, so leftovers would show if the file were
  // not truncated.
  put("Output/x.sit", "much longer old content that must go");
  std::ofstream out;
  ASSERT_TRUE(ouf_open(out, "Output/x.SIT", ouf_type_binary, 7, ""));
  out.close();
  EXPECT_EQ(slurp("Output/x.sit"), std::string("i\x07\x00\x00\x00", 5));
  EXPECT_FALSE(exists("Output/x.SIT"));
}

TEST_F(OufOpen, MissingFolderIsCreatedOneLevelDeep)
{
  // Only Output/situations exists beforehand. The folder "new" is one missing level and gets made;
  // "gone/deeper" is two, so that open fails and not even "gone" is left behind.
  put("Output/situations/.keep");
  alert_catcher catcher;
  std::ofstream out;
  ASSERT_TRUE(ouf_open(out, "Output/situations/new/x.SIT", ouf_type_text, 5, ""));
  out.close();
  EXPECT_EQ(slurp("Output/situations/new/x.sit"), "I\n5 version\n");
  EXPECT_TRUE(catcher.alerts().empty());

  EXPECT_FALSE(ouf_open(out, "Output/gone/deeper/y.txt", ouf_type_text, 5, ""));
  ASSERT_EQ(catcher.alerts().size(), 1u);
  const alert_message& a = catcher.alerts()[0];
  EXPECT_EQ(a.kind, t_warn);
  EXPECT_EQ(a.lines[1], tmp.str() + "Output/gone/deeper/y.txt");
  // 26 is the length of the expected sentence; whatever follows it in the alert is left open.
  EXPECT_EQ(a.lines[0].substr(0, 26), "I could not save the file!");
  EXPECT_FALSE(exists("Output/gone"));
}

TEST_F(OufOpen, PathThatIsAFolderIsReportedNotFatal)
{
  // Putting a file below it makes taken.txt a folder, which cannot be opened for writing.
  put("Output/taken.txt/inner");
  alert_catcher catcher;
  std::ofstream out;
  EXPECT_FALSE(ouf_open(out, "Output/taken.txt", ouf_type_text, 1, ""));
  EXPECT_EQ(catcher.alerts().size(), 1u);
}

TEST_F(OufOpen, PathsOutsideTheInstallFolderAreFatal)
{
  // A "." is no level to climb from, so "Output/./../../escape.txt" still ends one step above the
  // install folder.
  const std::string refused[] = {
      tmp.str() + "Output/x.txt",         // the install folder's own path
      "/tmp/elsewhere.txt",               // any absolute path
      "../escape.txt",                    // climbs out
      "Output/../../escape.txt",
      "Output/./../../escape.txt",
      "prefix" + tmp.str() + "x.txt",     // the install path anywhere in it
  };
  for (const std::string& path : refused) {
    // A catcher for each path starts the alert count at zero again.
    alert_catcher catcher;
    std::ofstream out;
    EXPECT_THROW(ouf_open(out, path, ouf_type_text, 1, ""), alert_catcher::fatal) << path;
    ASSERT_EQ(catcher.alerts().size(), 1u);
    const alert_message& a = catcher.alerts()[0];
    EXPECT_EQ(a.kind, t_crash);
    EXPECT_EQ(a.lines[0], "ouf_open: We are getting a file string that is not Velmora relative!");
    EXPECT_EQ(a.lines[1], "This is illegal! All paths must be Velmora relative!");
    EXPECT_EQ(a.lines[2], "The path in question is:");
    EXPECT_EQ(a.lines[3], path);
  }
  EXPECT_FALSE(fs::exists(tmp.path().parent_path() / "escape.txt"));

  // Going up and down again stays inside.
  std::ofstream out;
  put("Output/.keep");
  EXPECT_TRUE(ouf_open(out, "Output/../Output/ok.txt", ouf_type_text, 1, ""));
}

TEST_F(OufOpen, BadTypeIsFatal)
{
  alert_catcher catcher;
  std::ofstream out;
  EXPECT_THROW(ouf_open(out, "x.txt", 10002, 1, ""), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "Bad ouf_open type!");
  EXPECT_EQ(catcher.alerts()[0].lines[1], "x.txt");
  EXPECT_EQ(catcher.alerts()[0].kind, t_crash);
}

// The reader's header check takes back what the writer put out, and a
// copyright text read from a file is written again as it was.
TEST_F(OufOpen, HeadersReadBackThroughTheHeaderCheck)
{
  put("Output/.keep");
  // check_file is passed no count of versions; both lists close with a 0.
  const int text_versions[] = {740, 810, 0};
  std::ofstream out;
  ASSERT_TRUE(ouf_open(out, "Output/nav.dat", ouf_type_text, 810, "Version - cycle 2012"));
  out << "BODY\n";
  out.close();
  {
    xmap_class in("Output/nav.dat");
    std::string copyright;
    EXPECT_EQ(in.check_file(ouf_type_text, text_versions, nullptr, &copyright), 810);
    EXPECT_EQ(copyright, "Version - cycle 2012");
    ASSERT_FALSE(in.at_end());
    // The check leaves the cursor just behind the header, on the first byte of the body.
    EXPECT_EQ(*in.cur, 'B');
    in.close();
    ASSERT_TRUE(ouf_open(out, "Output/nav.dat", ouf_type_text, 810, copyright));
    out.close();
    EXPECT_EQ(slurp("Output/nav.dat"), "I\n810 Version - cycle 2012\n");
  }

  const int bin_versions[] = {1000, 0};
  ASSERT_TRUE(ouf_open(out, "Output/w.wpn", ouf_type_binary, 1000, no_copyright_string));
  out.close();
  xmap_class in("Output/w.wpn");
  // Starting from 1 shows that check_file itself sets swap to 0 for a file in this byte order.
  in.swap = 1;
  EXPECT_EQ(in.check_file(ouf_type_binary, bin_versions), 1000);
  EXPECT_EQ(in.swap, 0);
  EXPECT_TRUE(in.at_end());
}
