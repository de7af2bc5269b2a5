// The forwarders between the simulator and the plug-in manager: the
// answers with no manager, the count of aircraft a manager may take, the
// aircraft path a manager may rewrite, and the loader's errors.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_command_hook.h"
#include "plugins/zvpm_draw_hook.h"
#include "plugins/zvpm_host_calls.h"
#include "plugins/zvpm_input_hooks.h"
#include "plugins/zvpm_loader.h"
#include "plugins/zvpm_menu_hooks.h"
#include "plugins/zvpm_plane_calls.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "support/zvpm_manager.h"

namespace {

// The hook is a plain function pointer with no user data, so a test passes the count it should
// return through this global.
int answer = 0;
int planes_hook(int, int) { return answer; }

TEST(ZvpForwarders, WithoutAManagerEveryForwarderAnswersTheDefault)
{
  const zvpm_globals_guard guard;
  for (int event = 0; event <= 13; ++event) EXPECT_EQ(ZVPEventHook(event, 1.0f, 0.0f, 0, 0), 1) << event;
  for (int phase = 1; phase <= 26; ++phase) EXPECT_EQ(ZVPDoDrawingHook(phase), 1) << phase;
  EXPECT_EQ(ZVPGetNumberPlanesToHandle(7, 0), 7);
  EXPECT_EQ(ZVPHandleMenu(-1), 1);
  EXPECT_EQ(ZVPMenuItemEnabled(3, 2), 1);
  int check = 0;
  EXPECT_EQ(ZVPCheckMenu(3, 2, &check), 1);
  EXPECT_EQ(ZVPCommandHook(5, 1, 0, 1), 1);
  EXPECT_EQ(ZVPCursorHook(10, 10), 0);
  EXPECT_EQ(ZVPMouseClickHook(10, 10, 1), 1);
  EXPECT_EQ(ZVPKeyPressHook('a', 0, 'A'), 1);
  EXPECT_EQ(ZVPScrollWheelHook(10, 10, 0, 1), 1);
  // Seven distinct values go in by pointer. The last one must still be 7 afterwards, which shows
  // that the forwarder leaves the camera alone when nobody takes it.
  double cam[7] = {1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(ZVPCameraHook(&cam[0], &cam[1], &cam[2], &cam[3], &cam[4], &cam[5], &cam[6]), 1);
  EXPECT_EQ(cam[6], 7.0);
  // The data-reference entry points answer "nothing" before any manager.
  EXPECT_EQ(zvpmFindDataRef("sim/flightmodel/controls/flaprqst"), nullptr);
  EXPECT_EQ(zvpmFindPluginBySignature("any"), -1);
  EXPECT_EQ(zvpmRegisterDataAccessor("a", 1, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  EXPECT_EQ(zvpmGetDataf(nullptr), 0.0f);
}

TEST(ZvpForwarders, TheManagersCountOfAircraftIsKeptWithinOneAndTheCountInUse)
{
  const zvpm_globals_guard guard;
  zvpmGetNumberPlanesToHandle = planes_hook;
  const struct {
    // The manager's answer is clamped to 1..in_use. With 5 in use, 0 and -3 rise to 1, 9 drops to
    // 5, and 2 and 5 pass unchanged.
    int answer, in_use, expected;
  } cases[] = {{0, 5, 1}, {-3, 5, 1}, {2, 5, 2}, {9, 5, 5}, {5, 5, 5}};
  for (const auto& c : cases) {
    answer = c.answer;
    EXPECT_EQ(ZVPGetNumberPlanesToHandle(c.in_use, 0), c.expected) << c.answer;
  }
}

TEST(ZvpForwarders, TheCountOfAircraftIsSafeFromManyWorkersAtOnce)
{
  const zvpm_globals_guard guard;
  // Written before the workers start and only read by them, so a plain int is enough here.
  answer = 3;
  zvpmGetNumberPlanesToHandle = planes_hook;
  std::atomic<int> wrong{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([&] {
      // An answer of 3 lies within 1..6 and must come back unchanged in all 40000 calls. Misses go
      // into an atomic counter that is checked once at the end.
      for (int i = 0; i < 10000; ++i)
        if (ZVPGetNumberPlanesToHandle(6, 0) != 3) ++wrong;
    });
  // The workers hold a reference to the local counter, so they must be joined before it is read or
  // goes out of scope.
  for (std::thread& t : workers) t.join();
  EXPECT_EQ(wrong.load(), 0);
}

// Carries the path to the hook, which has no user data argument.
std::string rewrite_to;
void rewriting_hook(int, char*, char* full_path)
{
  // strncpy writes at most zvpm_plane_path_chars - 1 characters and fills the rest of that span
  // with zeros, so the short paths used here end properly. The last byte of the buffer is never
  // touched.
  std::strncpy(full_path, rewrite_to.c_str(), zvpm_plane_path_chars - 1);
}

TEST(ZvpForwarders, ARewrittenAircraftPathMustStayInTheInstallFolder)
{
  const zvpm_globals_guard guard;
  const captured_log log;
  const std::string saved_app_path = app_path;
  // The prefix ends in a slash, so cutting it from an accepted path leaves a relative one such as
  // Aircraft/B/B.acf.
  app_path = "/opt/zarvex/";
  zvpmUpdatePlaneNameAndPath = rewriting_hook;
  // The first path is inside the folder and loses its prefix. The second is plainly outside. The
  // third begins with the right prefix, but its three ".." steps climb from Aircraft to the root
  // and end at /etc/passwd, so comparing prefixes alone would let it through. Both refused paths
  // leave the aircraft as it was.
  const struct {
    const char* rewritten;
    const char* expected;
  } cases[] = {
      {"/opt/zarvex/Aircraft/B/B.acf", "Aircraft/B/B.acf"},
      {"/etc/passwd", "Aircraft/A/A.acf"},
      {"/opt/zarvex/Aircraft/../../../etc/passwd", "Aircraft/A/A.acf"},
  };
  for (const auto& c : cases) {
    rewrite_to = c.rewritten;
    // The forwarder changes the string in place, so each case starts again from the same aircraft.
    std::string path = "Aircraft/A/A.acf";
    ZVPUpdatePlaneNameAndPath(0, path);
    EXPECT_EQ(path, c.expected) << c.rewritten;
  }
  // app_path is a global that other tests share. The expectations above do not end the test when
  // they fail, so this line is still reached.
  app_path = saved_app_path;
  EXPECT_NE(log.text().find("Plugin error: tried to select airplane outside app path: /etc/passwd\n"),
            std::string::npos);
}

TEST(ZvpLoader, AMissingManagerLibraryEndsTheProgramWithTheAlertLines)
{
  const zvpm_globals_guard guard;
  const temp_dir empty;
  const alert_catcher alerts;
  // The catcher turns the fatal alert into an exception, so the test can go on and look at the
  // alert.
  EXPECT_THROW(ZVPInitializePlugins((empty.path().string() + "/").c_str()), alert_catcher::fatal);
  // Stops the test here if no alert was caught, since the next line reads the first one.
  ASSERT_EQ(alerts.alerts().size(), 1u);
  const alert_message& m = alerts.alerts()[0];
  EXPECT_EQ(m.lines[0], "You are missing a required plugin support file:");
  EXPECT_EQ(m.lines[1], "Resources/plugins/ZVPM.so");
  EXPECT_EQ(m.lines[2], "You must have all the plugin support files installed!");
  EXPECT_EQ(m.lines[3], "Please re-run the installer or updater to get this file.");
  EXPECT_EQ(m.kind, t_exit);
  EXPECT_EQ(m.line, 125);
  // A failed load must leave the handle null.
  EXPECT_EQ(zvpmDLL, nullptr);
}

}  // namespace

namespace {

// An install folder of links to the built manager and widget libraries,
// with plug-in files of the test's choosing beside them.
class plugin_folder {
 public:
  // The folder must exist before links can be made in it. Links let the loader find the real built
  // libraries under a temporary folder, where a test can add its own plug-ins without touching the
  // install folder.
  plugin_folder()
  {
    std::filesystem::create_directories(dir_.path() / "Resources/plugins");
    for (const char* lib : {"ZVPM.so", "ZVWidgets.so"})
      std::filesystem::create_symlink(std::string(ZV_INSTALL_DIR) + "/Resources/plugins/" + lib, plugin(lib));
  }
  std::filesystem::path plugin(const std::string& name) const { return dir_.path() / "Resources/plugins" / name; }
  std::string str() const { return dir_.str(); }

 private:
  temp_dir dir_;
};

TEST(ZvpLoader, APluginThatCannotLoadIsLoggedByNameAndTheOthersGoOn)
{
  const zvpm_globals_guard guard;
  const captured_log log;
  const plugin_folder install;
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // loader opens it.
  std::ofstream(install.plugin("broken.so")) << "not a library";
  // A real library without the plug-in entry points.
  std::filesystem::copy_file(std::string(ZV_INSTALL_DIR) + "/Resources/plugins/ZVWidgets.so",
                             install.plugin("no_entries.so"));
  ZVPInitializePlugins(install.str().c_str());
  ASSERT_NE(zvpmDLL, nullptr);
  const std::string text = log.text();
  EXPECT_NE(text.find("Plugin error: could not load the plugin broken.so: "), std::string::npos) << text;
  EXPECT_NE(text.find("Plugin error: the plugin no_entries.so lacks one of its five entry points"), std::string::npos)
      << text;
  // The manager runs on: its data references and hooks answer.
  EXPECT_NE(zvpmFindDataRef("sim/flightmodel/controls/flaprqst"), nullptr);
  EXPECT_EQ(ZVPDoDrawingHook(20), 1);
  EXPECT_EQ(zvpmFindPluginBySignature("zarvex.tests.sample"), -1);
  // Runs while the temporary install folder still exists, because locals are destroyed only after
  // this call.
  ZVPShutdownPlugins();
}

}  // namespace

namespace {

TEST(ZvpPlaneDrawState, APluginsRecordIsCopiedOverTheDefaultsForItsOwnSize)
{
  // Fields not set below start at zero, so a zero in the result can come from a default or from
  // this record, while a thrust of 0.3 can only be a default.
  ZVPMPlaneDrawState_t given{};
  given.gear = 1.0f;
  given.flap = 0.5f;
  given.spoiler = 0.9f;
  given.thrust = 0.8f;
  const struct {
    int size;
    // A size of 12 lets gear and flap through but not spoiler or thrust, which keep their defaults
    // of 0 and 0.3. Sizes of 0 and -4 copy nothing. A claimed 4000 gives the same result as the
    // full 44, so an oversized claim adds nothing.
    float gear, flap, spoiler, thrust;
  } cases[] = {{12, 1.0f, 0.5f, 0.0f, 0.3f}, {0, 0.0f, 0.0f, 0.0f, 0.3f}, {-4, 0.0f, 0.0f, 0.0f, 0.3f},
               {44, 1.0f, 0.5f, 0.9f, 0.8f}, {4000, 1.0f, 0.5f, 0.9f, 0.8f}};
  for (const auto& c : cases) {
    given.size = c.size;
    const ZVPMPlaneDrawState_t s = ZVP_plane_draw_state(&given);
    EXPECT_EQ(s.gear, c.gear) << c.size;
    EXPECT_EQ(s.flap, c.flap) << c.size;
    EXPECT_EQ(s.spoiler, c.spoiler) << c.size;
    EXPECT_EQ(s.thrust, c.thrust) << c.size;
  }
  // A null record gives the defaults.
  EXPECT_EQ(ZVP_plane_draw_state(nullptr).thrust, 0.3f);
}

}  // namespace
