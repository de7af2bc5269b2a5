#pragma once
#include "prefs/pref_table.h"

// The keys of "Hullwright.prf", in file order.
pref_table HWR_pref_keys();
