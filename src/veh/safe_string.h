#pragma once
// A text field of the aircraft design: it owns its string.
#include <string>
#include <utility>

class safe_string {
 public:
  safe_string() = default;
  explicit safe_string(std::string text) : text_(std::move(text)) {}

  const std::string& str() const { return text_; }
  std::string& str() { return text_; }

 private:
  std::string text_;
};
