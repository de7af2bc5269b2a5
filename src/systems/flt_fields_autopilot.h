#pragma once
// Flight-state fields of the autopilot modes and servos.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_autopilot {
};
