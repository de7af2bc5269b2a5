// The autopilot's altitude-capture tests, on the side the autopilot uses.
#include <gtest/gtest.h>

#include "panel/altitude_capture.h"
#include "systems/indi.h"
#include "systems/otto.h"

// Source 0 measures the pilot's altitude and source 1 the copilot's. The "use" check compares it
// with the held altitude, the "dial" check with the dialled one.
TEST(AltitudeCapture, WithinTwentyFiveFeetInclusive)
{
  // Exactly 25 ft off still counts: 5025 against 5000 passes, 5025.1 does not. With 5000 held and
  // 7000 dialled, 7010 is near the dial alone. In the last row the pilot's matching 5000 must be
  // ignored.
  const struct {
    int source;
    float pilot, copilot, held, dialled;
    bool of_use, of_dial;
  } cases[] = {
      {0, 5025.0f, 0.0f, 5000.0f, 5000.0f, true, true},   {0, 4975.0f, 0.0f, 5000.0f, 5000.0f, true, true},
      {0, 5025.1f, 0.0f, 5000.0f, 5000.0f, false, false}, {0, 4974.9f, 0.0f, 5000.0f, 5000.0f, false, false},
      {0, 5000.0f, 0.0f, 5000.0f, 7000.0f, true, false},  {0, 7010.0f, 0.0f, 5000.0f, 7000.0f, false, true},
      {1, 0.0f, 5010.0f, 5000.0f, 5000.0f, true, true},   {1, 5000.0f, 0.0f, 5000.0f, 5000.0f, false, false},
  };
  for (const auto& c : cases) {
    otto.autopilot_source = c.source;
    indi.altitude_ft_pilot = c.pilot;
    indi.altitude_ft_copilot = c.copilot;
    otto.altitude_hold_ft = c.held;
    otto.altitude = c.dialled;
    EXPECT_EQ(within_25_ft_of_use(), c.of_use) << c.pilot << " " << c.copilot;
    EXPECT_EQ(within_25_ft_of_dial(), c.of_dial) << c.pilot << " " << c.copilot;
  }
}
