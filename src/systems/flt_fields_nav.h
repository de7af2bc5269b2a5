#pragma once
// Flight-state fields of the navigation receivers, GPS and indications.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_nav {
};
