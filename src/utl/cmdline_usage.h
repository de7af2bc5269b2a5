#pragma once
// The text printed for "--help" and "-h".
extern const char* const cmdline_usage_text;
