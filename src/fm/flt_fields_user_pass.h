#pragma once
// Flight-state fields of the user-aircraft pass: overstress and crash, alerts and callouts, traffic and markers, force feedback and launch lines.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_user_pass {
  // A command silences the engine fire bell; the bell stage clears it once
  // no engine fire remains.
  int fire_bell_silenced = 0;
};
