#pragma once

// How the window's keys behave as the Linux window's do: no default button, the density
// basis one stop of the Tab order whose arrows move and select.

#include "win32/win.h"

namespace win32 {

// Subclasses a push button so that it never takes the default button's look, which the
// dialog manager gives the one with the focus: the window has no default button.
void KeepPlain(HWND button);

// The Tab order stops at the selected option only, whoever selected it.
void OptionTabStops(HWND vacuum, HWND air);

// An arrow key on an option moves to the other one and clicks it; false for any other key
// or control.
bool MoveWithinTheOptions(const MSG& msg, HWND vacuum, HWND air);

}  // namespace win32
