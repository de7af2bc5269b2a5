// Loading an aircraft file into a slot: the log line, the peers' notice,
// the slot count, the report head of the user's aircraft, and the fallback
// to the default aircraft for a file that cannot be read or flown.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "load_fixture.h"
#include "net/net_acfn.h"
#include "placement/reset_flt.h"
#include "sent_messages.h"
#include "shell/shared_constants.h"
#include "veh/aifl_one_class.h"
#include "veh/veh_wing_in_use.h"

namespace {

// The repository's text of an airfoil with a negative drag at 0 degrees.
std::string negative_drag_airfoil(const std::string& rel)
{
  std::string text = repo_file(rel);
  const std::size_t at = text.find("\n   0.0 ");
  EXPECT_NE(at, std::string::npos);
  if (at == std::string::npos) return text;
  text.replace(at + 1, text.find('\n', at + 1) - at - 1, "0.0 0.4 -0.01 -0.1");
  return text;
}

// The Pipit as a third-party aircraft, with every instance of one airfoil
// name replaced.
std::string pipit_naming(const std::string& from, const std::string& to)
{
  std::string text = repo_file(pipit_path);
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::size_t count_of(const std::string& text, const std::string& part)
{
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(LoadVeh, ComputerSlotLogsNotifiesPeersAndRaisesSlotCount)
{
  load_fixture fx;
  sent.clear();
  inet.send_tap = tap;
  inet.in_use.fill(0);
  inet.in_use[45] = 1;
  stg.num_acf = 2;
  veh_class& v = veh[3];
  v.acf_path_rel = acf_path_def;

  EXPECT_EQ(v.load_veh(7, 0), 1);

  EXPECT_NE(fx.streams.log().find("Loading airplane number 3 with " + acf_path_def + ".\n"), std::string::npos);
  EXPECT_EQ(stg.num_acf, 4);
  std::erase_if(sent, [](const sent_message& m) { return m.label != "ACFN"; });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].label, "ACFN");
  EXPECT_EQ(sent[0].connection, 45);
  ASSERT_EQ(sent[0].payload.size(), acfn_bytes);
  EXPECT_EQ(net_acfn_record::from_bytes(sent[0].payload.data()).slot, 3);
  EXPECT_EQ(net_acfn_record::from_bytes(sent[0].payload.data()).path, acf_path_def);
  // A computer-flown slot writes none of the user's report.
  EXPECT_EQ(fx.streams.report().find("Simulating"), std::string::npos);
  EXPECT_TRUE(fx.alerts.alerts().empty());
  EXPECT_EQ(reset_flt.last_any.slot, 3);
  EXPECT_EQ(reset_flt.last_any.start_kind, 7);
}

TEST(LoadVeh, UserSlotReportStartsWithHeadAndLoadIsPlacedByKind)
{
  load_fixture fx;
  veh_class& v = veh[0];
  v.acf_path_rel = acf_path_def;

  EXPECT_EQ(v.load_veh(8, 0), 1);

  const std::string report = fx.streams.report();
  const std::string rule = std::string(100, static_cast<char>(0xA5)) + "\n";
  EXPECT_EQ(report.rfind(rule + "Simulating " + acf_path_def + "\n" + rule + "\n" +
                             "x location positive aft   x force positive right pitch/alpha pos nose up\n",
                         0),
            0u);
  EXPECT_NE(report.find("roll  cyclic prop pitch      positive request nose right\n\n"), std::string::npos);
  EXPECT_EQ(reset_flt.last_any.slot, 0);
  EXPECT_EQ(reset_flt.last_any.start_kind, 8);
  // Half fuel and a payload that fills half of what the maximum mass leaves.
  float fuel = 0.0f;
  for (float m : flt[0].m_fuel) fuel += m;
  EXPECT_NEAR(fuel, 0.5f * v.acf_m_fuel_max_tot, 0.01f * v.acf_m_fuel_max_tot);
  EXPECT_GT(flt[0].m_fixed, 0.0f);
  EXPECT_TRUE(fx.alerts.alerts().empty());
}

TEST(LoadVeh, SkippedRequestChangesNothing)
{
  load_fixture fx;
  stg.num_acf = 2;
  veh_class& v = veh[5];
  v.acf_path_rel = "";
  EXPECT_EQ(v.load_veh(7, 1), 0);
  EXPECT_EQ(fx.streams.log(), "");
  EXPECT_EQ(stg.num_acf, 2);
  EXPECT_TRUE(fx.alerts.alerts().empty());
}

// A file that is missing, that is not an aircraft file, or whose design
// divides by zero: one alert naming the requested path, the default
// aircraft in its place, and with the skip flag the request is not tried
// (nor alerted) again.
TEST(LoadVeh, UnusableFileFallsBackToDefaultOnce)
{
  load_fixture fx;
  std::string piston = repo_file(pipit_path);
  // A critical altitude far above the atmosphere: the boost divides by no air.
  const std::string key = "P acf/_crit_alt_mtr ";
  const std::size_t at = piston.find(key);
  ASSERT_NE(at, std::string::npos);
  piston.replace(at, piston.find('\n', at) - at, key + "1000000000.0");
  const std::string cases[] = {
      "Aircraft/Nowhere/missing.acf",
      fx.add_file("Aircraft/Junk/junk.acf", "this is not an aircraft file\n"),
      fx.add_file("Aircraft/Zero/zero.acf", piston),
  };
  for (const std::string& requested : cases) {
    SCOPED_TRACE(requested);
    veh_class& v = veh[2];
    const std::size_t alerts_before = fx.alerts.alerts().size();
    v.acf_path_rel = requested;

    EXPECT_EQ(v.load_veh(7, 1), 0);
    ASSERT_EQ(fx.alerts.alerts().size(), alerts_before + 1);
    const alert_message& a = fx.alerts.alerts().back();
    EXPECT_EQ(a.kind, t_warn);
    EXPECT_EQ(a.lines[0], "I tried to open the following plane, but could not:");
    EXPECT_EQ(a.lines[1], requested);
    EXPECT_EQ(v.acf_path_rel, acf_path_def);
    EXPECT_EQ(v.acf_num_engn, 4);  // the default airliner's
    EXPECT_EQ(reset_flt.last_any.slot, 2);
    EXPECT_EQ(count_of(fx.streams.log(), "Loading airplane number 2 with " + requested + "."), 1u);

    v.acf_path_rel = requested;
    EXPECT_EQ(v.load_veh(7, 1), 0);
    EXPECT_EQ(fx.alerts.alerts().size(), alerts_before + 1);
    EXPECT_EQ(count_of(fx.streams.log(), "Loading airplane number 2 with " + requested + "."), 1u);
    EXPECT_EQ(v.acf_path_rel, requested);
  }
}

TEST(LoadVeh, MissingDefaultAircraftEndsTheProgram)
{
  load_fixture fx;
  std::filesystem::remove_all(std::filesystem::path(app_path) / "Aircraft");
  veh_class& v = veh[2];
  v.acf_path_rel = acf_path_def;
  EXPECT_THROW(v.load_veh(7, 0), alert_catcher::fatal);
  ASSERT_EQ(fx.alerts.alerts().size(), 2u);
  EXPECT_EQ(fx.alerts.alerts()[1].kind, t_exit);
  EXPECT_EQ(fx.alerts.alerts()[1].lines[0], "I could not find the default plane:");
}

// A third-party aircraft whose airfoil is missing or has a negative drag:
// the airfoil's message as a warning, the fallback's, and the default
// aircraft flying on the install's airfoils only. Nothing of the refused
// airfoil is kept, so the same request is refused the same way again.
TEST(LoadVeh, ThirdPartyAirfoilThatCannotFlyFallsBackToDefault)
{
  load_fixture fx;
  const struct {
    std::string requested;
    const char* alert;
    std::string alert_path;
  } cases[] = {
      {fx.add_file("Aircraft/Missing/missing.acf", pipit_naming("naca4412_re2.afl", "gone.afl")),
       "An airfoil file could not be found! The airfoil paths I checked are listed below!",
       "Aircraft/Missing/airfoils/gone.afl"},
      {fx.add_file("Aircraft/Drag/drag.acf", repo_file(pipit_path)),
       "I have found a NEGATIVE DRAG for this aifoil:",
       fx.add_file("Aircraft/Drag/airfoils/naca4412_re2.afl", negative_drag_airfoil("Airfoils/naca4412_re2.afl"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requested);
    for (int attempt = 0; attempt < 2; ++attempt) {
      const std::size_t alerts_before = fx.alerts.alerts().size();
      veh_class& v = veh[2];
      v.acf_path_rel = c.requested;

      EXPECT_EQ(v.load_veh(7, 0), 0);

      // One report of the airfoil (not one per wing naming it), then the
      // fallback's.
      ASSERT_EQ(fx.alerts.alerts().size(), alerts_before + 2);
      const alert_message& foil = fx.alerts.alerts()[alerts_before];
      EXPECT_EQ(foil.lines[0], c.alert);
      EXPECT_EQ(foil.lines[1], c.alert_path);
      EXPECT_EQ(foil.kind, t_warn);
      const alert_message& fallback = fx.alerts.alerts().back();
      EXPECT_EQ(fallback.lines[0], "I tried to open the following plane, but could not:");
      EXPECT_EQ(fallback.lines[1], c.requested);
      EXPECT_EQ(fallback.kind, t_warn);

      EXPECT_EQ(v.acf_path_rel, acf_path_def);
      EXPECT_EQ(v.acf_num_engn, 4);  // the default airliner's
      EXPECT_EQ(v.design_refused, 0);
      for (int w = 0; w < static_cast<int>(v.wing.size()); ++w) {
        if (!veh_wing_in_use(v, w)) continue;
        const veh_wing_class& g = v.wing[static_cast<std::size_t>(w)];
        for (const aifl_one_class* a : {g.afl_R0, g.afl_R1, g.afl_T0, g.afl_T1}) {
          ASSERT_NE(a, nullptr) << w;
          EXPECT_EQ(std::string(a->path).rfind("Airfoils/", 0), 0u) << a->path;
        }
      }
    }
  }
}

// The default aircraft cannot give way to itself, and the install's own
// airfoils serve every aircraft: either one missing or broken ends the
// program.
TEST(LoadVeh, DefaultAircraftOrInstallAirfoilThatCannotFlyEndsTheProgram)
{
  const std::string shared = "Airfoils/naca4412_re2.afl";
  const struct {
    const char* what;
    std::string requested;
    const char* alert;
  } cases[] = {
      {"default aircraft, airfoil missing", acf_path_def,
       "An airfoil file could not be found! The airfoil paths I checked are listed below!"},
      {"third-party aircraft, install airfoil with negative drag", "Aircraft/Third/pipit.acf",
       "I have found a NEGATIVE DRAG for this aifoil:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    load_fixture fx;
    // Both faults in each case: the default airliner names only the missing
    // file, the third-party copy only the broken one. The fixture's
    // airfoils are links into the repository, so they are unlinked first.
    std::filesystem::remove(std::filesystem::path(app_path) / "Airfoils/naca0009_re20.afl");
    std::filesystem::remove(std::filesystem::path(app_path) / shared);
    fx.add_file(shared, negative_drag_airfoil(shared));
    fx.add_file("Aircraft/Third/pipit.acf", repo_file(pipit_path));
    veh_class& v = veh[2];
    v.acf_path_rel = c.requested;

    EXPECT_THROW(v.load_veh(7, 0), alert_catcher::fatal);
    ASSERT_EQ(fx.alerts.alerts().size(), 1u);
    EXPECT_EQ(fx.alerts.alerts()[0].lines[0], c.alert);
    EXPECT_EQ(fx.alerts.alerts()[0].kind, t_exit);
  }
}

}  // namespace
