#pragma once
// The names of the virtual keys: the key-name table in table order, with
// the symbolic name of the plug-in interface and the name users see.
#include <string>
#include <vector>

struct key_name_row {
  int vkey;
  std::string code;  // "ZVPM_VK_F1"
  std::string name;  // "F1"
};

inline constexpr int key_name_rows = 110;

// The 110 named keys, codes 8 to 189, in table order.
const std::vector<key_name_row>& KEY_name_table();
