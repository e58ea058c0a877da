#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/message_box.h"

namespace form {

// The calculation's seven messages, numbered as the operators' manual numbers them.
enum class Message {
    EnterQuantity = 1,         // Text1 empty
    EnterTemperature = 2,      // Combo2 empty
    EnterTemperatureMass = 3,  // Combo2 empty, Mass mode, button version
    CheckQuantity = 4,         // quantity below 0 or no number
    TemperatureRange = 5,      // temperature outside -18 .. 95
    CheckTemperature = 6,      // temperature no number
    CheckDensity = 7,          // density outside 0.650 .. 1.075, or a failure while armed
};

struct MessageText {
    std::string_view title;
    std::string_view prompt;
};

// Which temperatures the messages name: the window's, from -18; or, for a run under the
// printed tables' rule (which only the command line and the library make), from -40.
enum class TemperatureRange { Window, Printed };

MessageText TextOf(Message message, TemperatureRange range = TemperatureRange::Window);
// The message that has these texts; 0 for texts that are none of the seven.
int NumberOf(std::string_view title, std::string_view prompt);
void Show(MessageBox& box, Message message, TemperatureRange range = TemperatureRange::Window);

// Keeps the message the window would show instead of showing it.
class RecordedMessages : public MessageBox {
  public:
    void Show(std::string_view title, std::string_view prompt) override {
        shown.push_back({std::string(title), std::string(prompt), NumberOf(title, prompt)});
    }
    struct Message {
        std::string title;
        std::string prompt;
        int number;  // 1 to 7, as the manual numbers the messages
    };
    std::vector<Message> shown;
};

}  // namespace form
