#pragma once
// The keyword grammar of the controller file, shared by both of its
// passes: each keyword line with its operands and its byte offsets.
#include <cstddef>
#include <functional>
#include <string>

enum ATCControllerKeyword : int {
  atc_kw_controller = 0,
  atc_kw_controller_end,
  atc_kw_name,
  atc_kw_facility_id,
  atc_kw_icao,
  atc_kw_role,
  atc_kw_freq,
  atc_kw_polygon_begin,
  atc_kw_point,
  atc_kw_polygon_end,
  atc_kw_voice_def,
};

struct ATCControllerLine {
  ATCControllerKeyword keyword = atc_kw_controller;
  std::size_t begin = 0;  // offset of the keyword's first character
  std::size_t end = 0;    // offset just after the keyword and its operands
  std::string text;       // the word or the rest of the line
  int int1 = 0, int2 = 0;
  double dec1 = 0.0, dec2 = 0.0;
};

// Calls line for every keyword of data[from, to); offsets count from data.
// Lines without a leading keyword are skipped.
void ATCScanControllerText(const char* data, std::size_t from, std::size_t to,
                           const std::function<void(const ATCControllerLine&)>& line);

// The role of a role word in any letter case; invalid for other words.
int ATCControllerRoleFromWord(const std::string& word);
