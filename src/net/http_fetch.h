#pragma once
// Fetching one file over HTTP per numbered slot, on a thread of its own, so
// the frame only polls. A slot keeps the success of its request: asking
// again for the same host, path and file reports it; a different request
// starts a new transfer in the slot. A failure is reported once and the
// call after it starts the request anew; a host whose name was not found
// fails at once until http_lookup_retry_delay has passed, then is looked up
// again. The local file's folder is made
// when it is missing.
#include <chrono>
#include <string>

// What net_check-style polls return.
inline constexpr int http_fetch_running = 0;
inline constexpr int http_fetch_done = 1;    // the file is written completely
inline constexpr int http_fetch_failed = 2;  // timeout, refused, HTTP error, bad or short body (logged)

// Long enough for the server list or a small file on a slow line, short
// enough that a server sending a byte now and then cannot hold a slot.
inline constexpr std::chrono::seconds http_default_deadline{60};
// Long enough that a missing host costs no thread per frame, short enough
// that a network that comes up is used within a minute.
inline constexpr std::chrono::seconds http_lookup_retry_delay{60};
// The server list is a few kilobytes; this leaves it ample room.
inline constexpr long long http_default_max_bytes = 4LL << 20;

// What one transfer may take: the time from its start to its last byte, and
// the body's size once any chunked framing is undone. Going over either
// fails it.
struct http_fetch_limits {
  std::chrono::milliseconds deadline = http_default_deadline;
  long long max_bytes = http_default_max_bytes;
};

// Starts (first call) or polls the transfer of host + path into
// local_file. host has no scheme and no trailing "/" and may end in
// ":port"; path begins with "/". A request breaking that is a t_crash alert.
// The limits are those of the transfer the call starts.
int http_fetch_check(int slot, const std::string& host, const std::string& path, const std::string& local_file,
                     const http_fetch_limits& limits = {});

// The slot's transfer so far: total_len is the length the server announced,
// -1 when it sent none; 0 before the answer's headers (and for a slot with
// no transfer).
struct http_fetch_progress {
  long long total_len = 0;
  long long received = 0;
};
http_fetch_progress http_fetch_get_progress(int slot);
