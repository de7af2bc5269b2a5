#pragma once
// Flight-state fields of the local airflow, the wing elements and their coefficients.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_aero {
};
