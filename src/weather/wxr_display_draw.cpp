#include "weather/wxr_display.h"

void wxr_display_class::wxr_display_plot_per_frame(int) {}
