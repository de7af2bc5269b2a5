/*
 * Holds the fixed table of flight tests and reads the live quantity behind each of their channels.
 * Each test is a small array of name and source pairs, which entry() wraps into a catalogue row
 * with a title and a count. The recorder picks a row by test index, walks its channels and passes
 * each source to TEST_read_source, which fetches the value from the flight model, the vehicle or
 * the timer at that moment. Nothing is cached here, so two reads in different frames can differ.
 */
#include "sim/flight_test_catalogue.h"

#include <cstddef>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

// A point_thrust of 10000 is shown as about 2250 lb.
constexpr float newtons_to_pounds = 0.2250009f;
constexpr float rad_to_deg = 57.295776f;
// Used as a multiplier despite its name: 101325 Pa times this gives about 29.92 inches of mercury.
constexpr float pa_to_inhg_offset = 0.00029528743f;
constexpr float std_inhg = 29.92f;
constexpr float m_to_ft = 3.28084f;

// Position in a channel array matters: k is the channel's row in the window and its column in the
// sample ring. Here airspeed is channel 0 and the right brake channel 5, while columns 6 and 7 are
// recorded as test_no_value.
constexpr test_channel take_off[] = {{"airspeed, KCAS", src_CAS},      {"left thrust, lb", src_THR0},
                                     {"right thrust, lb", src_THR1},   {"pressure alt, ft", src_PALT},
                                     {"left brake, ratio", src_BRKL}, {"right brake, ratio", src_BRKR}};
constexpr test_channel climb[] = {{"pressure alt, ft", src_PALT},
                                  {"airspeed, KCAS", src_CAS},
                                  {"vertical speed, fpm", src_VS},
                                  {"roll attitude, deg", src_PHI}};
// Shared by the climb and the approach stall tests, so an edit here changes both.
constexpr test_channel stall[] = {{"pressure alt, ft", src_PALT},    {"airspeed, KCAS", src_CAS},
                                  {"AOA, deg", src_ALPHA},            {"stall warning, 0/1", src_STALL},
                                  {"roll attitude, deg", src_PHI},    {"pitch attitude, deg", src_THETA},
                                  {"pitch input, ratio", src_YP}};
constexpr test_channel stopping[] = {{"airspeed, KCAS", src_CAS},
                                     {"heading, deg true", src_PSI},
                                     {"left brake, ratio", src_BRKL},
                                     {"right brake, ratio", src_BRKR}};
// Channels 0 to 2 belong to engine 0 and channels 3 to 5 to engine 1, in the same order of
// throttle, manifold pressure and thrust.
constexpr test_channel engine_accel[] = {{"left throttle, ratio", src_THRO0},     {"left manifold press, in", src_MP0},
                                         {"left thrust, lb", src_THR0},          {"right throttle, ratio", src_THRO1},
                                         {"right manifold press, in", src_MP1},  {"right thrust, lb", src_THR1}};
constexpr test_channel engine_decel[] = {{"left throttle, ratio", src_THRO0},     {"left manifold press, in", src_MP0},
                                         {"left thrust, lb", src_THR0},          {"right throttle, ratio", src_THRO1},
                                         {"right manifold pressu, in", src_MP1}, {"right thrust, lb", src_THR1}};
constexpr test_channel column[] = {{"pitch input, ratio", src_YP}, {"pitch force, lb", src_FP}};
constexpr test_channel wheel[] = {{"roll input, ratio", src_YR}, {"roll force, lb", src_FR}};
// Both pedals come from the single heading input, the right one with its sign turned: 0.4 on the
// left channel goes with -0.4 on the right.
constexpr test_channel rudder_force[] = {
    {"left pedal input, ratio", src_YH}, {"right pedal input, ratio", src_NEG_YH}, {"pedal force, lb", src_FH}};
constexpr test_channel steering[] = {
    {"left pedal input, ratio", src_YH}, {"right pedal input, ratio", src_NEG_YH}, {"nw-steer, deg", src_NWS}};
// Position and force alternate, so channels 0 and 1 are the left brake and 2 and 3 the right.
constexpr test_channel brake_force[] = {{"left brake, ratio", src_BRKL},
                                        {"left brake force, lb", src_FBL},
                                        {"right brake, ratio", src_BRKR},
                                        {"right brake force, lb", src_FBR}};
// Seven channels, one below the limit that entry() enforces.
constexpr test_channel power_change[] = {{"airspeed, KCAS", src_CAS},         {"pressure alt, ft", src_PALT},
                                         {"pitch attitude, deg", src_THETA},  {"left thrust, lb", src_THR0},
                                         {"right thrust, lb", src_THR1},      {"left throttle, ratio", src_THRO0},
                                         {"right throttle, ratio", src_THRO1}};
// Shared by the take-off and the approach flap tests.
constexpr test_channel flap_change[] = {{"airspeed, KCAS", src_CAS},
                                        {"pressure alt, ft", src_PALT},
                                        {"pitch attitude, deg", src_THETA},
                                        {"flap, ratio", src_FLAP}};
constexpr test_channel gear_change[] = {{"airspeed, KCAS", src_CAS},
                                        {"pressure alt, ft", src_PALT},
                                        {"pitch attitude, deg", src_THETA},
                                        {"gear deploy", src_GEAR}};
// Serves both the retract and the extend test; the direction shows only in how the recorded ratio
// moves.
constexpr test_channel flap_time[] = {{"flap, ratio", src_FLAP}};
constexpr test_channel gear_retract[] = {{"gear deploy, ratio", src_GEAR}};
constexpr test_channel gear_extend[] = {{"gear deploy,ratio", src_GEAR}};
constexpr test_channel static_stability[] = {{"airspeed, KCAS", src_CAS},        {"pitch input, ratio", src_CP},
                                             {"pitch attitude, deg", src_THETA}, {"left thrust, lb", src_THR0},
                                             {"right thrust, lb", src_THR1},     {"pitch input, ratio", src_CP}};
// Shared by the cruise, approach and landing trim tests.
constexpr test_channel trim[] = {{"airspeed, KCAS", src_CAS},         {"pressure alt, ft", src_PALT},
                                 {"pitch input, ratio", src_CP},      {"pitch attitude, deg", src_THETA},
                                 {"left thrust, lb", src_THR0},       {"right thrust, lb", src_THR1}};
constexpr test_channel phugoid[] = {{"airspeed, KCAS", src_CAS},
                                    {"pressure alt, ft", src_PALT},
                                    {"pitch attitude, deg", src_THETA},
                                    {"elevator def, ratio", src_CP}};
// The same four sources, in the same order, open roll_landing and roll_step, which add the aileron
// and rudder channels after them.
constexpr test_channel roll_cruise[] = {{"roll attitude, deg", src_PHI},
                                        {"roll rate, deg/sec", src_P},
                                        {"beta, deg", src_BETA},
                                        {"roll input, ratio", src_YR}};
constexpr test_channel roll_landing[] = {{"roll attitude, deg", src_PHI},         {"roll rate, deg/sec", src_P},
                                         {"beta, deg", src_BETA},                 {"roll input, ratio", src_YR},
                                         {"left aileron def, ratio", src_CR},     {"right aileron def, ratio", src_NEG_CR},
                                         {"rudder def, ratio", src_CH}};
constexpr test_channel roll_step[] = {{"roll atitude, deg", src_PHI},          {"roll rate, deg/sec", src_P},
                                      {"beta, deg", src_BETA},                 {"roll input, ratio", src_YR},
                                      {"left aileron def, ratio", src_CR},     {"right aileron def, ratio", src_NEG_CR},
                                      {"rudder def, ratio", src_CH}};
// Left and right are one roll control value and its negative, not two separately measured
// surfaces.
constexpr test_channel spiral[] = {{"left aileron def, ratio", src_CR}, {"right aileron def, ratio", src_NEG_CR}};
constexpr test_channel rudder_response[] = {
    {"left aileronr def, ratio", src_CR}, {"right aileronr def, ratio", src_NEG_CR}, {"rudder def, ratio", src_CH}};
// Shared by the cruise and the approach Dutch roll tests.
constexpr test_channel dutch_roll[] = {{"roll attitude, deg", src_PHI},
                                       {"roll rate, deg/sec", src_P},
                                       {"beta, deg", src_BETA},
                                       {"rudder def, ratio", src_CH}};
constexpr test_channel sideslip[] = {
    {"roll input, ratio", src_YR}, {"left aileron def, ratio", src_CR}, {"right aileron def, ratio", src_NEG_CR}};
constexpr test_channel delay[] = {{"transport delay", src_DELAY}};

// Taking the array by reference lets N be deduced, so the count cannot drift from the table:
// take_off has six rows and gets count 6. The row keeps a pointer to the array, which must
// therefore have static storage, as the tables above do.
template <std::size_t N>
constexpr test_entry entry(const char* title, const test_channel (&channels)[N])
{
  // grab_test fills arrays of test_channels elements by this count without a further check, so a
  // ninth channel has to fail here, at compile time.
  static_assert(N <= test_channels);
  return {title, channels, static_cast<int>(N)};
}

}  // namespace

// The position in this table is the test index that selected_test holds and the order in which the
// window lists the tests. Keep test_count equal to the number of rows: too many rows do not
// compile, but a missing one leaves a null title that grab_test would assign to a string. The
// titles carry their own "|-", whereas the window adds it to channel names.
const test_entry test_catalogue[test_count] = {
    entry("|-Ground Acceleration Time: Take-Off", take_off),
    entry("|-Normal Climb: All Engines Operating", climb),
    entry("|-Stall Warning: Climb", stall),
    entry("|-Stall Warning: Approach", stall),
    entry("|-Stopping Time: Dry Runway, Landing", stopping),
    entry("|-Engine Acceleration: Approach", engine_accel),
    entry("|-Engine Deceleration: Take-Off", engine_decel),
    entry("|-Column Position vs Force", column),
    entry("|-Wheel Position vs Force", wheel),
    entry("|-Rudder Position vs Force", rudder_force),
    entry("|-Rudder Steering Calibration", steering),
    entry("|-Brake Position vs Force", brake_force),
    entry("|-Power Change Dynamics: Cruise", power_change),
    entry("|-Flap Change Dynamics: Take-Off", flap_change),
    entry("|-Flap Change Dynamics: Approach", flap_change),
    entry("|-Landing Gear Change Dynamics: Take-Off", gear_change),
    entry("|-Flap Operating Time: Retract", flap_time),
    entry("|-Flap Operating Time: Extend", flap_time),
    entry("|-Gear Operating Time: Retract", gear_retract),
    entry("|-Gear Operating Time: Extend", gear_extend),
    entry("|-Longitudinal Static Stability: Approach", static_stability),
    entry("|-Longitudinal Trim: Cruise", trim),
    entry("|-Longitudinal Trim: Approach", trim),
    entry("|-Longitudinal Trim: Landing", trim),
    entry("|-Phugoid Dynamics: Cruise", phugoid),
    entry("|-Roll Response: Cruise", roll_cruise),
    entry("|-Roll Response: Landing", roll_landing),
    entry("|-Roll Step-Response: Approach", roll_step),
    entry("|-Spiral Stability: Cruise", spiral),
    entry("|-Rudder Response: Landing", rudder_response),
    entry("|-Dutch Roll: Cruise", dutch_roll),
    entry("|-Dutch Roll: Approach", dutch_roll),
    entry("|-Steady-State Sideslip: Landing", sideslip),
    entry("|-Transport Delay", delay),
};

// Maps a source to its present value, converted to the unit its channel name gives where the
// model's field needs it. grab_test calls this even when it only describes a test, so it must stay
// cheap and free of side effects.
float TEST_read_source(test_source source)
{
  const flt_class& f = flt[0];
  const auto engine = [&](std::size_t e) -> const flt_engn_class& { return f.engn[e]; };
  switch (source) {
    case src_CAS: return f.calibrated_airspeed;
    // Each inch of mercury that the sea-level pressure lies below 29.92 adds 1000 ft to the
    // elevation. With 100000 Pa, or 29.529 inches, and 1000 m the sum is 391 + 3281, about 3672
    // ft.
    case src_PALT: return (std_inhg - pa_to_inhg_offset * f.barometer_sealevel_pa) * 1000.0f + m_to_ft * f.ele_mtr;
    case src_VS: return f.vh_ind_fpm;
    case src_THR0: return engine(0).point_thrust * newtons_to_pounds;
    case src_THR1: return engine(1).point_thrust * newtons_to_pounds;
    case src_THRO0: return engine(0).thro;
    case src_THRO1: return engine(1).thro;
    case src_MP0: return engine(0).MPR;
    case src_MP1: return engine(1).MPR;
    case src_BRKL: return f.l_brake_add;
    case src_BRKR: return f.r_brake_add;
    case src_ALPHA: return f.alpha;
    // The flag becomes a number so that it can be plotted like the other channels.
    case src_STALL: return f.stallwarning ? 1.0f : 0.0f;
    case src_PHI: return f.phi;
    case src_THETA: return f.theta;
    case src_PSI: return f.psi;
    // A Prad of 0.1 reads as about 5.73 degrees per second; the angles above are returned without
    // scaling.
    case src_P: return f.Prad * rad_to_deg;
    case src_BETA: return f.beta;
    case src_YP: return f.yoke_pitch_ratio;
    case src_YR: return f.yoke_roll_ratio;
    case src_YH: return f.yoke_heading_ratio;
    case src_NEG_YH: return -f.yoke_heading_ratio;
    case src_CP: return f.FC_ptch;
    case src_CR: return f.FC_roll;
    case src_NEG_CR: return -f.FC_roll;
    case src_CH: return f.FC_hdng;
    case src_FP: return f.act_frc_ptch_lb;
    case src_FR: return f.act_frc_roll_lb;
    case src_FH: return f.act_frc_hdng_lb;
    case src_FBL: return f.act_frc_lbrk_lb;
    case src_FBR: return f.act_frc_rbrk_lb;
    case src_FLAP: return f.flap_handle_deploy_ratio;
    // Follows gear 0 alone. Without a vehicle it gives 0, which is recorded as a real value and
    // not as an absent one.
    case src_GEAR: return veh.empty() ? 0.0f : veh[0].acf_gear_deploy[0];
    case src_NWS: {
      // The design names the nose gear; an index it cannot hold reads gear 0.
      const int g = veh.empty() ? 0 : veh[0].acf_gear_steer_EN;
      // The range is tested while the index is still signed; a negative one cast first would
      // become a huge subscript.
      return f.gear[static_cast<std::size_t>(g >= 0 && g < flt_gears ? g : 0)].tire_steer_act;
    }
    // The transport delay is the smoothed frame period times 1000, so 0.02 reads as 20; it takes
    // nothing from the aircraft.
    case src_DELAY: return xtim.smoothed_frame_period * 1000.0f;
  }
  // Reached only by a number that is no enumerator. The switch has no default, so compilers that
  // check enum switches can point out a source added without a case.
  return test_no_value;
}
