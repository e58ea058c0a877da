// Which click or menu entry runs which command: every button, option and menu entry of the
// window runs one, each source names something the window has, and running a command does
// what its row says on the controls or asks the window for the rest.
#include "form/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fake_controls.h"
#include "form/window_description.h"

namespace form {
namespace {

TEST(CommandTable, EveryButtonOptionAndMenuEntryRunsOneCommand) {
    std::set<std::string_view> sources;
    for (const CommandRow& row : Form1Commands()) {
        EXPECT_TRUE(sources.insert(row.source).second) << row.source << " twice";
    }
    std::set<std::string_view> clickable;
    for (const ControlRow& row : kForm1Controls) {
        if (row.kind == Kind::CommandButton || row.kind == Kind::OptionButton) {
            clickable.insert(row.name);
        }
    }
    for (const MenuRow& menu : kForm1Menus) {
        for (const MenuItemRow& item : menu.items) clickable.insert(item.name);
    }
    EXPECT_EQ(sources, clickable);
    EXPECT_EQ(CommandOf("Text1"), std::nullopt);
    EXPECT_EQ(CommandOf("Command3"), Command::Calculate);
    EXPECT_EQ(CommandOf("mnuCalculateItem"), Command::CalculateFromMenu);
}

class RecordingHost : public CommandHost {
  public:
    Controls& CommandControls() override { return controls; }
    MessageBox& Messages() override { return messages; }
    const calc::NumberFormat& Format() const override { return format; }
    void Print() override { asked += "print "; }
    void ShowAbout() override { asked += "about "; }
    void Exit() override { asked += "exit "; }
    void CommandDone() override { asked += "done "; }

    testing::FakeControls controls;
    testing::RecordingMessageBox messages;
    calc::NumberFormat format;
    std::string asked;
};

TEST(CommandTable, TheFormsCommandsWorkOnTheControlsAndTheRestAreTheWindows) {
    RecordingHost host;
    RunCommand(Command::SwitchToMass, host);
    EXPECT_EQ(host.controls.Text(Control::Label1), "Tonnes");
    RunCommand(Command::SwitchToVolume, host);
    EXPECT_EQ(host.controls.Text(Control::Label1), "Volume at observed temp.");
    EXPECT_EQ(host.asked, "done done ");

    host.asked.clear();
    for (Command c : {Command::Print, Command::ShowAbout, Command::Exit}) RunCommand(c, host);
    EXPECT_EQ(host.asked, "print about exit ") << "no texts written, nothing to fit";
    EXPECT_TRUE(host.messages.shown.empty());
}

TEST(CommandTable, TheButtonAndTheMenuRunTheirOwnVersionsOfTheCalculation) {
    // On the Air basis the menu's version subtracts 0.0011 from the density, the
    // button's Combo3's 0.001.
    auto densityAir = [](Command c) {
        RecordingHost host;
        host.controls.Set(Control::Text1, "120");
        host.controls.Set(Control::Combo2, "25.0");
        host.controls.Set(Control::Combo1, "0.8500");
        host.controls.basis = DensityBasis::Air;
        RunCommand(c, host);
        EXPECT_TRUE(host.messages.shown.empty());
        return host.controls.Text(Control::Label22);  // the working density
    };
    EXPECT_EQ(densityAir(Command::Calculate), "0.849");
    EXPECT_EQ(densityAir(Command::CalculateFromMenu), "0.8489");
}

}  // namespace
}  // namespace form
