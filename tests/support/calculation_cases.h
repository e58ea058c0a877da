#pragma once

// The calculation's worked runs, refusals and entry points as one table of cases, run over
// the plain fake of the controls and through each front end's real window.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace form::testing {

enum class Entry { Command3, Menu, Vacuum, Air };
enum class Mode { Volume, Mass };
enum class Basis { Vacuum, Air };

// nullopt: the label keeps the text an earlier run left ("was…" below).
using Expect = std::optional<std::string>;
const Expect kKept = std::nullopt;

struct Inputs {
    std::string quantity, temperature, density, correction = "0.001";
};

struct Case {
    const char* name;
    Inputs in;
    Mode mode;
    Basis basis;
    Entry entry;
    std::vector<int> messages;  // numbers as in the message table
    Expect label26, label22, label10, label13, label14;
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::vector<Case>& WorkedRuns();
const std::vector<Case>& Refusals();
const std::vector<Case>& EntryPoints();

}  // namespace form::testing
