#include "prefs/pref_class.h"

pref_class pref;

void pref_class::IO_set(int, int) {}

void pref_class::IO_sta(int, int, const char*) {}
