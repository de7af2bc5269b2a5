/*
 * Checks an exception value that carries four text lines, a source location and an alert kind.
 * Copies are independent, so making one fatal leaves its source alone. Report hands the contents
 * to the alert handler, while LogAndContinue writes them to the open log.
 */
#include "shell/exce_class.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"

namespace {

std::string read_file(const std::filesystem::path& p)
{
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(ExceClass, DefaultIsACrashFromNowhere)
{
  const exce_class e;
  EXPECT_EQ(e.kind, t_crash);
  EXPECT_EQ(e.line, 0);
  EXPECT_STREQ(e.file, "no exception");
  // The joined text is empty only if all four lines are.
  EXPECT_EQ(e.line1 + e.line2 + e.line3 + e.line4, "");
}

TEST(ExceClass, CopiesKeepEveryFieldAndMakeFatalOnlyTheKind)
{
  const exce_class original("a", "b", "c", "d", "src/x.cpp", 12, t_warn);
  exce_class copy = original;
  copy.MakeFatal();
  EXPECT_EQ(copy.kind, t_crash);
  EXPECT_EQ(original.kind, t_warn);
  EXPECT_EQ(copy.file, original.file);  // the same constant, not a copy of the text
  EXPECT_EQ(copy.line4, "d");
  EXPECT_EQ(copy.line, 12);
}

TEST(ExceClass, ReportOnTheMainThreadRaisesTheAlert)
{
  alert_catcher catcher;
  exce_class("one", "two", "", "", "src/y.cpp", 5, t_warn).Report();
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[1], "two");
  EXPECT_EQ(catcher.alerts()[0].file, "src/y.cpp");
  EXPECT_EQ(catcher.alerts()[0].line, 5);
  // The catcher turns a fatal alert into a throw, so the test survives a kind that would otherwise
  // end the process.
  EXPECT_THROW(exce_class("bad", "", "", "", "src/y.cpp", 6, t_exit).Report(), alert_catcher::fatal);
}

TEST(ExceClass, LogAndContinueCallsOnlyKindZeroNonFatal)
{
  temp_dir dir;
  const auto log = dir.path() / "Log.txt";
  xer.open(log);
  exce_class("l1", "l2", "l3", "l4", "Thread/hl_thread", 77, t_lang).LogAndContinue();
  exce_class("w1", "", "", "", "f.cpp", 3, t_warn).LogAndContinue();
  // Closing flushes the stream, so the text is in the file before it is read back.
  xer.close();
  EXPECT_EQ(read_file(log),
            "Logging non-fatal Exception thrown from file: Thread/hl_thread, line 77.\nl1\nl2\nl3\nl4\n"
            "Logging fatal Exception thrown from file: f.cpp, line 3.\nw1\n\n\n\n");
}
