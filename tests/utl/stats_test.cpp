/*
 * Puts capturing functions in place of three plug-in manager calls, so the accessors that UTL_stat
 * publishes land in registrations() and the announcements in messages(). The counters below are
 * built during static initialisation and published when the fixture calls init_stats; tests then
 * find a registration by path and call its accessors as a plug-in would. Counters and captured
 * lists are shared by the whole suite, so values left by one test are seen by the next.
 */
#include "utl/stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "plugins/zvpm_bridge.h"
#include "sim/xtim.h"

namespace {

struct registration {
  std::string path;
  int type;
  int writable;
  zvpm_get_int_f get_int;
  zvpm_set_int_f set_int;
  zvpm_get_float_f get_float;
  zvpm_set_float_f set_float;
  void* read_ref;
  void* write_ref;
};

// A function-local static is built on first use, so a registration can arrive during static
// initialisation without depending on the order of globals.
std::vector<registration>& registrations()
{
  static std::vector<registration> r;
  return r;
}
std::vector<std::string>& messages()
{
  static std::vector<std::string> m;
  return m;
}

constexpr int editor_plugin = 7;

// Int and float accessors are kept, double ones must be null, and the array and byte ones are
// ignored. The returned address serves just as a non-null handle.
zvpm_dataref capture_register(const char* path, int type, int writable, zvpm_get_int_f gi,
                              zvpm_set_int_f si, zvpm_get_float_f gf, zvpm_set_float_f sf,
                              zvpm_get_double_f gd, zvpm_set_double_f sd, zvpm_get_int_array_f,
                              zvpm_set_int_array_f, zvpm_get_float_array_f, zvpm_set_float_array_f,
                              zvpm_get_bytes_f, zvpm_set_bytes_f, void* read_ref, void* write_ref)
{
  EXPECT_EQ(gd, nullptr);
  EXPECT_EQ(sd, nullptr);
  registrations().push_back({path, type, writable, gi, si, gf, sf, read_ref, write_ref});
  return &registrations();
}

int find_editor(const char* signature)
{
  return std::string(signature) == "zarvexsdk.examples.DataRefEditor" ? editor_plugin : -1;
}

void capture_message(int plugin, long message, void* param)
{
  EXPECT_EQ(plugin, editor_plugin);
  EXPECT_EQ(message, 0x01000000);
  messages().push_back(static_cast<const char*>(param));
}

// Installed during static initialisation, before start-up would load the
// plug-in manager; the counters below are then waiting to be published.
const bool host_installed = [] {
  // Globals in one file are initialised in order of definition, so this has to stand above the
  // counters.
  zvpmRegisterDataAccessor = capture_register;
  zvpmFindPluginBySignature = find_editor;
  zvpmSendMessageToPlugin = capture_message;
  return true;
}();

int s_int_owner = 42;
float s_float_owner = 2.5f;
UTL_stat s_frame_a("test/frame_a", stat_per_frame, 3.0f);
UTL_stat s_frame_b("test/frame_b", stat_per_frame, 4.0f);
UTL_stat s_total("test/total", stat_total, 5.0f);
UTL_stat s_control("cockpit/minimum_agl", stat_control, 0.5f);
UTL_stat s_rate("test/rate", stat_per_second, 100.0f);
// These two report a variable owned elsewhere; the counters above hold their own value.
UTL_stat s_int(&s_int_owner, "test/int_owner", stat_per_frame);
UTL_stat s_float(&s_float_owner, "test/float_owner", stat_total);

// The result points into the vector, so a later registration can invalidate it; look the path up
// again after making a counter.
const registration* find_reg(const std::string& path)
{
  for (const registration& r : registrations())
    if (r.path == path)
      return &r;
  return nullptr;
}

class Stats : public testing::Test {
 protected:
  static void SetUpTestSuite()
  {
    ASSERT_TRUE(host_installed);
    // The static makes init_stats run once even if the suite's set-up is repeated.
    static const bool once = (UTL_stat::init_stats(), true);
    (void)once;
  }
};

TEST_F(Stats, StartUpPublishesWaitingCountersUnderTheirGroupPrefix)
{
  struct expect_case {
    const char* path;
    int type;
    void* target;
  } cases[] = {
      {"sim/private/stats/test/frame_a", zvpm_type_float, &s_frame_a.value},
      {"sim/private/stats/test/frame_b", zvpm_type_float, &s_frame_b.value},
      {"sim/private/controls/cockpit/minimum_agl", zvpm_type_float, &s_control.value},
      {"sim/private/stats/test/int_owner", zvpm_type_int, &s_int_owner},
      {"sim/private/stats/test/float_owner", zvpm_type_float, &s_float_owner},
  };
  for (const expect_case& c : cases) {
    SCOPED_TRACE(c.path);
    const registration* r = find_reg(c.path);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, c.type);
    EXPECT_EQ(r->writable, 1);
    // Both references are the address of the reported variable itself, so a write through the
    // accessor reaches it directly.
    EXPECT_EQ(r->read_ref, c.target);
    EXPECT_EQ(r->write_ref, c.target);
    EXPECT_EQ(r->get_float == nullptr, c.type == zvpm_type_int);
    EXPECT_EQ(r->get_int == nullptr, c.type == zvpm_type_float);
  }
  // Most recently constructed first, each announced to the editor plug-in.
  auto index_of = [](const std::string& path) {
    const auto& r = registrations();
    return std::find_if(r.begin(), r.end(), [&](const registration& x) { return x.path == path; }) - r.begin();
  };
  // float_owner is constructed last and frame_a first, so newest-first order gives float_owner the
  // lower index.
  EXPECT_LT(index_of("sim/private/stats/test/float_owner"), index_of("sim/private/stats/test/frame_a"));
  EXPECT_NE(std::find(messages().begin(), messages().end(), "sim/private/controls/cockpit/minimum_agl"),
            messages().end());
}

TEST_F(Stats, CounterMadeAfterStartUpIsPublishedAtOnce)
{
  const std::size_t before = registrations().size();
  // Static, because its published accessors keep pointing at its value after the test ends.
  static UTL_stat late("test/late", stat_control, 1.0f);
  ASSERT_EQ(registrations().size(), before + 1);
  EXPECT_EQ(registrations().back().path, "sim/private/controls/test/late");
  EXPECT_EQ(messages().back(), "sim/private/controls/test/late");
}

TEST_F(Stats, AccessorsReadAndWriteTheTarget)
{
  const registration* own = find_reg("sim/private/stats/test/frame_a");
  const registration* owner = find_reg("sim/private/stats/test/int_owner");
  ASSERT_NE(own, nullptr);
  ASSERT_NE(owner, nullptr);
  own->set_float(own->write_ref, 9.0f);
  EXPECT_EQ(s_frame_a.value, 9.0f);
  EXPECT_EQ(own->get_float(own->read_ref), 9.0f);
  s_int_owner = 17;
  EXPECT_EQ(owner->get_int(owner->read_ref), 17);
  owner->set_int(owner->write_ref, -3);
  EXPECT_EQ(s_int_owner, -3);
}

TEST_F(Stats, RatesAreDividedByTheSmoothedFramePeriod)
{
  const registration* rate = find_reg("sim/private/stats/test/rate");
  ASSERT_NE(rate, nullptr);
  xtim.smoothed_frame_period = 0.05f;
  s_rate.value = 100.0f;
  // 100 / 0.05 = 2000; the tolerance covers 0.05 having no exact float form.
  EXPECT_NEAR(rate->get_float(rate->read_ref), 2000.0f, 0.01f);

  int count = 7;
  xtim.smoothed_frame_period = 0.3f;
  EXPECT_EQ(GetIntScaled(&count), 23);  // 23.33 truncated
  // -7 / 0.3 is -23.33, and truncation goes towards zero, giving -23 and not -24.
  count = -7;
  EXPECT_EQ(GetIntScaled(&count), -23);
  // Before the first frame the period is zero: no undefined conversion.
  xtim.smoothed_frame_period = 0.0f;
  // 5 / 0 is infinity, which no int can hold, so the result is the largest int; 0 / 0 is not a
  // number and gives 0.
  count = 5;
  EXPECT_EQ(GetIntScaled(&count), std::numeric_limits<int>::max());
  count = 0;
  EXPECT_EQ(GetIntScaled(&count), 0);
}

TEST_F(Stats, ResetZeroesOnlyTheOwnValuesOfTheGroup)
{
  // Set afresh because another test writes to the same counters; s_control still has its
  // constructed 0.5, which no test changes.
  s_frame_a.value = 3.0f;
  s_frame_b.value = 4.0f;
  s_total.value = 5.0f;
  s_int_owner = 42;
  UTL_stat::reset_stats(stat_per_frame);
  EXPECT_EQ(s_frame_a.value, 0.0f);
  EXPECT_EQ(s_frame_b.value, 0.0f);
  EXPECT_EQ(s_total.value, 5.0f);
  EXPECT_EQ(s_int_owner, 42);  // a reported variable is not the counter's to clear
  EXPECT_EQ(s_control.value, 0.5f);
  UTL_stat::reset_stats(stat_per_panel);  // no counters: nothing happens
  UTL_stat::reset_stats(stat_per_terrain_grid);
  EXPECT_EQ(s_total.value, 5.0f);
}

}  // namespace
