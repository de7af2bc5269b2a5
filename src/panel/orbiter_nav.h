#pragma once
// What the orbiter's horizontal situation display publishes for the other
// orbiter displays.

// The distance still to fly to the landing site along the approach,
// nautical miles; 0 until the display has first been drawn.
extern float dis_nm;
