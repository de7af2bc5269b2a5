#pragma once
// Reads one HTTP/1.x response from the bytes a server sends, in whatever
// pieces they arrive: the status line, the headers, then the body with any
// chunked framing undone. It touches no socket and no file, so any byte
// sequence can be tried on it alone.
#include <cstddef>
#include <string>
#include <string_view>

class http_response_reader {
 public:
  enum class stage { head, body, done, failed };

  // The longest status line plus headers, and the longest trailer section.
  static constexpr std::size_t max_head_bytes = 64 * 1024;
  // A chunk-size line with its extensions.
  static constexpr std::size_t max_chunk_line = 4 * 1024;
  // 15 hex digits hold any size a long long can count.
  static constexpr std::size_t max_chunk_digits = 15;
  // 18 decimal digits are below the largest long long.
  static constexpr std::size_t max_length_digits = 18;

  // A decoded body longer than max_body fails the response.
  explicit http_response_reader(long long max_body);

  // Takes the next bytes received and appends the body bytes among them,
  // decoded, to body. Bytes after the end of the response are ignored.
  stage feed(std::string_view data, std::string& body);
  // The server closed the connection: a body of unknown length ends here,
  // any other that has not ended yet was cut short.
  stage finish();

  stage current() const { return stage_; }
  // The status code once the status line is read, else 0.
  int status() const { return status_; }
  // The Content-Length the body keeps to, or -1 (none, or chunked).
  long long content_length() const { return chunked_ ? -1 : length_; }
  long long body_size() const { return body_size_; }
  // Why the response failed, for the log.
  const std::string& error() const { return error_; }

 private:
  enum class chunk_step { size_line, data, data_end, trailers };
  enum class line_result { more, line, bad };

  std::size_t take_head(std::string_view data);
  std::size_t take_plain(std::string_view data, std::string& body);
  std::size_t take_chunked(std::string_view data, std::string& body);
  line_result take_line(std::string_view data, std::size_t& used, std::size_t limit, std::string& line);
  bool read_head(std::string_view head);
  bool read_status_line(std::string_view line);
  bool read_header(std::string_view line);
  bool read_chunk_size(std::string_view line);
  void fail(std::string why);

  long long max_body_;
  stage stage_ = stage::head;
  int status_ = 0;
  long long length_ = -1;
  bool chunked_ = false;
  long long body_size_ = 0;
  chunk_step chunk_step_ = chunk_step::size_line;
  long long chunk_left_ = 0;
  std::size_t trailer_bytes_ = 0;
  std::string pending_;  // the unfinished head or framing line
  std::string error_;
};
