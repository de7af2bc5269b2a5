#pragma once
// The rendering settings, each known in the preferences by a fixed name
// and set to a level.
#include <map>
#include <string>

inline constexpr int ren_setting_count = 24;

// Clears the map and fills it with every setting's name and current level.
void REN_get_all_settings(std::map<std::string, int>& out);
// Sets every setting to its level in the map, or to its default level when
// the map lacks its name, then applies each.
void REN_read_prefs(const std::map<std::string, int>& in);
// The current level of a named setting; -1 for a name that is not one.
int REN_setting_level(const std::string& name);
