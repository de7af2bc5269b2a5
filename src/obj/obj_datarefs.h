#pragma once
// The values behind the object animation and light data references: eight
// animation values, the wig-wag brightness and forty light arrays that
// turn a light's stored slots into this frame's colour, brightness, size,
// beam and texture cell. All read at the moment of the call, on the main
// thread, from the object being drawn (plg), the time, the sky and the
// aircraft whose objects are being drawn.
class flt_class;
class veh_class;

// The aircraft per-aircraft data references read (g_flt, g_veh) and the
// aircraft whose objects are being drawn (l_flt; null for scenery).
extern flt_class* g_flt;
extern veh_class* g_veh;
extern flt_class* l_flt;

void obj_set_current_airplane(int slot);
void obj_reset_current_airplane();

// Publishes every row through the plug-in manager and returns the number
// it took. The simulator's data reference registration calls it last, at
// plug-in start, so the light file read later finds its data references.
int OBJ_register_datarefs();

// Values a light array callback works on: slots 0 to 8.
inline constexpr int obj_light_array_values = 9;

float obj_anim_beacon_rotation(void*);
float obj_anim_windsock_psi(void*);
float obj_anim_windsock_the(void*);
float obj_anim_windsock_phi(void*);
float obj_anim_crane_psi(void*);
float obj_anim_buoy_height(void*);
float obj_anim_ping_pong_2(void*);
float obj_anim_sin_wave_2(void*);
float obj_wigwag_brightness(void*);

// The light arrays under "sim/graphics/animation/lights/": slots 0 to 8 of
// values from offset, count of them; a null array asks the size (9).
int obj_anim_light_airplane_nav(void*, float* values, int offset, int count);
int obj_anim_light_airplane_nav_dir(void*, float* values, int offset, int count);
int obj_anim_light_airplane_nav_spill(void*, float* values, int offset, int count);
int obj_anim_light_airplane_beacon(void*, float* values, int offset, int count);
int obj_anim_light_airplane_beacon_dir(void*, float* values, int offset, int count);
int obj_anim_light_airplane_beacon_spill(void*, float* values, int offset, int count);
int obj_anim_light_airplane_beacon_rotate(void*, float* values, int offset, int count);
int obj_anim_light_airplane_beacon_rotate_spill(void*, float* values, int offset, int count);
int obj_anim_light_airplane_strobe(void*, float* values, int offset, int count);
int obj_anim_light_airplane_strobe_dir(void*, float* values, int offset, int count);
int obj_anim_light_airplane_strobe_spill(void*, float* values, int offset, int count);
int obj_anim_light_airplane_spot(void*, float* values, int offset, int count);
int obj_anim_light_airplane_spot_flash(void*, float* values, int offset, int count);
int obj_anim_light_airplane_spot_spill(void*, float* values, int offset, int count);
int obj_anim_light_airplane_taxi(void*, float* values, int offset, int count);
int obj_anim_light_airplane_taxi_flash(void*, float* values, int offset, int count);
int obj_anim_light_airplane_taxi_spill(void*, float* values, int offset, int count);
int obj_anim_light_airplane_landing(void*, float* values, int offset, int count);
int obj_anim_light_airplane_landing_flash(void*, float* values, int offset, int count);
int obj_anim_light_airplane_landing_spill(void*, float* values, int offset, int count);
int obj_anim_light_airplane_generic(void*, float* values, int offset, int count);
int obj_anim_light_airplane_generic_flash(void*, float* values, int offset, int count);
int obj_anim_light_airplane_generic_spill(void*, float* values, int offset, int count);
int obj_anim_light_airplane_panel_spill(void*, float* values, int offset, int count);
int obj_anim_light_airplane_inst_spill(void*, float* values, int offset, int count);
int obj_anim_light_normal(void*, float* values, int offset, int count);
int obj_anim_light_carrier_waveoff(void*, float* values, int offset, int count);
int obj_anim_light_beacon(void*, float* values, int offset, int count);
int obj_anim_light_beacon_flash(void*, float* values, int offset, int count);
int obj_anim_light_strobe(void*, float* values, int offset, int count);
int obj_anim_light_wigwag(void*, float* values, int offset, int count);
int obj_anim_light_rabbit(void*, float* values, int offset, int count);
int obj_anim_light_vasi3(void*, float* values, int offset, int count);
int obj_anim_light_vasipapi(void*, float* values, int offset, int count);
int obj_anim_light_fresnel_horizontal(void*, float* values, int offset, int count);
int obj_anim_light_fresnel_vertical(void*, float* values, int offset, int count);
int obj_anim_light_traffic_light(void*, float* values, int offset, int count);
int obj_anim_light_strobe_v7(void*, float* values, int offset, int count);
int obj_anim_light_flasher(void*, float* values, int offset, int count);
int obj_anim_light_pulse(void*, float* values, int offset, int count);

// One light array callback by its data reference name (the part after
// "sim/graphics/animation/lights/"), null for an unknown name.
using obj_light_array_f = int (*)(void*, float* values, int offset, int count);
obj_light_array_f obj_light_callback(const char* name);
