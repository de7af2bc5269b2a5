#include "ui/btn_label.h"

void BTN_expand_label(const std::string& label, std::string& left, std::string& right,
                      std::string& help)
{
  const std::size_t bar = label.rfind('|');
  const std::size_t brace = label.rfind('{');
  help = brace == std::string::npos ? std::string() : label.substr(brace + 1);
  if (bar == std::string::npos) {
    left = label.substr(0, brace);
    right.clear();
    return;
  }
  left = label.substr(0, bar);
  // A brace before the bar belongs to the left text, not to the help.
  const std::size_t right_end = brace != std::string::npos && brace > bar ? brace : label.size();
  right = label.substr(bar + 1, right_end - bar - 1);
}
