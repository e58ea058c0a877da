#pragma once

// The commands a click or a menu entry of the calculator window runs (the description's
// rows say which runs which; form/command_table.h runs them).

namespace form {

enum class Command {
    SwitchToMass,       // "mt to m3", Convert > metric tonns to cubic meters
    SwitchToVolume,     // "m3 to mt", Convert > cubic meters to metric tonnes
    Calculate,          // CALCULATE: the button's version of the calculation
    CalculateFromMenu,  // File > Calculate: the menu's version
    Clear,              // File > Clear
    Print,              // File > Print
    ShowAbout,          // Help > About
    Exit,               // File > Exit
    SelectVacuum,       // the Vacuum option, when it becomes the selected one
    SelectAir,          // the Air option, when it becomes the selected one
};

}  // namespace form
