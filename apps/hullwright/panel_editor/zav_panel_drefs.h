#pragma once
// The values the editor pretends data references have, so instruments on
// the canvas can be previewed in any state. Keyed by the bare name.

// 0 for a name never set; the name is not added.
float zav_get_dref_from(const char* name);
void zav_set_dref_to(const char* name, float value);
