// Feeds arbitrary bytes to the HTTP response reader, whole and in pieces
// whose size the first byte picks, and checks what every caller relies
// on: the body never passes the cap, and both feeds agree.
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/http_response.h"

namespace {

constexpr long long body_cap = 64 * 1024;

http_response_reader::stage read_all(std::string_view bytes, std::size_t piece, std::string& body, int& status)
{
  http_response_reader r(body_cap);
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    const auto s = r.feed(bytes.substr(at, piece), body);
    if (s == http_response_reader::stage::failed || s == http_response_reader::stage::done) break;
  }
  status = r.status();
  return r.current() == http_response_reader::stage::body ? r.finish() : r.current();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1) return 0;
  const std::size_t piece = 1 + data[0] % 16;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  std::string whole_body, piece_body;
  int whole_status = 0, piece_status = 0;
  const auto whole = read_all(bytes, bytes.size() + 1, whole_body, whole_status);
  const auto pieces = read_all(bytes, piece, piece_body, piece_status);

  if (whole_body.size() > static_cast<std::size_t>(body_cap) || piece_body.size() > static_cast<std::size_t>(body_cap))
    std::abort();
  // However the bytes arrive, the answer is the same.
  if (whole != pieces || whole_status != piece_status) std::abort();
  if (whole == http_response_reader::stage::done && whole_body != piece_body) std::abort();
  return 0;
}
