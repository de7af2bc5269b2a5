#pragma once
// The UDP channel: the address table of the network window and the data
// output rates.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/inet_ignored.h"

inline constexpr int inet_connections = 76;
inline constexpr int inet_data_receiver = 64;  // the data output window's receiver
inline constexpr int inet_first_tablet = 70;   // four tablet instrument-panel apps
inline constexpr int inet_tablet_count = 4;
inline constexpr int inet_ip_text_size = 16;   // 15 characters and the ending zero
inline constexpr int inet_port_text_size = 6;  // 5 characters and the ending zero
inline constexpr int inet_chat_text_size = 151;  // 150 characters and the ending zero
inline constexpr int inet_label_text_size = 5;   // four characters and the ending zero
inline constexpr int inet_own_ips = 4;
// Every datagram is a 4-byte label, the sender's index byte, then the payload.
inline constexpr std::size_t inet_label_bytes = 4;
inline constexpr std::size_t inet_head_bytes = inet_label_bytes + 1;
inline constexpr std::size_t inet_max_payload = 65530;
inline constexpr std::size_t inet_buffer_bytes = 65536;
inline constexpr float inet_never_received = -9999.0f;

class inet_class {
 public:
  inet_class();

  // Opens the message channel at start-up: learns this machine's addresses
  // and binds the two sockets. A port already taken is a warning and the run
  // goes on without the network.
  void inet_init();
  // Reads the waiting datagrams, a bounded number per frame, and dispatches
  // each by its label.
  void inet_listen();
  // Sends one message with a 4-byte label to the address of a connection.
  // 0 when nothing was sent, else the socket's result (bytes or -1). Safe
  // to call from worker threads.
  int inet_send(const char* label, const void* payload, std::size_t length, int connection);
  // Closes both sockets; the channel is silent afterwards.
  void inet_close();
  // Dispatches one received datagram from the IPv4 address from_ip: the
  // 4-byte label, the index byte under which the sender knows this
  // machine, then the payload. "STAT" and "ZOOM" are taken only at their
  // exact length and only from an enabled connection of the role they
  // claim. Refusals are logged once per sender and kind of message.
  void inet_receive(const std::string& from_ip, const unsigned char* datagram, std::size_t length);
  // The same with the sender's port, as the reader gets it from the socket:
  // books the message under its connection and dispatches it.
  void inet_receive_from(std::uint32_t from_ip, std::uint16_t from_port, const unsigned char* datagram,
                         std::size_t length);
  // Whether the connection index has an address configured to send to;
  // false for an index outside the table.
  bool is_active(int connection) const;
  // The address and port text an entry sends to: an instructor's "ISET"
  // for the entry while this run lasts, else the saved table's.
  const char* entry_ip(int connection) const;
  const char* entry_port(int connection) const;

  // When set, is shown every message handed to inet_send, enabled
  // connection or not, so the traffic can be watched without a socket.
  using send_tap_f = void (*)(const char* label, const void* payload, std::size_t length, int connection);
  send_tap_f send_tap = nullptr;

  inet_ignored_log ignored;  // the refused datagrams' log lines

  // "sim/network/dataout/is_external_visual" and the nineteen integers
  // after it: while any is set, received snapshots leave the failures alone,
  // and while any but the first is set, the aircraft count too.
  std::array<int, 20> is_external_visual{};
  // Plug-in overrides ("sim/operation/override/..."): nonzero hands that
  // input to a plug-in or the network.
  int override_joystick = 0;
  int override_beta_reverse = 0;  // DATA input drives the beta and reverse levers
  int override_camera = 0;        // the camera's place comes from outside
  int override_elec_solar = 0;    // read by nothing; DATA input raises it
  int override_joystick_pitch = 0;
  int override_joystick_roll = 0;
  int override_joystick_heading = 0;
  int override_gearbrake = 0;
  int override_mixture = 0;
  int override_prop_pitch = 0;
  int override_artstab = 0;
  int override_flightcontrol = 0;
  int override_throttles = 0;
  int override_control_surfaces = 0;
  int override_annunciators = 0;  // the warning annunciators are a plug-in's
  int override_engines = 0;       // a plug-in writes the engines' forces
  int override_forces = 0;        // a plug-in writes the force and moment totals
  // Receivers a plug-in computes itself: NAV 1 and NAV 2 needles, both
  // ADFs, both GPS receivers, the stand-alone DME.
  int override_nav1_needles = 0;
  int override_nav2_needles = 0;
  int override_adf = 0;
  int override_gps = 0;
  int override_dme = 0;
  int override_fuel_flow = 0;     // a plug-in writes the engines' fuel flow
  int override_itt_egt = 0;       // a plug-in writes ITT and EGT
  // Set while the data input supplies battery volts, battery amps or
  // generator amps; the electrical step then leaves those values alone.
  int input_bat_volt = 0, input_bat_amp = 0, input_gen_amp = 0;
  // The user's autopilot: its mode logic, both flight-director bars, one
  // bar each, and the NAV heading (taken from otto.nav_steer_deg_mag).
  int override_autopilot = 0;
  int override_flightdir = 0;
  int override_flightdir_roll = 0;
  int override_flightdir_ptch = 0;
  int override_nav_heading = 0;
  // The last values written to the prop forces and moments
  // ("sim/flightmodel/forces/fnrml_prop" ...), which stand in for the
  // engines while override_engines is set.
  float fnrml_prop = 0.0f, faxil_prop = 0.0f, fside_prop = 0.0f;
  float L_prop = 0.0f, M_prop = 0.0f, N_prop = 0.0f;
  int inet_on = 0;  // the sockets are open; while 0 nothing is sent or read
  std::array<std::uint32_t, inet_own_ips> own_ip{};  // host byte order; 0 = empty entry
  // "_rcv_bind_ip": the local address the receive socket binds; "0.0.0.0"
  // for every interface, "127.0.0.1" to hear this machine only.
  char rcv_bind_ip[inet_ip_text_size] = "0.0.0.0";
  // Who sent the last message under each index, what and when (network time).
  char rcv_ip_str[inet_connections][inet_ip_text_size] = {};
  char rcv_label[inet_connections][inet_label_text_size] = {};
  std::array<float, inet_connections> rcv_time{};
  std::int64_t sent_bytes = 0;
  std::int64_t received_bytes = 0;
  // The reader's budget per frame, so a flood of datagrams lengthens no
  // frame much: the rest wait in the socket for the next frame.
  int max_datagrams_per_frame = 2000;
  float max_read_ms_per_frame = 8.0f;
  std::array<int, inet_connections> in_use{};  // "_snd_use_ip": the entry is enabled
  std::uint32_t own_ip_host = 0;  // this machine's first IPv4 address, host byte order
  float network_data_rate = 20.0f;  // data output messages per second
  float disk_data_rate = 10.0f;     // data output rows per second
  int multiplayer_rate = 20;        // "multiplayer transmissions per second"
  int external_visual_rate = 40;    // "external visual/cockpit transmissions per second"
  int rcv_port = 49000;  // "_rcv_port": the UDP port received on
  int snd_port = 49001;  // "_snd_port": the UDP port sent from
  int flr_port = 49002;  // "_flr_port": the port of the tablet app
  // "_snd_ip_str" and "_snd_pt_str": address and port text per entry.
  char snd_ip_str[inet_connections][inet_ip_text_size] = {};
  char snd_pt_str[inet_connections][inet_port_text_size] = {};
  char chat_text[inet_chat_text_size] = {};
  // Entries set by an instructor console's "ISET": they act for this run
  // only and never reach the preference file, so a console cannot leave a
  // lasting route on this machine.
  struct iset_entry {
    int set = 0;
    int use = 0;
    char ip[inet_ip_text_size] = {};
    char port[inet_port_text_size] = {};
  };
  std::array<iset_entry, inet_connections> iset{};  // the network text message being typed
};

extern inet_class inet;
