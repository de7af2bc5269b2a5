#include "weather/wxr_display.h"

wxr_display_class wxr_display;

// No cloud or precipitation is shown yet, so nothing follows the region.
void wxr_display_class::wxr_display_math_per_frame() {}
