#pragma once
// OpenGL enumeration values as their names, for log and error texts.
#include <string>

// The token name of a known value, else the value as "0x%08x".
std::string OGL_get_token_name(unsigned int value);
