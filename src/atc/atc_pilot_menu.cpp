/*
 * Builds the user's list of radio calls and carries out the one chosen. ATCGetPilotMenu fills in a
 * fixed list for the asked-for menu and then removes the items for which ATCGetMenuCmdInfo gives
 * anything but 0. ATCDoPilotMenuCmd does not rely on that list: it looks up the listening
 * controller again, so a choice is judged by the state at the moment it is made. The work itself
 * lies in the aircraft's and controller's own methods.
 */
#include "atc/atc_pilot_menu.h"

#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_globals.h"
#include "atc/atc_utils.h"
#include "sound/soun.h"
#include "ui/wins.h"

// Indexed directly by the ATCPilotMenuCmd value, so the order must follow the enum: entry 6 is the
// text of atc_menu_field_in_sight.
const char* const menuItem_names[11] = {
    "---===NEVER SEE THIS! ROOT MENU ITEM===---",
    "Readback Transmission",
    "Checkin with controller",
    "Request Clearance",
    "Request Taxi",
    "File Flight Plan",
    "Report field in sight",
    "Cancel IFR",
    "sub menu",
    "menu item a",
    "menu item b",
};

void ATCGetPilotMenu(int parent, std::vector<ATCPilotMenuItem>& items)
{
  items.clear();
  auto add = [&](int cmd, bool sub = false) { items.push_back({cmd, menuItem_names[cmd], sub}); };
  if (parent == atc_menu_root) {
    for (int cmd : {atc_menu_readback, atc_menu_checkin, atc_menu_file_flight_plan, atc_menu_request_clearance,
                    atc_menu_request_taxi, atc_menu_field_in_sight})
      add(cmd);
    add(atc_menu_sub_menu, true);
  } else if (parent == atc_menu_sub_menu) {
    add(atc_menu_item_a);
    add(atc_menu_item_b);
  }
  if (gControllerDb == nullptr || gUsersAircraft == nullptr) {
    items.clear();
    return;
  }
  const std::string icao = ATCUtilsGetNearestAptIcao(*gUsersAircraft);
  ATCController* listener = gControllerDb->FindListeningController(gUsersAircraft);
  // Commands without a test of their own, such as the sub menu and the flight plan, report 0 and
  // so stay in the list.
  std::erase_if(items, [&](const ATCPilotMenuItem& item) {
    return ATCGetMenuCmdInfo(item.command, gUsersAircraft, listener, icao, true) != 0;
  });
}

int ATCGetMenuCmdInfo(int command, ATCAircraft* aircraft, ATCController* listener, std::string, bool check)
{
  // Without check the command counts as available before any pointer is looked at.
  if (!check) return 0;
  ATCController* owner = nullptr;
  switch (command) {
    case atc_menu_readback:
      if (aircraft == nullptr || !aircraft->HasPendingReadback() || gControllerDb == nullptr) return 2;
      // The readback is on offer only when the controller for the frequency it is owed on is the
      // one listening now. The null test on listener keeps two null controllers from passing as a
      // match.
      return gControllerDb->FindNearestControllerForFreq(aircraft->readback_freq, aircraft->GetGeoPos3D()) == listener &&
                     listener != nullptr
                 ? 0
                 : 2;
    case atc_menu_checkin:
    case atc_menu_request_clearance:
    case atc_menu_request_taxi:
    case atc_menu_field_in_sight:
    case atc_menu_cancel_ifr:
      if (listener == nullptr || aircraft == nullptr) return 2;
      if (command == atc_menu_checkin) return listener->CheckinWithATC(aircraft, &owner, true);
      if (command == atc_menu_request_clearance) return listener->RequestIFRClearance(aircraft, &owner, true);
      if (command == atc_menu_request_taxi) return listener->RequestTaxiDep(aircraft, &owner, true);
      if (command == atc_menu_field_in_sight) return listener->RequestVisAppClearance(aircraft, &owner, true);
      return listener->RequestCancelIFR(aircraft, &owner, true);
    default: return 0;
  }
}

bool ATCDoPilotMenuCmd(int command)
{
  if (gControllerDb == nullptr || gUsersAircraft == nullptr) return false;
  ATCController* listener = gControllerDb->FindListeningController(gUsersAircraft);
  // Lets 1 to 7 through; the root, the sub menu and its two items (0 and 8 to 10) are not commands
  // to carry out.
  if (command <= atc_menu_root || command > atc_menu_cancel_ifr) return false;
  // Opening the window needs no controller, so this comes before the test for a listener.
  if (command == atc_menu_file_flight_plan) {
    wins.start_win(atc_flight_plan_window);
    return true;
  }
  // True means the command was recognised, not that a call was made; with nobody listening there
  // is no refusal tone either.
  if (listener == nullptr) return true;
  bool ok = false;
  switch (command) {
    case atc_menu_readback: ok = gUsersAircraft->ReadbackCmd(); break;
    case atc_menu_checkin: ok = gUsersAircraft->CheckinWithATC(); break;
    case atc_menu_request_clearance: ok = gUsersAircraft->RequestIFRClearance(); break;
    case atc_menu_request_taxi: ok = gUsersAircraft->RequestTaxiDep(); break;
    case atc_menu_field_in_sight: ok = gUsersAircraft->RequestVisAppClearance(); break;
    case atc_menu_cancel_ifr: ok = gUsersAircraft->RequestCancelIFR(); break;
    default: break;
  }
  if (!ok) soun.SOUND_set(atc_refused_sound_slot, 1.0f, 1.0f);
  return true;
}
