#include "form/command_table.h"

#include <vector>

#include "form/commands.h"
#include "form/window_description.h"

namespace form {
std::span<const CommandRow> Form1Commands() {
    static const std::vector<CommandRow> rows = [] {
        std::vector<CommandRow> made;
        for (const ControlRow& row : kForm1Controls) {
            if (row.command) made.push_back({row.name, *row.command});
        }
        for (const MenuRow& menu : kForm1Menus) {
            for (const MenuItemRow& item : menu.items) made.push_back({item.name, item.command});
        }
        return made;
    }();
    return rows;
}

std::optional<Command> CommandOf(std::string_view source) {
    for (const CommandRow& row : Form1Commands()) {
        if (row.source == source) return row.command;
    }
    return std::nullopt;
}

void RunCommand(Command command, CommandHost& host) {
    Controls& c = host.CommandControls();
    switch (command) {
        case Command::SwitchToMass:
            SwitchToMass(c);
            break;
        case Command::SwitchToVolume:
            SwitchToVolume(c);
            break;
        case Command::Calculate:
            CalculateInWindow(c, host.Messages(), host.Format(), CalculationVersion::Button);
            break;
        case Command::CalculateFromMenu:
            CalculateInWindow(c, host.Messages(), host.Format(), CalculationVersion::Menu);
            break;
        case Command::Clear:
            ClearFields(c);
            break;
        case Command::SelectVacuum:
            VacuumSelected(c, host.Messages(), host.Format());
            break;
        case Command::SelectAir:
            AirSelected(c, host.Messages(), host.Format());
            break;
        case Command::Print:
            host.Print();
            return;
        case Command::ShowAbout:
            host.ShowAbout();
            return;
        case Command::Exit:
            host.Exit();
            return;
    }
    host.CommandDone();
}

}  // namespace form
