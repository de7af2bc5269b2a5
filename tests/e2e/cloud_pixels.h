#pragma once
// Telling the default weather's lit clouds from the sky behind them in a
// window of the real simulator.
#include <X11/Xlib.h>

#include <cstddef>
#include <vector>

#include "e2e/program_window.h"

// Lit cloud: bright and nearly grey, unlike the blue of the sky behind it.
inline bool is_cloud(const rgb& p) { return p.r + p.g + p.b > 600 && p.b - p.r < 14; }

// The share of cloud pixels in the sky above the panel, every 8th pixel.
inline float cloud_share(Display* display, Window window)
{
  const std::vector<rgb> sky = pixels(display, window, 0, 40, 1000, 280);
  int cloudy = 0, seen = 0;
  for (std::size_t i = 0; i < sky.size(); i += 8, ++seen) cloudy += is_cloud(sky[i]);
  return seen ? static_cast<float>(cloudy) / static_cast<float>(seen) : 0.0f;
}
