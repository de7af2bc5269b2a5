#pragma once
// Flight-state fields of the engines, starters and bleed air.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_engines {
};
