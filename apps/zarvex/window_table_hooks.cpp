/*
 * Gives the shared window code its table of windows, with number, title, size and drawing function
 * in a row. In windows 1 to 21 the function is a lambda without captures that forwards to the
 * object or function owning the window's contents, so the table can be constant while the data is
 * reached at drawing time. Rows 992 to 999 hold nullptr there, so a caller has to test the pointer
 * first. The rows have static storage and stay valid for the whole run.
 */
#include <iterator>

#include "ui/wins_table.h"

#include "atc/aitc.h"
#include "failures/fail.h"
#include "fm/flt.h"
#include "input/joys.h"
#include "net/dout.h"
#include "net/stor.h"
#include "render/reno.h"
#include "sim/qtim.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "ui/wins.h"
#include "views/pmap_wind.h"
#include "weather/wxr_region.h"
#include "windows/acft_wind.h"
#include "windows/airp_wind.h"
#include "windows/book.h"
#include "windows/data_io_wind.h"
#include "windows/envi_wind.h"
#include "windows/inst_wind.h"
#include "windows/plan.h"
#include "windows/warn_wind.h"

namespace {

// Zero stands for a window without a fixed size of its own; windows 4, 15 and 21 use it for both
// width and height.
constexpr float whole = 0.0f;

// The windows 1 to 21 belong to the subsystems that own their data; each
// entry gets its drawing function when that subsystem brings its window.
constexpr window_row kWindows[] = {
    {1, "Select Airport", 631, 753, [] { airp_wind(); }},
    {2, "Data Input & Output", 1024, 768, [] { data_io_wind(); }},
    {3, "Net Connections", 1024, 768, [] { dout.inet_wind(); }},
    {4, "Weather", whole, whole, [] { wxr_region_master_reference.wxr_region_wind(); }},
    {5, "Date & Time", 572, 268, [] { xtim.xtim_wind(); }},
    {6, "Weight & Balance & Fuel", 1024, 768, [] { flt[0].wegt_wind(); }},
    {7, "System Failures", 1024, 768, [] { fail.fail_wind(); }},
    {8, "Aircraft & Situations", 1024, 768, [] { acft_wind(); }},
    {9, "Sound", 620, 438, [] { soun.soun_wind(); }},
    {10, "Rendering Options", 1020, 766, [] { reno.reno_wind(); }},
    {11, "Movie Options", 700, 500, [] { qtim.qtim_wind(); }},
    {12, "Flight Data Recorder", 1024, 768, [] { flt[0].fldr_wind(); }},
    {13, "Joystick & Equipment", 1024, 768, [] { joys.joys_wind(); }},
    {14, "Operations & Warnings", 530, 600, [] { warn_wind(); }},
    {15, "Local Region", whole, whole, [] { pmap_wind(); }},
    {16, "Planet", 1020, 750, [] { plan.plan_wind(); }},
    {17, "Pilot Logbook", 831, 636, [] { book.book_wind(); }},
    {18, "Instructions", 600, 400, [] { inst_wind(); }},
    {19, "Environment Properties", 550, 425, [] { envi_wind(); }},
    {20, "Flight Plan", 550, 550, [] { aitc.aitc_wind(); }},
    {21, "Zarvex Add-On Store", whole, whole, [] { stor.stor_wind(); }},
    {992, "Livery", 900, 760, nullptr},
    {993, "Version and Updates", 600, 300, nullptr},
    {994, "BE ADVISED", 420, 260, nullptr},
    {995, "SAY INTENTIONS", 300, 166, nullptr},
    {996, "SAY INTENTIONS", 750, 146, nullptr},
    {997, "SAY INTENTIONS", 700, 206, nullptr},
    {998, "Open", 561, 474, nullptr},
    {999, "Save", 330, 474, nullptr},
};

}  // namespace

// std::size counts the rows at compile time, 29 here, so adding a row needs no change on this
// line.
const window_table APP_window_table() { return {kWindows, static_cast<int>(std::size(kWindows))}; }
