#pragma once
// Menu ids that arrive from another machine ("MENU"): the payload is the id
// as decimal text, and it runs exactly what choosing that menu item would.
#include <cstddef>
#include <optional>

// The id when the whole payload is a decimal integer in int range (an
// optional leading "-", then digits; trailing NUL bytes allowed, as a peer
// may send a C string); nothing otherwise.
std::optional<int> menu_id_from_text(const char* text, std::size_t length);

// Runs the id through APP_handlemenu. A payload that is not an id is
// ignored; the first one is logged.
void APP_handlemenu_from_net(const char* text, std::size_t length);
