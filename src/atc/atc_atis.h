#pragma once
// The ATIS report of an airport and the phrase builders it shares with the
// map and the carrier calls. Numbers meant for a voice are spoken digit by
// digit, each digit after one blank. Every builder appends to text.
#include <string>

class wxr_envelope_class;

void app_phonetic(std::string* text, char c);
void atc_int_to_str(int n, std::string* text, int min_digits);
void app_heading_string(std::string* text, int heading, int step, int mode);
void app_wind_string(std::string* text, int direction, int speed, int variation, int gust);
void app_sky_string(std::string* text, wxr_envelope_class* env, float field_elevation_m);
void app_vis_string(std::string* text, float visibility_sm);
void app_altimeter_string(std::string* text, float inches_hg);
// The runway in use: its index and end (+1 or -1).
void get_active_rway(const wxr_envelope_class& env, int apt, int* runway, int* end);
void app_current_rway_string(wxr_envelope_class* env, std::string* text, int apt);

// Standard temperature of the planet at a height, degrees C.
float atc_standard_temperature(int planet, float height_m);
// The whole report of airport apt with its weather; empty for an airport
// outside the table or without runways.
std::string ATCBuildATIS(int apt, wxr_envelope_class& env);
