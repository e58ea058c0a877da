#pragma once

// The calculation: from the texts an operator typed to what the window writes, the message it
// shows and every number its steps used. The window reads its controls into a request, calls
// Calculate and makes the writes in their order (form/commands.h); the command line, the
// library, Python and explain call it with requests of their own and read what they need
// from its outcome. Nothing here knows of a window but the controls' identities.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/numeric_text.h"
#include "calc/vcf54b.h"
#include "form/controls.h"
#include "form/messages.h"

namespace form {

// The calculation exists in two versions: the CALCULATE button's (also run by the two
// density options) and the File > Calculate menu's.
enum class CalculationVersion { Button, Menu };

// The correction the menu version subtracts for the Air basis, instead of Combo3's.
inline constexpr double kMenuAirCorrection = 0.0011;

// One calculation as the operator makes it: what the window holds when it runs.
struct CalcRequest {
    std::string quantity;                   // Text1
    std::string temperature;                // Combo2
    std::string density;                    // Combo1
    bool mass = false;                      // Mass mode ("mt to m3")
    bool air = false;                       // the Air option selected, not Vacuum
    std::optional<std::string> correction;  // Combo3's text; the one it opens with if none
    bool menu = false;                      // File > Calculate instead of CALCULATE
    bool printed = false;                   // the printed tables' α (calc/vcf54b.h)
};

// One text the calculation writes into a control: a text of the request's as it was typed
// (the working density under Vacuum), a number as NumberText writes it, or a number with a
// fixed count of decimals (FormatFixed). Its text is made when a caller asks for it
// (AppendText), so that a caller who only needs the last ones makes no other.
struct CalcWrite {
    enum class Form : std::uint8_t { Typed, Number, Fixed };
    Control control{};
    Form form = Form::Typed;
    int decimals = 0;         // Fixed
    calc::Digits15 digits{};  // Number, Fixed
    std::string_view typed;   // Typed: a view of the request's text
};

// Every number the steps used, as they used it, for an auditor's account of the run
// (form/explain.h).
struct CalcTrace {
    double quantity = 0;              // Text1 as read
    double densityTyped = 0;          // Combo1 as read
    double correction = 0;            // Combo3 as read, or the menu version's fixed one
    std::string workingDensity;       // Label22's text as the factor's step read it (kg/l)
    double densityKgM3 = 0;           // its number times 1000
    calc::ProductRange group{};       // the group whose row gave α
    double alpha = 0;                 // α of the row
    std::optional<double> alphaUsed;  // the printed rule's α, rounded to 7 decimals
    double temperature = 0;           // the temperature as the factor read it
    double dt = 0;                    // temperature - 15
    calc::FactorSteps factor{};       // p, q, r, s and the factor
    std::string vcfText;              // the factor to 15 digits, as Label10 takes it
    double vcfUsed = 0;               // that text to 4 decimals, half to even
    std::string vcfShown;             // Label10 as shown: 4 decimals
    double volume15Used = 0;          // Label13's text as read back, before it is shown
    std::string volume15Shown;        // Label13 as shown: 3 decimals
    double resultUsed = 0;            // Label14's text as read back, before it is shown
    std::string resultShown;          // Label14 as shown: 3 decimals
    std::string densityAir;           // Label26 (empty in the menu version)
};

// What a calculation did: its writes in order (those before a message included), then the
// message, if any, naming the temperatures of the run's rule.
struct CalcOutcome {
    static constexpr std::size_t kMostWrites = 8;
    std::array<CalcWrite, kMostWrites> writes{};
    std::size_t writeCount = 0;
    std::array<std::int8_t, kControlCount> lastWrite = [] {  // each control's, or -1
        std::array<std::int8_t, kControlCount> none{};
        none.fill(-1);
        return none;
    }();
    std::optional<Message> message;
    TemperatureRange range = TemperatureRange::Window;

    std::span<const CalcWrite> Writes() const { return {writes.data(), writeCount}; }
    // The control's last write, or nullptr for a control the run left as it was.
    const CalcWrite* LastWriteTo(Control c) const;
};

// The calculation, its outcome into `outcome` (reused from run to run without allocating);
// a trace, when given, gets every number the steps used. The outcome's typed texts view the
// request's: read them while the request lasts.
void Calculate(const CalcRequest& request, const calc::NumberFormat& format, CalcOutcome& outcome,
               CalcTrace* trace = nullptr);
CalcOutcome Calculate(const CalcRequest& request, const calc::NumberFormat& format);

// A write's text, under the run's number format: TextAt writes it through a pointer into
// room the caller has made, at most MostBytesOf(write, format) bytes from `at`, and returns
// the place after it; AppendText appends it to a string.
std::size_t MostBytesOf(const CalcWrite& write, const calc::NumberFormat& format);
char* TextAt(const CalcWrite& write, const calc::NumberFormat& format, char* at);
void AppendText(std::string& out, const CalcWrite& write, const calc::NumberFormat& format);

// The text a control shows after the run, when the window opened with it empty (as the
// result labels do): its last write's, or "".
void ShownTextTo(std::string& out, const CalcOutcome& outcome, Control c,
                 const calc::NumberFormat& format);

}  // namespace form
