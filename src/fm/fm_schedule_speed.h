#pragma once
// The airspeed the control schedules run on: the user aircraft's indicated
// airspeed, one value for every aircraft.
class flt_class;

// The user aircraft's own step publishes its indicated airspeed (knots);
// other aircraft, which may run on other threads at the same time, read
// the last published value.
void fcon_publish_user_ias(float kt);
float fcon_schedule_ias_kt(const flt_class& f);
