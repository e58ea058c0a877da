// File > Print on the real table54b.exe, for print_test.sh: a typical calculation, then the
// print command; prints what the program showed and whether its window came back.
//   print_driver.exe PROGRAM   -> "messages N" then one "message TITLE: PROMPT" line each,
//                                 then "restored yes|no"
#include <cstdio>
#include <exception>
#include <string>

#include "form1_driver.h"
#include "win32/wide_text.h"

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) return 64;
    try {
        win32::testing::Form1Driver d(argv[1]);
        d.SetText("Text1", "120");
        d.SetText("Combo2", "25.0");
        d.SetText("Combo1", "0.8500");
        if (!d.Click("Command3").empty() || d.Text("Label10") != "0.9917") {
            std::printf("the calculation failed\n");
            return 1;
        }
        const auto shown = d.Menu("mnuPintItem");
        std::printf("messages %zu\n", shown.size());
        for (const auto& m : shown)
            std::printf("message %s: %s\n", m.title.c_str(), m.prompt.c_str());
        bool restored = d.Text("Label10") == "0.9917" && d.Text("Combo1") == "0.8500";
        for (const char* name : {"Command1", "Command2", "Command3", "Combo1", "Combo2"}) {
            restored = restored && IsWindowVisible(d.Child(name));
        }
        restored = restored && (GetWindowLongPtrW(d.Child("Label10"), GWL_STYLE) & WS_BORDER) != 0;
        std::printf("restored %s\n", restored ? "yes" : "no");
        return 0;
    } catch (const std::exception& e) {
        std::printf("error %s\n", e.what());
        return 1;
    }
}
