/*
 * Turns the bytes of an HTTP answer, arriving in pieces of any size, into a status code and a body
 * freed of its framing. feed hands each piece to the step for the current stage, which reports how
 * many bytes it used so that the rest can go to the next step. The head is gathered whole in
 * pending_ before it is parsed; body bytes are passed on as they come. finish must be called when
 * the connection closes, as some bodies have no other end. Done and failed are final: feed then
 * ignores further bytes.
 */
#include "net/http_response.h"

#include <algorithm>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_value(char c)
{
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_name(std::string_view a, std::string_view b)
{
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trimmed(std::string_view s)
{
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A header value for the log, kept short: it came from the server.
std::string quoted(std::string_view value)
{
  constexpr std::size_t shown = 32;
  return "\"" + std::string(value.substr(0, shown)) + (value.size() > shown ? "...\"" : "\"");
}

// Only plain decimal digits, and few enough that the value fits.
bool parse_length(std::string_view s, long long& out)
{
  if (s.empty() || s.size() > http_response_reader::max_length_digits) return false;
  long long v = 0;
  for (char c : s) {
    if (!is_digit(c)) return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

}  // namespace

http_response_reader::http_response_reader(long long max_body) : max_body_(max_body) {}

http_response_reader::stage http_response_reader::feed(std::string_view data, std::string& body)
{
  // Every step takes at least one byte or ends the response, so this ends.
  while (!data.empty() && (stage_ == stage::head || stage_ == stage::body)) {
    const std::size_t used =
        stage_ == stage::head ? take_head(data) : chunked_ ? take_chunked(data, body) : take_plain(data, body);
    data.remove_prefix(used);
  }
  return stage_;
}

http_response_reader::stage http_response_reader::finish()
{
  if (stage_ == stage::head) {
    fail("answer cut short");
  } else if (stage_ == stage::body) {
    // Trailers carry nothing we use, so a close among them loses nothing.
    const bool complete = chunked_ ? chunk_step_ == chunk_step::trailers : length_ < 0;
    // A body with a known length is already done once it is full, so a close here means bytes are
    // missing. Without a length the close is the regular end.
    if (complete)
      stage_ = stage::done;
    else
      fail("answer cut short");
  }
  return stage_;
}

std::size_t http_response_reader::take_head(std::string_view data)
{
  const std::size_t old = pending_.size();
  // One byte past the limit is enough to know the head is too long.
  const std::size_t taken = std::min(data.size(), max_head_bytes + 1 - old);
  pending_.append(data.substr(0, taken));
  // The blank line may be split between pieces, so the search starts 3 bytes back: with 100 bytes
  // held that end in CR LF CR and a lone LF arriving, it starts at 97 and finds the match there.
  const std::size_t end = pending_.find("\r\n\r\n", old < 3 ? 0 : old - 3);
  if (end == std::string::npos || end + 4 > max_head_bytes) {
    if (pending_.size() > max_head_bytes) fail("answer head over " + std::to_string(max_head_bytes) + " bytes");
    return taken;
  }
  // Keeping the last header's CRLF lets every line end the same way.
  const std::string head = pending_.substr(0, end + 2);
  pending_.clear();
  if (read_head(head)) stage_ = !chunked_ && length_ == 0 ? stage::done : stage::body;
  // Counts only this piece's share of the head. With 100 bytes held and end at 98, the head is 102
  // bytes long and 2 came from this piece; feed passes the rest on as body.
  return end + 4 - old;
}

bool http_response_reader::read_head(std::string_view head)
{
  const std::size_t eol = head.find("\r\n");
  if (!read_status_line(head.substr(0, eol))) return false;
  for (std::size_t pos = eol + 2; pos < head.size();) {
    const std::size_t next = head.find("\r\n", pos);
    if (!read_header(head.substr(pos, next - pos))) return false;
    pos = next + 2;
  }
  // Checked after the last header because Transfer-Encoding may follow Content-Length, and a
  // chunked body ignores the length. Its size is checked chunk by chunk instead.
  if (!chunked_ && length_ > max_body_) {
    fail("body over " + std::to_string(max_body_) + " bytes");
    return false;
  }
  return true;
}

// "HTTP/" digit "." digit, a space, three digits, then the end or a space
// and a reason we do not need.
bool http_response_reader::read_status_line(std::string_view line)
{
  const bool ok = line.size() >= 12 && line.substr(0, 5) == "HTTP/" && is_digit(line[5]) && line[6] == '.' &&
                  is_digit(line[7]) && line[8] == ' ' && is_digit(line[9]) && is_digit(line[10]) &&
                  is_digit(line[11]) && (line.size() == 12 || line[12] == ' ');
  if (!ok) {
    fail("answer without an HTTP status line");
    return false;
  }
  status_ = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
  return true;
}

bool http_response_reader::read_header(std::string_view line)
{
  const std::size_t colon = line.find(':');
  const std::string_view name = line.substr(0, colon);
  // The explicit sizes 5 and 3 keep the NUL in the sets; built from the bare literal, the view
  // would stop before it. Refusing blanks in the name also refuses continuation lines, which begin
  // with one.
  const bool bad_name = colon == std::string_view::npos || name.empty() ||
                        name.find_first_of(std::string_view(" \t\r\n\0", 5)) != std::string_view::npos;
  if (bad_name || line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    fail("bad header line " + quoted(line));
    return false;
  }
  const std::string_view value = trimmed(line.substr(colon + 1));
  if (same_name(name, "Content-Length")) {
    long long length = -1;
    if (!parse_length(value, length)) {
      fail("bad Content-Length " + quoted(value));
      return false;
    }
    // A repeated header with the same value is accepted.
    if (length_ >= 0 && length != length_) {
      fail("two different Content-Length headers");
      return false;
    }
    length_ = length;
  } else if (same_name(name, "Transfer-Encoding")) {
    // Any coding but a single "chunked" would need a decoder we do not have.
    if (chunked_ || !same_name(value, "chunked")) {
      fail("unsupported Transfer-Encoding " + quoted(value));
      return false;
    }
    chunked_ = true;
  }
  return true;
}

std::size_t http_response_reader::take_plain(std::string_view data, std::string& body)
{
  std::size_t n = data.size();
  // With a length of 10, 7 bytes stored and 5 arriving, only 3 are taken; the other 2 are not part
  // of the body.
  if (length_ >= 0) n = static_cast<std::size_t>(std::min<long long>(static_cast<long long>(n), length_ - body_size_));
  if (static_cast<long long>(n) > max_body_ - body_size_) {
    fail("body over " + std::to_string(max_body_) + " bytes");
    return data.size();
  }
  body.append(data.substr(0, n));
  body_size_ += static_cast<long long>(n);
  // Without a length, length_ is negative and this cannot match, so such a body ends in finish.
  if (body_size_ == length_) stage_ = stage::done;
  return n;
}

// The steps run size_line, data, data_end and back to size_line, until a chunk of size 0 leads to
// trailers and an empty line there ends the response.
std::size_t http_response_reader::take_chunked(std::string_view data, std::string& body)
{
  std::size_t used = 0;
  std::string line;
  switch (chunk_step_) {
    case chunk_step::size_line: {
      const line_result r = take_line(data, used, max_chunk_line, line);
      if (r == line_result::bad) fail("bad chunk size line");
      if (r == line_result::line) read_chunk_size(line);
      return used;
    }
    case chunk_step::data: {
      // No check against max_body_ is needed here: read_chunk_size refused any chunk that would
      // not fit.
      const std::size_t n =
          static_cast<std::size_t>(std::min<long long>(static_cast<long long>(data.size()), chunk_left_));
      body.append(data.substr(0, n));
      body_size_ += static_cast<long long>(n);
      chunk_left_ -= static_cast<long long>(n);
      if (chunk_left_ == 0) chunk_step_ = chunk_step::data_end;
      return n;
    }
    case chunk_step::data_end: {
      // A limit of two leaves room for the CRLF and nothing else.
      const line_result r = take_line(data, used, 2, line);
      if (r == line_result::bad) fail("chunk not followed by CRLF");
      if (r == line_result::line) chunk_step_ = chunk_step::size_line;
      return used;
    }
    case chunk_step::trailers: {
      // The limit shrinks by what earlier trailers used, so the whole section is bounded, not just
      // each line. The 2 added below is the CRLF that take_line strips.
      const line_result r = take_line(data, used, max_head_bytes - trailer_bytes_, line);
      if (r == line_result::bad) fail("bad trailer section");
      if (r == line_result::line) {
        if (line.empty()) stage_ = stage::done;
        trailer_bytes_ += line.size() + 2;
      }
      return used;
    }
  }
  return data.size();
}

// Gathers bytes up to and including the next LF; a line is complete when it
// ends in CRLF and no longer than limit, CRLF included.
http_response_reader::line_result http_response_reader::take_line(std::string_view data, std::size_t& used,
                                                                  std::size_t limit, std::string& line)
{
  const std::size_t lf = data.find('\n');
  used = lf == std::string_view::npos ? data.size() : lf + 1;
  // Tested before appending, so pending_ cannot grow past the limit however long the server
  // withholds the LF.
  if (pending_.size() + used > limit) return line_result::bad;
  pending_.append(data.substr(0, used));
  if (lf == std::string_view::npos) return line_result::more;
  if (pending_.size() < 2 || pending_[pending_.size() - 2] != '\r') return line_result::bad;
  line = pending_.substr(0, pending_.size() - 2);
  pending_.clear();
  return line_result::line;
}

// Hex digits, then optional extensions after ';' that we do not use.
bool http_response_reader::read_chunk_size(std::string_view line)
{
  std::size_t i = 0;
  long long size = 0;
  for (; i < line.size() && hex_value(line[i]) >= 0; ++i) {
    // Stopping here keeps size from overflowing. A further digit is left at line[i], where it is
    // neither a blank nor ';', so the test below refuses the line. "1a;x" gives 1 * 16 + 10 = 26.
    if (i == max_chunk_digits) break;
    size = size * 16 + hex_value(line[i]);
  }
  const std::size_t digits = i;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (digits == 0 || (i < line.size() && line[i] != ';')) {
    fail("bad chunk size line " + quoted(line));
    return false;
  }
  // Refuses the chunk on its announced size, before any of its data is stored.
  if (size > max_body_ - body_size_) {
    fail("body over " + std::to_string(max_body_) + " bytes");
    return false;
  }
  chunk_left_ = size;
  chunk_step_ = size == 0 ? chunk_step::trailers : chunk_step::data;
  return true;
}

// The first reason is kept; later calls change nothing.
void http_response_reader::fail(std::string why)
{
  if (stage_ == stage::failed) return;
  stage_ = stage::failed;
  error_ = std::move(why);
}
