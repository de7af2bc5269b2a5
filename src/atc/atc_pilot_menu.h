#pragma once
// The pilot's radio calls to ATC: the items that make sense now, whether
// one is available, and carrying one out for the user's aircraft.
#include <string>
#include <vector>

class ATCAircraft;
class ATCController;

enum ATCPilotMenuCmd : int {
  atc_menu_root = 0,
  atc_menu_readback = 1,
  atc_menu_checkin = 2,
  atc_menu_request_clearance = 3,
  atc_menu_request_taxi = 4,
  atc_menu_file_flight_plan = 5,
  atc_menu_field_in_sight = 6,
  atc_menu_cancel_ifr = 7,
  atc_menu_sub_menu = 8,
  atc_menu_item_a = 9,
  atc_menu_item_b = 10,
};

extern const char* const menuItem_names[11];

// The window the flight-plan item opens, and the tone of a refused call.
inline constexpr int atc_flight_plan_window = 20;
inline constexpr int atc_refused_sound_slot = 84;

struct ATCPilotMenuItem {
  int command = 0;
  const char* text = nullptr;
  bool has_submenu = false;
};

void ATCGetPilotMenu(int parent, std::vector<ATCPilotMenuItem>& items);
// 0 when the command is available.
int ATCGetMenuCmdInfo(int command, ATCAircraft* aircraft, ATCController* listener, std::string nearest_icao,
                      bool check);
bool ATCDoPilotMenuCmd(int command);
