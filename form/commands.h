#pragma once

// The calculator's commands, each a straight sequence of steps on the controls. They hold
// no state: every number is read from a control's text when needed and written back as text.

#include "calc/numeric_text.h"
#include "form/calculation.h"
#include "form/controls.h"
#include "form/message_box.h"
#include "form/window_factor.h"

namespace form {

void SwitchToMass(Controls& c);    // "mt to m3", Convert > metric tonns to cubic meters
void SwitchToVolume(Controls& c);  // "m3 to mt", Convert > cubic meters to metric tonnes
void ClearFields(Controls& c);     // File > Clear

// The calculation on the window's controls: their texts read into a request, the
// calculation's writes made in order, then its message shown.
void CalculateInWindow(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                       CalculationVersion version);
// The same with the printed tables' α (form/window_factor.h), which only the command line and
// the library take: the temperature may then be from -40 °C; everything else is the window's.
void CalculateInWindow(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                       CalculationVersion version, AlphaRule rule);

// What the controls hold for a calculation.
CalcRequest RequestOf(const Controls& c, CalculationVersion version, AlphaRule rule);

void VacuumSelected(Controls& c, MessageBox& messages, const calc::NumberFormat& format);
void AirSelected(Controls& c, MessageBox& messages, const calc::NumberFormat& format);

}  // namespace form
