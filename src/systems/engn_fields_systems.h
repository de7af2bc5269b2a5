#pragma once
// Per-engine fields of the systems step of each engine.
// A base of flt_engn_class, so its fields read as the record's own.

struct engn_fields_systems {
};
