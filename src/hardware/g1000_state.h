#pragma once
// The glass-cockpit link state: what the main thread rebuilds every frame
// and the avionics-link thread sends, under g1000_g430_data_lock.
#include <cstdint>

inline constexpr int g1000_vars = 100;
inline constexpr int g1000_gia_bytes = 480;
inline constexpr int g1000_working = 498;
inline constexpr int g1000_status_bytes = 8;

// Unit addresses of the link's frames.
inline constexpr std::uint32_t g1000_pfd = 0x100;
inline constexpr std::uint32_t g1000_mfd = 0x200;
inline constexpr std::uint32_t g1000_gia1 = 0x1;
inline constexpr std::uint32_t g1000_gia2 = 0x4;

// One integrated avionics unit as the display units see it, in its wire
// layout: COM block at 0, NAV block at 8, DME block at 28, and so on.
struct gia_data_type {
  unsigned char bytes[g1000_gia_bytes] = {};
};

class g1000_class {
 public:
  // 1 where the equipment of that failure number works.
  std::int32_t working[g1000_working] = {};
  // The variable table: scalar values sent by id at their rates.
  std::int32_t var_count = 0;
  std::int32_t var_active[g1000_vars] = {};
  std::int32_t var_rate[g1000_vars] = {};
  std::int32_t var_id[g1000_vars] = {};
  std::int32_t var_kind[g1000_vars] = {};
  float var_value[g1000_vars] = {};
  gia_data_type gia[2];
  unsigned char status[g1000_status_bytes] = {};
  unsigned char ident[116] = {};
  unsigned char date_time[8] = {};
  unsigned char xpdr_state[16] = {};
  unsigned char xpdr_request[16] = {};
  int autopilot_mode = 0;       // the autopilot mode copied for the send side
  int avionics_available = 0;
  int nav_ident_tone[2] = {};
  int terrain_test_request = 0;
  int gps_approach = 0;         // the GPS approach-guidance flag
  unsigned char gps_phase = 0;
  // What the display units sent: the GPS approach flag and the seconds to
  // the next VNAV event, the HSI source left the GPS, the APR key pressed.
  int gps_app_flag = 0;
  float vnav_secs_to_event = 0.0f;
  int left_gps = 0;
  int approach_key = 0;
  // The generator hum while the engine runs, and one click asked for.
  int generator_audio = 0;
  int generator_click = 0;
  // The power-up self-tests: traffic, terrain and auto test.
  float test_timer[3] = {};
  int test_played[3] = {};
  // Running times until which a lost or changed lateral (roll) or vertical
  // (pitch) mode is annunciated.
  float roll_loss_until = 0.0f, pitch_loss_until = 0.0f;
  float roll_change_until = 0.0f, pitch_change_until = 0.0f;
  // Sent records that the state mapping fills.
  unsigned char afcs[36] = {};
  unsigned char flight_director[12] = {};
  unsigned char traffic[620] = {};
  unsigned char marker600[4] = {};
  unsigned char marker701[4] = {};

  // The roll (pitch) colour of a lateral (vertical) active code; while a
  // lost mode shows, the code is replaced by the one lost.
  int roll_col(int* code);
  int ptch_col(int* code);
};
inline constexpr int g1000_test_traffic = 0, g1000_test_terrain = 1, g1000_test_auto = 2;
extern g1000_class g1000;

// The link's UDP ports; tests move them off the fixed ones.
struct g1000_port_set {
  unsigned short pfd_read = 5001, mfd_read = 5003, pfd_write = 7001, mfd_write = 7003, unit = 6001;
};
extern g1000_port_set g1000_ports;

// Appends one variable-table entry at *count; past the table's end the
// crash alert.
void build_flt(std::int32_t* count, int active, int rate, int id, int kind, float value);
class flt_class;
// The engine, electrical, airframe and fuel entries sent at the slower rate.
void g1000_airframe_vars(const flt_class& f);
// Channel k's sensor-fault multiplier (MP, FF, EGT, ITT, CHT, rpm, oil P,
// oil T): 1 while the sensor works.
float g1000_sensor_multiplier(int k);
// Fills unit n's COM, NAV, DME, glideslope and GPS blocks from radio set n.
void set_gia_per_frame(int n, gia_data_type* record);
// Whether the HSI's source gives vertical guidance, into g1000.gps_approach.
void g1000_gps_approach_flag();
// An ILS frequency, 10 kHz units.
bool g1000_is_ils(int freq);
// Rebuilds the records from the simulator, on the main thread.
void g1000_rebuild_state();
// The GDU version setting as a number: 600, 701 or anything else.
int g1000_gdu_version();
// The configured unit's IPv4 address in host order, 0 when not set or not valid.
std::uint32_t g1000_unit_address();
