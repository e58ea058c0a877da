#pragma once

// The calculator's commands, each a straight sequence of steps on the controls. They hold
// no state: every number is read from a control's text when needed and written back as text.

#include "calc/numeric_text.h"
#include "form/controls.h"
#include "form/message_box.h"
#include "form/window_factor.h"

namespace form {

// The calculation exists in two versions: the CALCULATE button's (also run by the two
// density options) and the File > Calculate menu's.
enum class CalculationVersion { Button, Menu };

// The correction the menu version subtracts for the Air basis, instead of Combo3's.
inline constexpr double kMenuAirCorrection = 0.0011;

void SwitchToMass(Controls& c);    // "mt to m3", Convert > metric tonns to cubic meters
void SwitchToVolume(Controls& c);  // "m3 to mt", Convert > cubic meters to metric tonnes
void ClearFields(Controls& c);     // File > Clear

void RunCalculation(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                    CalculationVersion version);
// The same with the printed tables' α (form/window_factor.h), for the command line and the
// library: the temperature may then be from -40 °C; everything else is the window's.
void RunCalculation(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                    CalculationVersion version, AlphaRule rule);

void VacuumSelected(Controls& c, MessageBox& messages, const calc::NumberFormat& format);
void AirSelected(Controls& c, MessageBox& messages, const calc::NumberFormat& format);

}  // namespace form
