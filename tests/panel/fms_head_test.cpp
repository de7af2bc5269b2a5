// The flight-management head driven by its commands: typing identifiers
// and altitudes into the shown entry, kind keys, clear, direct and the
// plan file requests.
#include <gtest/gtest.h>

#include <cstring>

#include "fm/flt.h"
#include "panel/fms_entry_ops.h"
#include "panel/radio_heads.h"
#include "sim/fms_plan.h"

namespace {

// Command indices as update_FMS takes them. The digits run from 794 to 803 and the letters from
// 804 to 829, so key_of can count up from the first of each.
constexpr int ls_1l = 773, ls_2l = 774, init = 783, clear = 786, direct = 787, sign = 788;
constexpr int type_apt = 789, type_fix = 792, type_latlon = 793;
constexpr int key_0 = 794, key_A = 804, back = 830, load = 832, save = 833;

// Takes digits and capital letters only. 'K' gives 804 + 10 = 814.
int key_of(char c) { return c >= '0' && c <= '9' ? key_0 + (c - '0') : key_A + (c - 'A'); }

class FmsHead : public ::testing::Test {
 protected:
  void SetUp() override
  {
    flt.assign(1, flt_class{});
    // The plans are globals, so each test begins with the head's own init command, sent once the
    // aircraft entry exists, and TearDown resets every plan.
    update_FMS(0, init);
  }
  void TearDown() override
  {
    flt.clear();
    for (xfms_class& p : xfms) p.reset_plan();
  }
  static void type(const char* text)
  {
    for (const char* c = text; *c != '\0'; ++c) update_FMS(0, key_of(*c));
  }
  static const xfms_class& plan() { return xfms[0]; }
};

TEST_F(FmsHead, TypingTheIdentifierStopsOnItsLastPlace)
{
  update_FMS(0, ls_2l);
  type("KSEA");
  EXPECT_STREQ(plan().fms_id[1], "KSEA");
  type("X");
  EXPECT_STREQ(plan().fms_id[1], "KSEX") << "a fifth letter replaces the fourth";
  // The cursor rests on the fourth place, so two steps back put it on the second and Q replaces
  // the S.
  update_FMS(0, back);
  update_FMS(0, back);
  type("Q");
  EXPECT_STREQ(plan().fms_id[1], "KQEX") << "back moves without erasing";
  EXPECT_EQ(plan().fms_found_type[0], fms_kind_lat_lon) << "entry 1's lookup writes the present position";

  update_FMS(0, clear);
  update_FMS(0, ls_2l);
  type("AB");
  EXPECT_STREQ(plan().fms_id[1], "") << "a cleared entry takes no typing";
  update_FMS(0, type_fix);
  // E fills the fifth place and F then replaces it, as the cursor stops there just as it does on
  // the fourth place of an airport.
  type("ABCDEF");
  EXPECT_STREQ(plan().fms_id[1], "ABCDF") << "fixes take five characters";
}

TEST_F(FmsHead, AltitudeDigitsReplaceOneByOneAndWrap)
{
  // 5500 is edited as the five digits 05500. Typing 1 over the leading zero makes 15500, and the
  // next four digits complete 12345.
  xfms[0].fms_alt[1] = 5500.0f;
  update_FMS(0, ls_1l);
  type("1");
  EXPECT_EQ(plan().fms_alt[1], 15500.0f);
  type("2345");
  EXPECT_EQ(plan().fms_alt[1], 12345.0f);
  type("9");
  EXPECT_EQ(plan().fms_alt[1], 92345.0f) << "the cursor wrapped to the first digit";
  type("A");
  EXPECT_EQ(plan().fms_alt[1], 92345.0f) << "letters type no altitude";
  xfms[0].fms_alt[1] = -40.0f;
  update_FMS(0, ls_1l);
  type("1");
  EXPECT_EQ(plan().fms_alt[1], 10000.0f) << "a negative altitude counts as 0";
}

TEST_F(FmsHead, LatLonEntrySkipsTheFixedCharactersAndSignFlips)
{
  update_FMS(0, type_latlon);
  EXPECT_STREQ(plan().fms_id[1], "+00.000 +000.000") << "normalised by the lookup";
  EXPECT_EQ(plan().fms_found_type[1], fms_kind_lat_lon);
  update_FMS(0, ls_2l);
  update_FMS(0, sign);
  // The sign key turns + into -, then the digits fill the places around the point: 1 and 2 before
  // it, 3 and 4 behind it.
  type("1234");
  EXPECT_STREQ(plan().fms_id[1], "-12.340 +000.000");
  EXPECT_NEAR(plan().fms_lat[1], -12.34f, 1e-4f);
}

TEST_F(FmsHead, DirectMakesTheShownEntryTheDestinationAndFileKeysRequest)
{
  xfms[0].disp_entry = 3;
  update_FMS(0, type_apt);
  update_FMS(0, direct);
  EXPECT_EQ(plan().dest_entry, 3);
  EXPECT_EQ(plan().fms_found_type[2], fms_kind_lat_lon) << "the entry before is the present position";
  // Entry 0 has no entry before it, so here the present position is expected in entry 0 itself.
  xfms[0].disp_entry = 0;
  update_FMS(0, direct);
  EXPECT_EQ(plan().dest_entry, 0);
  EXPECT_EQ(plan().fms_found_type[0], fms_kind_lat_lon);

  update_FMS(0, load);
  update_FMS(0, save);
  // The keys only raise request flags in this unit's plan; the other unit's plan must stay
  // untouched.
  EXPECT_EQ(plan().load_plan_request, 1);
  EXPECT_EQ(plan().save_plan_request, 1);
  EXPECT_EQ(xfms[1].load_plan_request, 0);
}

}  // namespace
