// The simulator's own data references as plug-ins reach them: every row of
// the record table registered under its name and type, and every write
// landing in the field the simulation reads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "plugins/zvdatarefs.h"
#include "plugins/zvdatarefs_probe.h"
#include "support/zvpm_manager.h"
#include "systems/otto.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"

namespace {

class datarefs_table : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh_make_slots();
    manager_ = std::make_unique<zvpm_manager_loaded>();
    ASSERT_TRUE(manager_->loaded());
  }
  void TearDown() override
  {
    manager_.reset();
    flt.clear();
    veh.clear();
  }
  std::unique_ptr<zvpm_manager_loaded> manager_;
};

// The manager refuses a request without a buffer, so the length is asked
// of the row's own getter.
int array_length(const FunctionItem& item)
{
  return item.type == zvpm_type_int_array ? item.get_int_array(nullptr, nullptr, 0, 0)
                                          : item.get_float_array(nullptr, nullptr, 0, 0);
}

}  // namespace

TEST_F(datarefs_table, every_row_reads_and_writes_its_field_through_the_manager)
{
  int rows = 0;
  for (const FunctionItem* item = gFunctionItems; item->name; ++item, ++rows) {
    const zvdatarefs_probe& probe = zvdatarefs_probes[rows];
    SCOPED_TRACE(item->name);
    ASSERT_STREQ(probe.name, item->name);
    const zvpm_dataref h = zvpmFindDataRef(item->name);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(zvpmGetDataRefTypes(h), item->type);
    EXPECT_EQ(zvpmCanWriteDataRef(h), item->writable);
    if (item->type == zvpm_type_data) {
      char text[600] = {};
      const int n = zvpmGetDatab(h, text, 0, sizeof text);
      EXPECT_GT(n, 0);
      if (item->writable) {
        zvpmSetDatab(h, const_cast<char*>("N123"), 0, 4);
        char back[8] = {};
        zvpmGetDatab(h, back, 0, 5);
        EXPECT_STREQ(back, "N123");
      }
      continue;
    }
    if (item->type == zvpm_type_int || item->type == zvpm_type_float) {
      const double read = item->type == zvpm_type_int ? zvpmGetDatai(h) : zvpmGetDataf(h);
      if (probe.read) {
        EXPECT_NEAR(read, probe.read(0), std::fabs(probe.read(0)) * 1e-6 + 1.0);
      }
      if (!item->writable) continue;
      if (item->type == zvpm_type_int) zvpmSetDatai(h, static_cast<int>(probe.sample));
      else zvpmSetDataf(h, static_cast<float>(probe.sample));
      const double back = item->type == zvpm_type_int ? zvpmGetDatai(h) : zvpmGetDataf(h);
      EXPECT_NEAR(back, probe.sample, 0.5);
      if (probe.read) {
        EXPECT_NEAR(probe.read(0), probe.sample, 0.5);
      }
      continue;
    }
    // Arrays: the length, then the last element written and read back.
    const int n = array_length(*item);
    ASSERT_GT(n, 0);
    const int last = n - 1;
    double read = 0.0;
    if (item->type == zvpm_type_int_array) {
      int v = 0;
      EXPECT_EQ(zvpmGetDatavi(h, &v, last, 1), 1);
      read = v;
    } else {
      float v = 0.0f;
      EXPECT_EQ(zvpmGetDatavf(h, &v, last, 1), 1);
      read = v;
    }
    if (probe.read) {
        EXPECT_NEAR(read, probe.read(last), std::fabs(probe.read(last)) * 1e-6 + 1.0);
      }
    if (!item->writable) continue;
    double back = 0.0;
    if (item->type == zvpm_type_int_array) {
      int v = static_cast<int>(probe.sample);
      zvpmSetDatavi(h, &v, last, 1);
      v = 0;
      zvpmGetDatavi(h, &v, last, 1);
      back = v;
    } else {
      float v = static_cast<float>(probe.sample);
      zvpmSetDatavf(h, &v, last, 1);
      v = 0.0f;
      zvpmGetDatavf(h, &v, last, 1);
      back = v;
    }
    EXPECT_NEAR(back, probe.sample, 0.5);
    if (probe.read) {
        EXPECT_NEAR(probe.read(last), probe.sample, 0.5);
      }
  }
  EXPECT_EQ(rows, gFunctionItemCount);
}

TEST_F(datarefs_table, heading_dials_wrap_and_refuse_values_that_are_no_heading)
{
  const zvpm_dataref older = zvpmFindDataRef("sim/cockpit/autopilot/heading_mag");
  const zvpm_dataref newer = zvpmFindDataRef("sim/cockpit2/autopilot/heading_dial_deg_mag_pilot");
  ASSERT_TRUE(older && newer);
  const struct {
    float written, read;
  } cases[] = {{450.0f, 90.0f}, {-10.0f, 350.0f}, {360.0f, 360.0f}, {720.0f, 360.0f}, {-360.0f, 0.0f},
               {725.0f, 5.0f}, {NAN, 5.0f}, {INFINITY, 5.0f}, {3.0e30f, 5.0f}};
  for (const auto& c : cases) {
    zvpmSetDataf(newer, c.written);
    EXPECT_FLOAT_EQ(zvpmGetDataf(older), c.read) << c.written;
    EXPECT_FLOAT_EQ(otto.heading_mag, c.read) << c.written;
  }
}
