// The whole print command against its floor, both in the same run.
//
//   BM_PrintCommand  File > Print on the window after the typical calculation, with a
//                    printer that only renders the page to a PDF in memory
//   BM_PagePdfFloor  rendering the same client area to a PDF in memory, nothing else
// Both let the window handle the events they leave behind (repaints), so a print that made
// the window lay itself out or repaint again and again would show. Last line: print=R
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "ratio_reporter.h"
#include "silent_messages.h"
#include "window/form1.h"
#include "window/print/window_page.h"
#include "window/print/window_printer.h"
#include "window/qt_platform.h"

namespace {

constexpr int kRounds = 7;

const QPageLayout kA4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                      QPageLayout::Millimeter);

using bench::SilentMessages;

class MemoryPdfPrinter : public report::WindowPrinter {
  public:
    void PrintWindowImage(QWidget& window) override {
        bytes = report::WindowPagePdf(window, kA4, report::kJobTitle).size();
    }
    qsizetype bytes = 0;
};

struct Window {
    Window() {
        form = std::make_unique<window::Form1>(window::Form1::Services{
            .messages = messages,
            .locale = std::make_shared<window::QtLocaleSource>(QLocale::c()),
            .printer = printer});
        form->show();
        form->findChild<QLineEdit*>("Text1")->setText("120");
        form->findChild<QComboBox*>("Combo2")->setEditText("25.0");
        form->findChild<QComboBox*>("Combo1")->setEditText("0.8500");
        form->findChild<QPushButton*>("Command3")->click();
        QApplication::processEvents();
    }
    std::shared_ptr<SilentMessages> messages = std::make_shared<SilentMessages>();
    std::shared_ptr<MemoryPdfPrinter> printer = std::make_shared<MemoryPdfPrinter>();
    std::unique_ptr<window::Form1> form;
};

void BM_PrintCommand(benchmark::State& state) {
    Window w;
    QAction* print = w.form->findChild<QAction*>("mnuPintItem");
    for (auto _ : state) {
        print->trigger();
        QApplication::processEvents();
    }
    if (w.messages->shown != 0 || w.printer->bytes == 0) state.SkipWithError("no page");
}

void BM_PagePdfFloor(benchmark::State& state) {
    Window w;
    QWidget& client = *w.form->centralWidget();
    for (auto _ : state) {
        benchmark::DoNotOptimize(report::WindowPagePdf(client, kA4, report::kJobTitle).size());
        QApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (int round = 0; round < kRounds; ++round) {
        benchmark::RegisterBenchmark("BM_PagePdfFloor", BM_PagePdfFloor);
        benchmark::RegisterBenchmark("BM_PrintCommand", BM_PrintCommand);
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("floor: the page rendered alone (BM_PagePdfFloor)\n");
    std::printf("print=%.2f\n", reporter.Ratio("BM_PrintCommand", "BM_PagePdfFloor"));
    return 0;
}
