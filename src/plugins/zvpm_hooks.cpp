/*
 * Builds the table of host functions that the plug-in manager receives. The table is empty until
 * the fill function has run, so that call must come before the table is handed over. The functions
 * themselves live in the other plug-in call files; only their addresses are gathered here.
 */
#include "plugins/zvpm_hooks.h"

#include "plugins/zvp_command_calls.h"
#include "plugins/zvp_graphics_calls.h"
#include "plugins/zvp_menu_calls.h"
#include "plugins/zvp_navigation.h"
#include "plugins/zvp_query_calls.h"
#include "plugins/zvp_world_calls.h"
#include "plugins/zvpm_plane_calls.h"

// Zeroed at start, so version, size and every slot read as 0 or null until the fill.
zvpm_host_callbacks zvpmHooks = {};

void ZVP_fill_hooks()
{
  // Overloads share a name with the simulator's own forms; the slot's type
  // picks the host-table one.
  void* (*find_symbol)(const char*) = ZVFindSymbol;
  void (*load_plane)(int, const char*, const char*) = ZVLoadPlane;
  // Values are matched to fields by position alone. Swapping two neighbours of the same type, such
  // as the displayed and destination FMS setters, would still compile and send plug-ins to the
  // wrong function, and an entry missing at the end would leave a null slot.
  zvpmHooks = {
      zvpm_hooks_version,
      static_cast<std::int32_t>(sizeof(zvpm_host_callbacks)),
      ZVGetScreenSize,
      ZVGetMouseLocation,
      ZVSetGraphicsState,
      ZVBindTexture2d,
      ZVGenerateTextureIDs,
      ZVGetTexture,
      ZVWorldToLocal,
      ZVLocalToWorld,
      ZVDrawTranslucentDarkBox,
      ZVDrawString,
      ZVDrawNumber,
      ZVGetFontDimensions,
      ZVGetElapsedTime,
      ZVReadCameraPosition,
      ZVDrawPlane,
      load_plane,
      ZVGetPlaneName,
      ZVCountPlanes,
      ZVLoadAirport,
      ZVSimulateKeyPress,
      ZVSpeakString,
      ZVCommandKeyStroke,
      ZVCommandButtonPress,
      ZVGetSystemPath,
      ZVGetPrefsPath,
      ZVGetVersions,
      ZVGetLanguage,
      ZVDebugString,
      ZVCreateMenu,
      ZVAppendMenu,
      ZVSetMenuTitle,
      ZVDestroyMenu,
      ZVReinitFlight,
      ZVShiftScenery,
      ZVGetFirstNavAid,
      ZVGetNextNavAid,
      ZVFindFirstNavAidOfType,
      ZVFindLastNavAidOfType,
      ZVFindNavAid,
      ZVGetNavAidInfo,
      ZVCountFMSEntries,
      ZVGetDisplayedFMSEntry,
      ZVGetDestinationFMSEntry,
      ZVSetDisplayedFMSEntry,
      ZVSetDestinationFMSEntry,
      ZVGetFMSEntryInfo,
      ZVSetFMSEntryInfo,
      ZVSetFMSEntryLatLon,
      ZVClearFMSEntry,
      ZVGetGPSDestinationType,
      ZVGetGPSDestination,
      ZVDisplayModalAlert,
      ZVDisplayInitString,
      ZVFindCreateCommand,
      ZVDoCommandBegin,
      ZVDoCommandContinue,
      ZVDoCommandEnd,
      ZVAllocateProbe,
      ZVProbeY,
      find_symbol,
      ZVMeasureString,
      ZVRemoveMenuItem,
      ZVLoadObject,
      ZVDrawObject,
      ZVUnloadObject,
      ZVLookupObjects,
      ZVLoadDataFile,
      ZVSaveDataFile,
      ZVLoadObjectAsync,
  };
}
