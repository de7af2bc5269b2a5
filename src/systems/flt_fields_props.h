#pragma once
// Flight-state fields of the propeller and rotor forces, transmissions and clutches.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_props {
};
