#pragma once
// Lines about what peers send (bad records, their alerts): a peer can send
// the same thing many times a second, so at most one line a second reaches
// the log, and the next line says how many were held back.
#include <string>

void inet_peer_log(const std::string& line);
