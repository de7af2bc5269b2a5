#pragma once
// The lines the network debug switch writes to "Log.txt" about what the
// placing messages did.
#include <initializer_list>
#include <string>

struct net_debug_item {
  const char* label;
  double value;
  const char* unit;
};

// Writes text, which brings its own line ends, while the switch is on.
void net_debug(const std::string& text);
// A heading line and one tab-indented line per item: label, value, unit.
void net_debug_block(const std::string& heading, std::initializer_list<net_debug_item> items);
