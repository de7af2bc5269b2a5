#pragma once
// The data groups: what each of the 133 rows of the data output is called,
// the words over its columns, which columns may drive the simulator and
// which override flag they raise.
#include <array>

#include "net/dout.h"

class inet_class;

// use_data's presence kind that holds every column.
inline constexpr int dout_kind_always = 106;

struct dout_group_info {
  const char* name;
  const char* separator;  // between the name and the bar
  const char* words;      // column words after the bar, twelve characters a column
  int kind;               // presence kind
  const char* mask;       // 'x': input for that column raises the flag
  int inet_class::*flag;  // the group's override flag in inet, or none
};

extern const std::array<dout_group_info, dout_catalogue_groups> dout_catalogue;
