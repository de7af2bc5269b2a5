#pragma once
// Per-engine fields of the propeller and rotor forces, transmissions and clutches.
// A base of flt_engn_class, so its fields read as the record's own.

struct engn_fields_props {
};
