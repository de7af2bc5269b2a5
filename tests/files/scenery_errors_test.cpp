/*
 * Exercises the reporting of scenery problems. A report is matched to a package by its path,
 * written to the log, and shown as an alert; package_problems remembers which packages already had
 * one, so later reports for them only reach the log. DSF_FatalError and DSF_PackageFault stop the
 * program for the install's own data but fall back to an ordinary report for custom packages. The
 * fixture lists three custom packages and one global one, whose indexes the expected values refer
 * to.
 */
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "files/scenery_errors.h"
#include "files/scenery_fixture.h"
#include "ui/wins.h"
#include "utl/xmap.h"

namespace {

class scenery_errors : public scenery_test {
 protected:
  scenery_errors()
  {
    for (const char* p : {"Custom Scenery/A/", "Custom Scenery/B/", "Custom Scenery/Harbour/", "Global Scenery/G/"}) {
      scenery_packages.push_back(p);
      // The path has already been added, so the size runs from 1 to 4 here: the first three
      // packages are custom and the global one is not.
      package_is_custom.push_back(scenery_packages.size() < 4 ? 1 : 0);
      package_problems.push_back(0);
    }
  }
};

TEST_F(scenery_errors, one_alert_per_package_and_one_log_line_per_problem)
{
  // The alert is expected to carry the window that was current when the problem was reported.
  wins.cur_win = 7;
  const std::string lib = "Custom Scenery/Harbour/library.txt";
  // The path may be given as std::string or as a C string, and the message is formatted in the
  // manner of printf.
  DSF_NonFatalError(lib, "REGION %s - region unknown.  Ingoring", "r1");
  DSF_NonFatalError(lib.c_str(), "second");
  DSF_NonFatalError(lib, "third %d", 3);
  // Reset before the first ASSERT, which could leave the test early with the global still set.
  wins.cur_win = 0;

  ASSERT_EQ(alerts.alerts().size(), 1u);
  const alert_message& a = alerts.alerts()[0];
  EXPECT_EQ(a.kind, t_warn);
  EXPECT_EQ(a.back_window, 7);
  EXPECT_EQ(a.lines[0], "Error loading the scenery package:");
  EXPECT_EQ(a.lines[1], "Custom Scenery/Harbour/");
  EXPECT_EQ(a.lines[2], "The scenery may not look correct.");
  EXPECT_EQ(a.lines[3], "Please see the log.txt file for detailed error information.");
  // The alert names the source file of the reporting call.
  EXPECT_NE(a.file.find("scenery_errors_test.cpp"), std::string::npos);
  EXPECT_EQ(package_problems, (std::vector<int32_t>{0, 0, 1, 0}));
  EXPECT_EQ(log(), lib + ":REGION r1 - region unknown.  Ingoring\n" + lib + ":second\n" + lib + ":third 3\n");
}

TEST_F(scenery_errors, unattributed_file_alerts_every_time_without_a_window)
{
  wins.cur_win = 7;
  // This path belongs to no package, so there is no flag to remember the first alert by. Both
  // reports raise one, showing the path itself and no window to go back to.
  const std::string path = "Resources/default data/earth_nav.dat";
  DSF_NonFatalError(path, "bad");
  DSF_NonFatalError(path, "bad");
  wins.cur_win = 0;
  ASSERT_EQ(alerts.alerts().size(), 2u);
  EXPECT_EQ(alerts.alerts()[1].lines[1], path);
  EXPECT_EQ(alerts.alerts()[1].back_window, 0);
  EXPECT_EQ(package_problems, (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST_F(scenery_errors, scanner_form_names_the_line)
{
  std::string text;
  for (int i = 1; i <= 20; ++i) text += "LINE " + std::to_string(i) + "\n";
  put("Custom Scenery/B/city.fac", text);
  xmap_class scanner("Custom Scenery/B/city.fac");
  for (int i = 1; i < 17; ++i) scanner.TXT_str_scan_eoln(nullptr);
  DSF_NonFatalError(scanner, "Unknown command %s", "WALL");
  EXPECT_EQ(log(), "Custom Scenery/B/city.fac:17:Unknown command WALL\n");
}

TEST_F(scenery_errors, attribution_by_common_prefix)
{
  // Only the shorter of the two lengths is compared, so "Custom Scenery/Harbour" matches its
  // package without the final slash. An empty path or "Custom Scenery/" fits several packages
  // equally well and goes to the first; a path that fits none gives -1.
  struct {
    std::string path;
    int package;
  } cases[] = {
      {"Custom Scenery/B/Earth nav data/+40-080.dsf", 1},
      {"Custom Scenery/Harbour", 2},  // shorter than the package path
      {"", 0},
      {"Custom Scenery/", 0},
      {"Global Scenery/G/x", 3},
      {"Resources/default data/x", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(DSF_attribute_path(c.path), c.package) << c.path;
  scenery_packages.clear();
  // With no packages listed even the empty path has nothing to match.
  EXPECT_EQ(DSF_attribute_path(""), -1);
}

TEST_F(scenery_errors, fatal_report_logs_and_raises_the_wording_of_its_package)
{
  struct {
    std::string path;
    std::string line1;
    std::string line2;
  } cases[] = {
      {"Global Scenery/G/g.dsf", "Global Scenery/G/",
       "Zarvex cannot run with this package installed - You may need to reinstall Zarvex."},
      {"Resources/x.dat", "Resources/x.dat", "Zarvex cannot run with this corrupt file."},
  };
  for (const auto& c : cases) {
    // Alerts add up over the cases, so each case counts from here.
    const size_t before = alerts.alerts().size();
    // The fatal report logs the source line of its call, so the EXPECT_THROW must stay directly
    // below this one; anything put between them breaks the match.
    const int src_line = __LINE__ + 1;
    EXPECT_THROW(DSF_FatalError(c.path.c_str(), "Bad %s", "point"), alert_catcher::fatal);
    ASSERT_EQ(alerts.alerts().size(), before + 1);
    const alert_message& a = alerts.alerts().back();
    EXPECT_EQ(a.kind, t_exit);
    EXPECT_EQ(a.back_window, 0);
    EXPECT_EQ(a.lines[0], "Error loading the scenery package:");
    EXPECT_EQ(a.lines[1], c.line1);
    EXPECT_EQ(a.lines[2], c.line2);
    EXPECT_EQ(a.lines[3], "Please see the log.txt file for detailed error information.");
    EXPECT_NE(log().find("***Error with scenery file \"" + c.path + "\" (scenery_errors_test.cpp: " +
                         std::to_string(src_line) + ".)\n  Bad point\n"),
              std::string::npos);
  }
  // The global package is flagged although the report was fatal; the Resources file has no package
  // to flag.
  EXPECT_EQ(package_problems, (std::vector<int32_t>{0, 0, 0, 1}));
}

// Third-party data never ends the program: in a package under "Custom
// Scenery" a fault that would be fatal is a scenery error and the call
// returns; the install's own data keeps the fatal alert.
TEST_F(scenery_errors, faults_are_fatal_only_outside_custom_packages)
{
  const std::string lines[4] = {"Airport found with no runways!", "", "Bare Field", "x/apt.dat"};
  auto package_fault = [&](const std::string& path) {
    DSF_PackageFault(path, 12, lines[0], lines[1], lines[2], lines[3]);
  };
  auto fatal_error = [](const std::string& path) { DSF_FatalError(path.c_str(), "Bad %s", "point"); };

  package_fault("Custom Scenery/A/Earth nav data/apt.dat");
  // The repeated fault is logged again but raises no second alert, as package A is already
  // flagged.
  package_fault("Custom Scenery/A/Earth nav data/apt.dat");
  fatal_error("Custom Scenery/B/city.agp");
  ASSERT_EQ(alerts.alerts().size(), 2u);
  for (const alert_message& a : alerts.alerts()) {
    EXPECT_EQ(a.kind, t_warn);
    EXPECT_EQ(a.lines[2], "The scenery may not look correct.");
  }
  EXPECT_EQ(alerts.alerts()[0].lines[1], "Custom Scenery/A/");
  EXPECT_EQ(alerts.alerts()[1].lines[1], "Custom Scenery/B/");
  EXPECT_EQ(package_problems, (std::vector<int32_t>{1, 1, 0, 0}));
  const std::string fault_line =
      "Custom Scenery/A/Earth nav data/apt.dat:12:Airport found with no runways! Bare Field x/apt.dat\n";
  EXPECT_EQ(log(), fault_line + fault_line + "Custom Scenery/B/city.agp:Bad point\n");

  for (const char* path : {"Global Scenery/G/Earth nav data/apt.dat", "Resources/default scenery/apt.dat"}) {
    SCOPED_TRACE(path);
    const size_t before = alerts.alerts().size();
    EXPECT_THROW(package_fault(path), alert_catcher::fatal);
    ASSERT_EQ(alerts.alerts().size(), before + 1);
    const alert_message& a = alerts.alerts().back();
    EXPECT_EQ(a.kind, t_exit);
    // Outside custom packages the alert shows the four texts as they were passed, the empty one
    // included.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.lines[i], lines[i]);
  }
}

TEST_F(scenery_errors, long_message_is_cut_to_the_limit)
{
  // 5000 characters exceed the limit, which applies to the formatted message alone: the path in
  // front and the line end are not counted.
  const std::string word(5000, 'x');
  DSF_NonFatalError("Custom Scenery/A/library.txt", "%s", word.c_str());
  EXPECT_EQ(log(), "Custom Scenery/A/library.txt:" + std::string(dsf_error_message_max, 'x') + "\n");
}

TEST_F(scenery_errors, concurrent_reports_raise_one_alert_and_whole_lines)
{
  // The handler may run on any of the reporting threads, so the count has to be atomic.
  std::atomic<int> alert_count{0};
  MACIBM_set_alert_handler([&](const alert_message&) { ++alert_count; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 50; ++i) DSF_NonFatalError("Custom Scenery/B/b.dsf", "thread %d report %d", t, i);
    });
  // All threads must have finished before the count and the log are read.
  for (std::thread& th : threads) th.join();
  // The handler refers to the local alert_count, so it is removed before that goes out of scope.
  MACIBM_set_alert_handler({});
  EXPECT_EQ(alert_count.load(), 1);
  const std::string text = log();
  size_t lines = 0;
  for (size_t at = 0; (at = text.find("Custom Scenery/B/b.dsf:thread ", at)) != std::string::npos; ++at) ++lines;
  // 8 threads with 50 reports each make 400. Finding 400 starts and exactly 400 line ends shows
  // that no report was lost or broken up by another.
  EXPECT_EQ(lines, 400u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 400);
}

}  // namespace
