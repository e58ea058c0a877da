#pragma once

// windows.h for the front end: its MessageBox macro would rename form::MessageBox, and every
// call here names MessageBoxW itself.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on
#undef MessageBox
