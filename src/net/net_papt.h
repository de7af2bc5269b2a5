#pragma once
// A peer's notice that it placed its aircraft at an airport.
#include <cstddef>
#include <string>

// Places slot 0 where the 20-byte "PAPT" payload from from_ip says. The
// placement is not announced again: the peer that sent it has told its own
// peers.
void handle_PAPT(const std::string& from_ip, const unsigned char* payload, std::size_t length);
