#pragma once
// The parts of a widget label: "left|right{help". The right text is the one
// after the last bar, the help text the one after the last brace.
#include <string>

void BTN_expand_label(const std::string& label, std::string& left, std::string& right,
                      std::string& help);
