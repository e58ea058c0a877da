#pragma once

// Which click or menu item runs which command, as the description's rows say it: one row for
// each button, option and menu entry of Form1, read by every front end, and one function that
// runs a command on a window.

#include <optional>
#include <span>
#include <string_view>

#include "calc/numeric_text.h"
#include "form/command.h"
#include "form/controls.h"
#include "form/message_box.h"

namespace form {

struct CommandRow {
    std::string_view source;  // a control's or a menu entry's name in the description
    Command command;
};
// Every button, option and menu entry of Form1 with the command it runs.
std::span<const CommandRow> Form1Commands();

// The command a control or menu entry runs; nullopt for one that runs none.
std::optional<Command> CommandOf(std::string_view source);

// What a command needs of the window it runs in: the form's commands work on its controls;
// printing, the About box and the exit are the front end's own.
class CommandHost {
  public:
    virtual ~CommandHost() = default;
    virtual Controls& CommandControls() = 0;
    virtual MessageBox& Messages() = 0;
    virtual const calc::NumberFormat& Format() const = 0;
    virtual void Print() = 0;
    virtual void ShowAbout() = 0;
    virtual void Exit() = 0;
    // After a command of the form's has written its texts (results fitted to their fields).
    virtual void CommandDone() {}
};

void RunCommand(Command command, CommandHost& host);

}  // namespace form
