#pragma once
// Flight-state fields of the systems step, electrical, hydraulics and pressurisation.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_systems {
};
