#pragma once
// printf into a std::string of any length, always in the C locale.
#include <cstdarg>
#include <string>

std::string stl_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string stl_vprintf(const char* format, va_list args) __attribute__((format(printf, 1, 0)));
