#pragma once
// Flight-state fields of the engine levers, propeller pitch, fuel system, flaps and slats.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_levers {
};
