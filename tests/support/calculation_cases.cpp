#include "calculation_cases.h"

namespace form::testing {
namespace {

const Inputs kTypical{"120", "25.0", "0.8500"};
// Label10 as the factor's step writes it: 0.99167184249770335 to 15 significant digits.
const std::string kVcf850At25 = "0.991671842497703";

}  // namespace

// clang-format off
const std::vector<Case>& WorkedRuns() {
    static const std::vector<Case> cases = {
    //   name, inputs, mode, basis, entry, messages
    //   then Label26, Label22, Label10, Label13, Label14
    Case{"typical_volume_vacuum",          kTypical,                       Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "0.849", "0.8500", "0.9917", "119.004", "101.153"},
    Case{"typical_mass_vacuum",            {"100", "25.0", "0.8500"},      Mode::Mass,   Basis::Vacuum, Entry::Command3, {},
         "0.849", "0.8500", "0.9917", "117.647", "118.632"},
    Case{"typical_volume_air",             kTypical,                       Mode::Volume, Basis::Air,    Entry::Command3, {},
         "0.849", "0.849", "0.9917", "119.004", "101.034"},
    Case{"menu_air_uses_fixed_correction", {"120", "25.0", "0.8500", "x"}, Mode::Volume, Basis::Air,    Entry::Menu,     {},
         kKept, "0.8489", "0.9917", "119.004", "101.022"},
    Case{"menu_ignores_bad_correction",    {"120", "25.0", "0.8500", "x"}, Mode::Volume, Basis::Vacuum, Entry::Menu,     {},
         kKept, "0.8500", "0.9917", "119.004", "101.153"},
    Case{"button_refuses_bad_correction",  {"120", "25.0", "0.8500", "x"}, Mode::Volume, Basis::Vacuum, Entry::Command3, {7},
         kKept, kKept, kKept, kKept, kKept},
    Case{"vacuum_keeps_density_text",      {"120", "25.0", "0.85"},        Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "0.849", "0.85", "0.9917", "119.004", "101.153"},
    Case{"quantity_zero",                  {"0", "25.0", "0.8500"},        Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "0.849", "0.8500", "0.9917", "0.000", "0.000"},
    Case{"range_ends_accepted_cold",       {"10", "-18", "0.650"},         Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "0.649", "0.650", "1.0485", "10.485", "6.815"},
    Case{"range_ends_accepted_hot",        {"10", "95", "1.075"},          Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "1.074", "1.075", "0.9502", "9.502", "10.215"},
    // 0.8384 × 1000 is the double just above 838.4: a jet fuel like its neighbours.
    Case{"list_density_8384",              {"120", "95", "0.8384"},        Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "0.8374", "0.8384", "0.9312", "111.744", "93.686"},
    // A correction of the list that is no whole multiple of 0.0001 puts a working density
    // between two groups' printed bounds.
    Case{"air_between_printed_bounds",     {"120", "95", "0.8392", "0.00075"}, Mode::Volume, Basis::Air, Entry::Command3, {},
         "0.83845", "0.83845", "0.9312", "111.744", "93.692"},
    Case{"air_option_between_bounds",      {"120", "95", "0.8392", "0.00075"}, Mode::Volume, Basis::Air, Entry::Air,      {},
         "0.83845", "0.83845", "0.9312", "111.744", "93.692"},
    Case{"menu_air_reaches_8384",          {"120", "95", "0.8395"},        Mode::Volume, Basis::Air,    Entry::Menu,     {},
         kKept, "0.8384", "0.9312", "111.744", "93.686"},
    Case{"large_quantity_grouped",         {"1234.5678", "15", "0.8000"},  Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "0.799", "0.8000", "1.0000", "1,234.568", "987.654"}
    };
    return cases;
}
// clang-format on

// clang-format off
const std::vector<Case>& Refusals() {
    static const std::vector<Case> cases = {
    //   name, inputs, mode, basis, entry, messages
    //   then Label26, Label22, Label10, Label13, Label14
    Case{"empty_density",                       {"120", "25.0", ""},           Mode::Volume, Basis::Vacuum, Entry::Command3, {7},
         kKept, kKept, kKept, kKept, kKept},
    Case{"empty_quantity_and_temperature",      {"", "", "0.8500"},            Mode::Volume, Basis::Vacuum, Entry::Command3, {1},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"blank_quantity_is_not_empty",         {" ", "25.0", "0.8500"},       Mode::Volume, Basis::Vacuum, Entry::Command3, {4},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"empty_temperature_volume",            {"120", "", "0.8500"},         Mode::Volume, Basis::Vacuum, Entry::Command3, {2},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"empty_temperature_mass_button",       {"120", "", "0.8500"},         Mode::Mass,   Basis::Vacuum, Entry::Command3, {3},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"empty_temperature_mass_menu",         {"120", "", "0.8500"},         Mode::Mass,   Basis::Vacuum, Entry::Menu,     {2},
         kKept, "0.8500", kKept, kKept, kKept},
    Case{"negative_quantity",                   {"-1", "25.0", "0.8500"},      Mode::Volume, Basis::Vacuum, Entry::Command3, {4},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"quantity_no_number",                  {"abc", "25.0", "0.8500"},     Mode::Volume, Basis::Vacuum, Entry::Command3, {4},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"quantity_beyond_double",              {"1e400", "25.0", "0.8500"},   Mode::Volume, Basis::Vacuum, Entry::Command3, {4},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"too_cold",                            {"120", "-18.1", "0.8500"},    Mode::Volume, Basis::Vacuum, Entry::Command3, {5},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"too_hot",                             {"120", "95.1", "0.8500"},     Mode::Volume, Basis::Vacuum, Entry::Command3, {5},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"earlier_results_stay",                {"120", "100", "0.8500"},      Mode::Volume, Basis::Vacuum, Entry::Command3, {5},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"temperature_no_number",               {"120", "abc", "0.8500"},      Mode::Volume, Basis::Vacuum, Entry::Command3, {6},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"density_too_low",                     {"120", "25.0", "0.6499"},     Mode::Volume, Basis::Vacuum, Entry::Command3, {7},
         "0.6489", "0.6499", kKept, kKept, kKept},
    Case{"density_too_high",                    {"120", "25.0", "1.0751"},     Mode::Volume, Basis::Vacuum, Entry::Command3, {7},
         "1.0741", "1.0751", kKept, kKept, kKept},
    Case{"density_zero_leaves_working_density", {"120", "25.0", "0"},          Mode::Volume, Basis::Vacuum, Entry::Command3, {7},
         "-0.001", kKept, kKept, kKept, kKept},
    // A working density of 0 or less has no factor: the run ends before any result is
    // written, with the density in air and the working density already written.
    Case{"mass_by_zero_working_density",        {"120", "25.0", "0.7", "0.7"}, Mode::Mass,   Basis::Air,    Entry::Command3, {7},
         "0", "0", kKept, kKept, kKept},
    Case{"negative_working_density",            {"120", "25.0", "0.7", "0.8"}, Mode::Volume, Basis::Air,    Entry::Command3, {7},
         "-0.1", "-0.1", kKept, kKept, kKept},
    Case{"air_option_correction_above_density", {"120", "25.0", "0.8500", "0.9"}, Mode::Mass, Basis::Air,   Entry::Air,      {7},
         "-0.05", "-0.05", kKept, kKept, kKept},
    Case{"overflow_after_factor",               {"1.7e308", "25.0", "0.8500"}, Mode::Mass,   Basis::Vacuum, Entry::Command3, {7},
         "0.849", "0.8500", kVcf850At25, kKept, kKept}
    };
    return cases;
}
// clang-format on

// clang-format off
const std::vector<Case>& EntryPoints() {
    static const std::vector<Case> cases = {
    //   name, inputs, mode, basis, entry, messages
    //   then Label26, Label22, Label10, Label13, Label14
    Case{"no_density_command3",                  {"120", "25.0", "abc"},         Mode::Volume, Basis::Air,    Entry::Command3, {7},
         kKept, kKept, kKept, kKept, kKept},
    Case{"no_density_vacuum",                    {"120", "25.0", "abc"},         Mode::Volume, Basis::Vacuum, Entry::Vacuum,   {7},
         kKept, "abc", kKept, kKept, kKept},
    Case{"empty_density_vacuum",                 {"120", "25.0", ""},            Mode::Volume, Basis::Vacuum, Entry::Vacuum,   {7},
         kKept, "", kKept, kKept, kKept},
    Case{"no_density_air",                       {"120", "25.0", "abc"},         Mode::Volume, Basis::Air,    Entry::Air,      {},
         kKept, kKept, kKept, kKept, kKept},
    Case{"bad_correction_command3",              {"120", "25.0", "0.8500", "x"}, Mode::Volume, Basis::Air,    Entry::Command3, {7},
         kKept, kKept, kKept, kKept, kKept},
    Case{"bad_correction_vacuum",                {"120", "25.0", "0.8500", "x"}, Mode::Volume, Basis::Vacuum, Entry::Vacuum,   {7},
         kKept, "0.8500", kKept, kKept, kKept},
    Case{"bad_correction_air",                   {"120", "25.0", "0.8500", "x"}, Mode::Volume, Basis::Air,    Entry::Air,      {},
         kKept, kKept, kKept, kKept, kKept},
    Case{"zero_density_bad_correction_command3", {"120", "25.0", "0", "x"},      Mode::Volume, Basis::Air,    Entry::Command3, {7},
         kKept, kKept, kKept, kKept, kKept},
    Case{"zero_density_bad_correction_vacuum",   {"120", "25.0", "0", "x"},      Mode::Volume, Basis::Vacuum, Entry::Vacuum,   {7},
         kKept, "0", kKept, kKept, kKept},
    Case{"zero_density_bad_correction_air",      {"120", "25.0", "0", "x"},      Mode::Volume, Basis::Air,    Entry::Air,      {7},
         kKept, kKept, kKept, kKept, kKept},
    Case{"air_empty_quantity",                   {"", "25.0", "0.8500"},         Mode::Volume, Basis::Air,    Entry::Air,      {1},
         "0.849", "0.849", kKept, kKept, kKept},
    Case{"air_all_valid",                        kTypical,                       Mode::Volume, Basis::Air,    Entry::Air,      {},
         "0.849", "0.849", "0.9917", "119.004", "101.034"},
    Case{"vacuum_all_valid",                     kTypical,                       Mode::Volume, Basis::Vacuum, Entry::Vacuum,   {},
         "0.849", "0.8500", "0.9917", "119.004", "101.153"},
    Case{"vacuum_mass_empty_temperature",        {"100", "", "0.8500"},          Mode::Mass,   Basis::Vacuum, Entry::Vacuum,   {3},
         "0.849", "0.8500", kKept, kKept, kKept}
    };
    return cases;
}
// clang-format on

}  // namespace form::testing
