#pragma once
// The fixed-width number writer of the serial text protocols.
#include <string>

// Writes `value` into `*out` (replacing it): the lowest (digits - decimals)
// integer digits zero-padded and unsigned, then "." and `decimals`
// rounded fraction digits when decimals is above 0. A negative decimals
// leaves `*out` alone.
void add_to_str(float value, std::string* out, int digits, int decimals);

// The UTC time of day split into hours, minutes and seconds as the serial
// protocols send it.
struct hms_time {
  int h = 0, m = 0, s = 0;
};
hms_time split_time_of_day(float t);
