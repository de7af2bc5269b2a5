#pragma once
// Reports of problems in scenery data. A non-fatal report logs one line and
// alerts the user once per package; a fatal one logs and ends the program.
// Safe from any thread.
#include <cstdarg>
#include <string>

class xmap_class;

// Longest formatted message; longer ones are cut.
inline constexpr int dsf_error_message_max = 4095;

// The form that does the work; line_num -1 for none.
void __DSF_NonFatalError(const char* src_file, int src_line, const char* path, int line_num,
                         const char* fmt, va_list args);
// The scanner's file and its current line.
void __DSF_NonFatalError(const char* src_file, int src_line, const xmap_class& scanner,
                         const char* fmt, ...) __attribute__((format(printf, 4, 5)));
void __DSF_NonFatalError(const char* src_file, int src_line, const std::string& path,
                         const char* fmt, ...) __attribute__((format(printf, 4, 5)));
void __DSF_NonFatalError(const char* src_file, int src_line, const char* path,
                         const char* fmt, ...) __attribute__((format(printf, 4, 5)));

// Ends the program through the fatal alert.
void __DSF_FatalError(const char* src_file, int src_line, const char* path,
                      const char* fmt, ...) __attribute__((format(printf, 4, 5)));

#define DSF_NonFatalError(...) __DSF_NonFatalError(__FILE__, __LINE__, __VA_ARGS__)
#define DSF_FatalError(...) __DSF_FatalError(__FILE__, __LINE__, __VA_ARGS__)

// The package a data file belongs to: the first package in priority order
// whose path and the file's path agree over the shorter length; -1 if none.
int DSF_attribute_path(const std::string& path);
