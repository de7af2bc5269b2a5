// Numeric entry fields: clamping and rounding as they are drawn, digits
// stepped by the arrows and the keys, typed over and signed.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "ui/btn_number.h"
#include "widget_window_fixture.h"

namespace {

TEST_F(WidgetWindow, DrawingClampsToRangeAndCellsAndRoundsHalfAway)
{
  const struct {
    float value;
    int digits, decimals;
    float lo, hi, shown;
  } cases[] = {
      {150.0f, 3, 0, 0.0f, 100.0f, 100.0f}, {-5.0f, 3, 0, 0.0f, 100.0f, 0.0f},
      {1.25f, 3, 1, -99.0f, 99.0f, 1.3f},   {-1.25f, 3, 1, -99.0f, 99.0f, -1.3f},
      {120.0f, 2, 0, 0.0f, 100.0f, 99.0f},  {500.0f, 3, 1, 0.0f, 1000.0f, 99.9f},
  };
  for (const auto& c : cases) {
    float v = c.value;
    int changed = 1;
    frame([&] { changed = BTN_flt_range(100.0f, 100.0f, &v, c.digits, c.decimals, c.lo, c.hi, "", nullptr); });
    EXPECT_FLOAT_EQ(v, c.shown) << c.value;
    EXPECT_EQ(changed, 0) << c.value;
  }
  int i = 5;
  frame([&] { BTN_int(100.0f, 100.0f, &i, 3, 0, ""); });
  i = -5;
  frame([&] { BTN_int(100.0f, 100.0f, &i, 3, 0, ""); });
  EXPECT_EQ(i, 0);
  i = -5;
  frame([&] { BTN_int(100.0f, 100.0f, &i, 3, 1, ""); });
  EXPECT_EQ(i, -5);
}

TEST_F(WidgetWindow, ArrowsStepTheDigitUnderThePointer)
{
  float v = 0.0f;
  int changed = 0;
  const auto draw = [&] { changed = BTN_flt_range(100.0f, 100.0f, &v, 3, 1, -100.0f, 100.0f, "", nullptr); };
  press(105.0f, 118.0f);  // above cell 0
  frame(draw);
  EXPECT_EQ(changed, 1);
  EXPECT_FLOAT_EQ(v, 10.0f);
  press(125.0f, 85.0f);  // below cell 2
  frame(draw);
  EXPECT_FLOAT_EQ(v, 9.9f);
  EXPECT_EQ(mnw.cursor_kind, 21);
}

TEST_F(WidgetWindow, KeysTypeOverStepAndSignTheFocusedField)
{
  float v = 0.0f, w = 0.0f;
  int changed = 0;
  const auto draw = [&] {
    changed = BTN_flt_range(100.0f, 100.0f, &v, 3, 0, -999.0f, 999.0f, "", nullptr);
    BTN_flt_range(100.0f, 150.0f, &w, 4, 2, 0.0f, 99.0f, "", nullptr);
  };
  press(103.0f, 102.0f);  // in the cells: focus and hot digit 0, value untouched
  frame(draw);
  EXPECT_EQ(changed, 0);
  type("123");
  frame(draw);
  EXPECT_EQ(changed, 1);
  EXPECT_FLOAT_EQ(v, 123.0f);
  key(XK_minus);
  frame(draw);
  EXPECT_FLOAT_EQ(v, -123.0f);
  key(XK_Left);  // from the first cell round to the last
  key(XK_Up);
  frame(draw);
  EXPECT_FLOAT_EQ(v, -122.0f);

  key(XK_Tab);  // on to the second field, keeping the hot digit (cell 2)
  frame(draw);
  key(XK_Right);  // the last cell
  key(XK_Up);
  frame(draw);
  EXPECT_FLOAT_EQ(w, 0.01f);
  key(XK_minus);  // lo is 0: the sign goes, the clamp brings it back
  frame(draw);
  EXPECT_FLOAT_EQ(w, 0.0f);
}

TEST_F(WidgetWindow, LatitudeNearZeroKeepsItsSignInTheMinutes)
{
  float y = 200.0f, lon = 12.5f, lat = -0.5f;
  frame([&] { enter_lat_lon(100.0f, &y, &lon, &lat); });
  EXPECT_FLOAT_EQ(y, 100.0f);
  EXPECT_FLOAT_EQ(lat, -0.5f);
  EXPECT_FLOAT_EQ(lon, 12.5f);
}

}  // namespace
