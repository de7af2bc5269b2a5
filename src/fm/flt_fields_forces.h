#pragma once
// Flight-state fields of the force build-up: air and gravity, masses, integration, the force report and the stability probe.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_forces {
};
