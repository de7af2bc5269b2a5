#pragma once
// Per-engine fields of the engine models, starters and bleed air.
// A base of flt_engn_class, so its fields read as the record's own.

struct engn_fields_engines {
};
