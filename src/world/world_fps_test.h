#pragma once
// A frame-rate test ("--fps_test=<number>") runs on fixed rendering
// settings and weather instead of the user's preferences, so that runs on
// different machines measure the same scene.
#include <string>

class wxr_region_class;

// Sets the weather preset of the digit (0 to 6) everywhere in the region;
// digits 7 to 9 keep the weather as it is.
void set_weather_for_fps_test(wxr_region_class& region, int digit);

// The option's number, or -1 after logging an error when it is not a
// whole number from 0 up.
int fps_test_number(const std::string& option);

// The whole set-up for the test number: rendering settings by its last
// digit, weather by its tens digit, no real weather, and the Earth. A
// negative number (a bad option) keeps the default settings and the weather.
void init_world_for_fps_test(int number);
