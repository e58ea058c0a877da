#include "form/messages.h"

#include "form/limits.h"

namespace form {
namespace {

constexpr auto kDensityPrompt = calc::Joined({"Ente density from ", kDensityRangeText.view()});

}  // namespace

MessageText TextOf(Message message, TemperatureRange range) {
    // The texts are the program's own, spelling included.
    constexpr std::string_view kEnterValue = "Enter Value";
    constexpr std::string_view kCheck = "Check inputed value";
    constexpr std::string_view kQuantity = "Enter quantity of product.";
    const bool printed = range == TemperatureRange::Printed;
    const std::string_view kTemperatureStop =
        printed ? "Enter temperature from -40 to +95. Celsium degrees."
                : "Enter temperature from -18 to +95. Celsium degrees.";
    const std::string_view kTemperature =
        printed ? "Enter temperature from -40 to +95 Celsium degrees."
                : "Enter temperature from -18 to +95 Celsium degrees.";
    switch (message) {
        case Message::EnterQuantity:
            return {kEnterValue, kQuantity};
        case Message::EnterTemperature:
            return {kEnterValue, kTemperatureStop};
        case Message::EnterTemperatureMass:
            return {kEnterValue, kTemperature};
        case Message::CheckQuantity:
            return {kCheck, kQuantity};
        case Message::TemperatureRange:
            return {kCheck, kTemperature};
        case Message::CheckTemperature:
            return {kCheck, kTemperatureStop};
        case Message::CheckDensity:
            return {kCheck, kDensityPrompt.view()};
    }
    return {kCheck, ""};
}

int NumberOf(std::string_view title, std::string_view prompt) {
    for (const TemperatureRange range : {TemperatureRange::Window, TemperatureRange::Printed}) {
        for (int n = 1; n <= 7; ++n) {
            const MessageText text = TextOf(static_cast<Message>(n), range);
            if (text.title == title && text.prompt == prompt) return n;
        }
    }
    return 0;
}

void Show(MessageBox& box, Message message, TemperatureRange range) {
    const MessageText text = TextOf(message, range);
    box.Show(text.title, text.prompt);
}

}  // namespace form
