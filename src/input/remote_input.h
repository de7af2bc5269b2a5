#pragma once
// Keys and joystick buttons pressed from the network ("CHAR" and "BUTT").
// A remote key or button runs commands, so only a machine the user set up
// as an enabled connection may send them.
#include <string>

class inet_class;

// True when ip is the address of a configured, enabled connection.
bool INPUT_remote_sender_allowed(const inet_class& net, const std::string& ip);

// "CHAR" from ip: types the character c (a signed byte) as a press and a
// release; ignored with a log line from any other sender.
void INPUT_remote_char(inet_class& net, const std::string& ip, signed char c);

// "BUTT" from ip: presses joystick button b (a signed byte, negative taken
// as 0) for one frame; ignored with a log line from any other sender.
void INPUT_remote_button(inet_class& net, const std::string& ip, signed char b);
