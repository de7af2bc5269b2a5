#pragma once
// 1 when file names are case sensitive (always, on this platform); paths
// from files then get their letter case repaired before they are opened.
extern int g_case_sensitive;
