#pragma once
// Flight-state fields of tire, part and float contact, nose-wheel steering, joystick input and trim.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_ground {
};
