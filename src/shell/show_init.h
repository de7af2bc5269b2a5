#pragma once
// The start-up progress text, shown while long loads block the main loop.
#include <optional>
#include <string>

// Shows text on the start-up screen, with a progress bar when a fraction
// (0 to 1) is given, at once.
void MACIBM_show_init(const std::string& text, std::optional<float> fraction = std::nullopt);
