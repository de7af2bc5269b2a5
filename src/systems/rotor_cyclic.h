#pragma once
// What sets a helicopter-style rotor apart from a propeller: ground effect
// and vortex-ring state on its inflow, cyclic pitch around the disc, and a
// disc that flaps against the mast and hands moments to the fuselage.
class flt_class;
class veh_class;
struct flt_engn_class;

// A main rotor or VTOL cyclic rotor whose design gives it any cyclic control.
bool rotor_is_cyclic(const veh_class& v, int p);

// Inflow factor of the ground: h is the disc height over the blade length,
// disc_up whether the disc points mostly up, vk the hub speed in knots.
float rotor_ground_effect(float h, bool disc_up, float vk);

// Share of the induced velocity that buffets around translational lift.
float rotor_turbulence_share(float vk);

// How deep (0 to 1) the rotor sits in its own wake: dv is its wash
// increment, va the axial air speed (negative when descending into the
// disc), vp the in-plane speed.
float rotor_vortex_ring(float dv, float va, float vp);

// Cyclic commands and blade-pitch amplitudes of rotor p for this step
// (degrees, on the engine record); a is the cyclic authority, vk_eas the
// equivalent airspeed in knots.
void rotor_cyclic_angles(const flt_class& f, const veh_class& v, flt_engn_class& e, int p, float a, float vk_eas);

// After the blade elements: the disc flaps under the aerodynamic moments
// mlon, mlat about the hub, lags the fuselage's rotation, meets its stops,
// and passes hinge moments and the hub-position moments hub[3] (L, M, N)
// to the aircraft.
void rotor_flapping(flt_class& f, const veh_class& v, flt_engn_class& e, int p, float a, float mlon, float mlat,
                    const float hub[3]);
