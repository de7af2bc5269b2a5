#pragma once
// Flight-state fields of the AI pilot and clearance follower.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_ai {
};
