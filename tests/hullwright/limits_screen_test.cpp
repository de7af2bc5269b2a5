// The Instrument Limits window: a kind's override fields appear with its
// box, round and digital overrides stay apart, and a value out of range in
// the design is left as loaded.
#include "param_screen_fixture.h"

namespace {

class LimitsScreen : public ParamScreen {};

TEST_F(LimitsScreen, CheckingAKindShowsItsRoundFieldsInTheSameFrame)
{
  open(601, 0, "Instrument Limits");
  design().acf_cus_rnd_use[1] = 0;
  design().acf_cus_rnd_hi_val[1] = 0.85f;
  click(54.0f + 5.0f, 670.0f - 45.0f + 3.0f);  // "-MACH"
  EXPECT_EQ(design().acf_cus_rnd_use[1], 1);
  frame();
  shot("limits_round");
  // The highest value sits 40 left of its nominal place, its 4 digits lit.
  EXPECT_GT(bright(54 + 160 - 40, 622, 40, 12), 10);
  EXPECT_EQ(design().acf_cus_dig_use[1], 0);
}

TEST_F(LimitsScreen, TheSecondDigitalTabEditsTheLaterKindsDigits)
{
  open(601, 3);
  design().acf_cus_dig_use[30] = 1;  // "-OAT" stands first on the tab
  design().acf_cus_dig_dig[30] = 9;
  frame();
  EXPECT_EQ(design().acf_cus_dig_dig[30], 9);  // shown clamped, stored as loaded
  click(54.0f + 345.0f + 5.0f, 670.0f + 18.0f);
  EXPECT_EQ(design().acf_cus_dig_dec[30], 1);
}

}  // namespace
