// The simulator's own data references as plug-ins reach them: every row of
// the record table registered under its name and type, and every write
// landing in the field the simulation reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "plugins/zvdatarefs.h"
#include "plugins/zvdatarefs_access.h"
#include "plugins/zvdatarefs_probe.h"
#include "support/zvpm_manager.h"
#include "systems/otto.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"

namespace {

// The fixture gives each test fresh aircraft slots and a loaded plug-in manager. The tests then
// reach the table in two ways: through the manager, as a plug-in does, or by calling a row's
// getter and setter directly for requests such as a null buffer.
class datarefs_table : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // The rows reach into flt[0] and veh[0], so the slots must exist before a row is read.
    // TearDown goes the other way and drops the manager before clearing them.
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
  // With a null buffer the getter returns the full length, whatever the offset and count.
  return item.type == zvpm_type_int_array ? item.get_int_array(nullptr, nullptr, 0, 0)
                                          : item.get_float_array(nullptr, nullptr, 0, 0);
}

}  // namespace

TEST_F(datarefs_table, every_row_reads_and_writes_its_field_through_the_manager)
{
  int rows = 0;
  // The table ends at the entry with a null name. The probe table runs parallel to it by position,
  // so the names are compared first; once the two are out of step, the later checks would use
  // another row's probe.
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
        // Four bytes go in without a terminator and five are read back, so the fifth must be a
        // zero that the store itself supplied.
        zvpmSetDatab(h, const_cast<char*>("N123"), 0, 4);
        char back[8] = {};
        zvpmGetDatab(h, back, 0, 5);
        EXPECT_STREQ(back, "N123");
      }
      continue;
    }
    if (item->type == zvpm_type_int || item->type == zvpm_type_float) {
      const double read = item->type == zvpm_type_int ? zvpmGetDatai(h) : zvpmGetDataf(h);
      // A probe without a direct reader leaves just the round trip through the manager to check.
      if (probe.read) {
        // The 1.0 absorbs the fraction lost when an int row shows a float field, and the relative
        // part absorbs float rounding on large values.
        EXPECT_NEAR(read, probe.read(0), std::fabs(probe.read(0)) * 1e-6 + 1.0);
      }
      if (!item->writable) continue;
      if (item->type == zvpm_type_int) zvpmSetDatai(h, static_cast<int>(probe.sample));
      else zvpmSetDataf(h, static_cast<float>(probe.sample));
      const double back = item->type == zvpm_type_int ? zvpmGetDatai(h) : zvpmGetDataf(h);
      EXPECT_NEAR(back, probe.sample, 0.5);
      if (probe.read) {
        // Reading back through the same name could succeed on a private copy, so the field itself
        // is compared as well.
        EXPECT_NEAR(probe.read(0), probe.sample, 0.5);
      }
      continue;
    }
    // Arrays: the length, then the last element written and read back.
    const int n = array_length(*item);
    ASSERT_GT(n, 0);
    // The last element is the one that shows a wrong length or step between records.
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
      // The variable is cleared so that a getter that wrote nothing would not pass the sample off
      // as read back.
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
  // The count leaves out the terminating entry.
  EXPECT_EQ(rows, gFunctionItemCount);
}

TEST_F(datarefs_table, heading_dials_wrap_and_refuse_values_that_are_no_heading)
{
  const zvpm_dataref older = zvpmFindDataRef("sim/cockpit/autopilot/heading_mag");
  const zvpm_dataref newer = zvpmFindDataRef("sim/cockpit2/autopilot/heading_dial_deg_mag_pilot");
  ASSERT_TRUE(older && newer);
  // Whole turns are added or removed until the value lies within 0 to 360, both ends included: 720
  // stops at 360, while -360 stops at 0. The order of the cases matters, because the last three
  // are refused and must leave the 5 that 725 stored.
  const struct {
    float written, read;
  } cases[] = {{450.0f, 90.0f}, {-10.0f, 350.0f}, {360.0f, 360.0f}, {720.0f, 360.0f}, {-360.0f, 0.0f},
               {725.0f, 5.0f}, {NAN, 5.0f}, {INFINITY, 5.0f}, {3.0e30f, 5.0f}};
  for (const auto& c : cases) {
    // Writing through one name and reading through the other shows that both share
    // otto.heading_mag.
    zvpmSetDataf(newer, c.written);
    EXPECT_FLOAT_EQ(zvpmGetDataf(older), c.read) << c.written;
    EXPECT_FLOAT_EQ(otto.heading_mag, c.read) << c.written;
  }
}

namespace {

const FunctionItem& row(const char* name)
{
  for (const FunctionItem* item = gFunctionItems; item->name; ++item)
    if (std::strcmp(item->name, name) == 0) return *item;
  // A missing name fails the test, but a reference must still be returned, so the first row stands
  // in.
  ADD_FAILURE() << name << " is not in the table";
  return gFunctionItems[0];
}

}  // namespace

TEST_F(datarefs_table, array_windows_never_return_a_negative_count_or_touch_what_lies_outside)
{
  const FunctionItem& thro = row("sim/flightmodel/engine/ENGN_thro");
  // Engine e holds e / 10, which makes an element read from the wrong place recognisable.
  for (int e = 0; e < 8; ++e) flt[0].engn[e].thro = 0.1f * static_cast<float>(e);
  const struct {
    // A window past the end is trimmed, so offset 6 with count 5 gives 8 - 6 = 2. A negative
    // offset or count gives 0 for the whole request, even where part of the window would overlap
    // the array.
    int offset, count, returned;
  } cases[] = {{0, 20, 8}, {6, 5, 2}, {8, 1, 0}, {12, 1, 0}, {-1, 3, 0}, {2, -4, 0}, {3, 0, 0}};
  for (const auto& c : cases) {
    // The -9 marks places the getter must not touch. The first case asks for 20 values with room
    // for 10, which relies on the array holding just 8.
    float out[10];
    std::fill(std::begin(out), std::end(out), -9.0f);
    EXPECT_EQ(thro.get_float_array(nullptr, out, c.offset, c.count), c.returned) << c.offset << "," << c.count;
    for (int k = 0; k < 10; ++k) {
      EXPECT_FLOAT_EQ(out[k], k < c.returned ? 0.1f * static_cast<float>(c.offset + k) : -9.0f);
    }
  }
  EXPECT_EQ(thro.get_float_array(nullptr, nullptr, -5, -5), 8);

  float in[3] = {0.9f, 0.9f, 0.9f};
  // The write at -1 is dropped entirely, so engine 0 stays at 0. The write at 7 is trimmed to one
  // element, and engine 7 alone takes 0.9.
  thro.set_float_array(nullptr, in, -1, 3);
  thro.set_float_array(nullptr, in, 7, 3);
  EXPECT_FLOAT_EQ(flt[0].engn[0].thro, 0.0f);
  EXPECT_FLOAT_EQ(flt[0].engn[6].thro, 0.6f);
  EXPECT_FLOAT_EQ(flt[0].engn[7].thro, 0.9f);
}

TEST_F(datarefs_table, text_stores_are_zero_filled_and_keep_their_last_byte_zero)
{
  char field[8];
  std::memset(field, 'x', sizeof field);
  // Ten characters go into eight bytes: seven are kept and the last byte stays zero.
  dr_set_bytes(field, "ABCDEFGHIJ", 0, 10);
  EXPECT_EQ(std::string(field, 8), std::string("ABCDEFG\0", 8));
  // A store at an offset also clears the bytes before it, so nothing of the old text survives. The
  // strings are built with an explicit length because they contain zeros.
  dr_set_bytes(field, "QR", 2, 2);
  EXPECT_EQ(std::string(field, 8), std::string("\0\0QR\0\0\0\0", 8));
  char out[8];
  EXPECT_EQ(dr_get_bytes(field, out, 0, 100), 8);
  EXPECT_EQ(dr_get_bytes(field, out, 9, 1), 0);
  EXPECT_EQ(dr_get_bytes(field, nullptr, 0, 0), 8);
}

TEST_F(datarefs_table, width_conversions_truncate_toward_zero)
{
  // Truncation gives -2 for -2.7, where rounding down would give -3.
  float f = -2.7f;
  EXPECT_EQ(dr_get_int(f), -2);
  dr_set_int(f, 3);
  EXPECT_EQ(dr_get_int(f), 3);
  int i = 0;
  dr_set_float(i, 2.9f);
  EXPECT_EQ(i, 2);
  // Values no int can hold, NaN and 3.0e30, become 0 and do not keep the old value, here 2.
  dr_set_float(i, NAN);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(dr_get_int(3.0e30f), 0);
}
