// What the spooler's flags mean for a print, and that the GDI printer asks the spooler before
// it makes a job: a stopped or offline printer gets none and the page is reported as not
// printed. (Wine reports every CUPS queue as ready, stopped or not, so the rule is shown here
// on the flags Windows sets.)
#include "win32/spooler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "win32/gdi_printer.h"
#include "win32/win.h"
// after win.h
#include <winspool.h>

namespace win32 {
namespace {

struct PrinterCase {
    const char* name;
    DWORD status, attributes;
    const char* problem;
};

class PrinterFlags : public ::testing::TestWithParam<PrinterCase> {};

TEST_P(PrinterFlags, SayWhetherThePrinterCanPrint) {
    EXPECT_EQ(PrinterProblem(GetParam().status, GetParam().attributes), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Spooler, PrinterFlags,
    ::testing::Values(
        PrinterCase{"Ready", 0, 0, ""},
        PrinterCase{"Printing", PRINTER_STATUS_PRINTING | PRINTER_STATUS_BUSY, 0, ""},
        PrinterCase{"Stopped", PRINTER_STATUS_PAUSED, 0, "the printer is stopped"},
        PrinterCase{"Offline", PRINTER_STATUS_OFFLINE, 0, "the printer is offline"},
        PrinterCase{"UsedOffline", 0, PRINTER_ATTRIBUTE_WORK_OFFLINE, "the printer is offline"},
        PrinterCase{"InError", PRINTER_STATUS_ERROR, 0, "the printer reports an error"},
        PrinterCase{"NotAvailable", PRINTER_STATUS_NOT_AVAILABLE, 0,
                    "the printer is not available"},
        PrinterCase{"StoppedWithAnError", PRINTER_STATUS_PAUSED | PRINTER_STATUS_ERROR, 0,
                    "the printer is stopped"}),
    [](const auto& c) { return std::string(c.param.name); });

struct JobCase {
    const char* name;
    DWORD status;
    const char* problem;
};

class JobFlags : public ::testing::TestWithParam<JobCase> {};

TEST_P(JobFlags, SayWhetherTheJobGoesOn) {
    EXPECT_EQ(JobProblem(GetParam().status), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Spooler, JobFlags,
    ::testing::Values(JobCase{"Spooling", JOB_STATUS_SPOOLING, ""},
                      JobCase{"Printing", JOB_STATUS_PRINTING, ""},
                      JobCase{"Printed", JOB_STATUS_PRINTED, ""},
                      JobCase{"Held", JOB_STATUS_PAUSED, "the job is held"},
                      JobCase{"Refused", JOB_STATUS_BLOCKED_DEVQ, "the printer refused the job"},
                      JobCase{"PaperOut", JOB_STATUS_PAPEROUT, "the job is stopped at the printer"},
                      JobCase{"InError", JOB_STATUS_ERROR | JOB_STATUS_PRINTING,
                              "the job is stopped at the printer"},
                      JobCase{"Cancelled", JOB_STATUS_DELETED, "the job was cancelled"}),
    [](const auto& c) { return std::string(c.param.name); });

class StoppedSpooler : public Spooler {
  public:
    std::wstring DefaultPrinter() override { return L"no such printer"; }
    std::string PrinterState(const std::wstring&) override { return "the printer is stopped"; }
    std::string JobState(const std::wstring&, int) override {
        ++jobsAsked;
        return {};
    }
    void Cancel(const std::wstring&, int) override {}
    int jobsAsked = 0;
};

TEST(GdiPrinter, AStoppedPrinterGetsNoJobAndThePageIsNotPrinted) {
    auto spooler = std::make_shared<StoppedSpooler>();
    GdiPrinter printer(spooler);
    const ClientImage image{10, 10, 96, nullptr};
    try {
        printer.PrintPage(image);
        ADD_FAILURE() << "a page reported as printed";
    } catch (const PrintError& e) {
        EXPECT_STREQ(e.what(), "the printer is stopped");
    }
    EXPECT_EQ(spooler->jobsAsked, 0) << "a job was made";
}

TEST(SystemSpooler, NamesNoPrinterWhereThereIsNone) {
    // This test prefix has no printer unless a scheduler gives it one.
    try {
        const std::wstring name = SystemSpooler()->DefaultPrinter();
        EXPECT_FALSE(name.empty());
        EXPECT_NO_THROW(SystemSpooler()->PrinterState(name));
    } catch (const PrintError& e) {
        EXPECT_STREQ(e.what(), "no default printer");
    }
}

}  // namespace
}  // namespace win32
