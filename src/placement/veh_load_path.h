#pragma once
// Aircraft paths handed in from outside the program (network peers,
// plug-ins) may only name files inside the install folder.
#include <cstddef>
#include <string>
#include <string_view>

// Empty when path is a relative path of at most max_chars characters that
// stays inside the install folder; otherwise the reason it is refused.
std::string acf_path_refusal(std::string_view path, std::size_t max_chars);
