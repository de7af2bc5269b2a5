#pragma once
// The glass-cockpit link's frames and send schedule, on the avionics-link
// thread under g1000_g430_data_lock.
#include <cstdint>

inline constexpr int g1000_frame_max = 2047;
inline constexpr int g1000_header_bytes = 16;
inline constexpr int g1000_submsg_header_bytes = 8;

// Builds one message frame and sends it to the unit; the socket write's result.
long send_iop(std::uint32_t dest, std::uint16_t id, std::uint8_t msg_class, const unsigned char* payload, int length);
// The fictitious GPS constellation.
void send_sats();
// One 0.025 s step of the send schedule.
void SEND_G1000_VARS();
// The 4-byte payload of a variable-table entry by its encoding kind;
// false for a kind that is not sent.
bool g1000_encode_var(int kind, float value, unsigned char out[4]);
