#include "form/command_table.h"

#include <array>

#include "form/commands.h"

namespace form {
namespace {

constexpr std::array kCommands = {
    CommandRow{"Command1", Command::SwitchToMass},
    CommandRow{"frmMttocmItem", Command::SwitchToMass},
    CommandRow{"Command2", Command::SwitchToVolume},
    CommandRow{"frmCmtomtItem", Command::SwitchToVolume},
    CommandRow{"Command3", Command::Calculate},
    CommandRow{"mnuCalculateItem", Command::CalculateFromMenu},
    CommandRow{"mnuClearItem", Command::Clear},
    CommandRow{"mnuPintItem", Command::Print},
    CommandRow{"frmAboutItem", Command::ShowAbout},
    CommandRow{"mnuExitItem", Command::Exit},
    CommandRow{"Option3", Command::SelectVacuum},
    CommandRow{"Option4", Command::SelectAir},
};

}  // namespace

const std::span<const CommandRow> kForm1Commands = kCommands;

std::optional<Command> CommandOf(std::string_view source) {
    for (const CommandRow& row : kCommands) {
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
            RunCalculation(c, host.Messages(), host.Format(), CalculationVersion::Button);
            break;
        case Command::CalculateFromMenu:
            RunCalculation(c, host.Messages(), host.Format(), CalculationVersion::Menu);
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
