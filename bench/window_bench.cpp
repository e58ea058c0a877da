// The calculator window's costs against floors measured in the same run.
//
//   window_bench                   in-process: one CALCULATE click against five label
//                                  writes and one factor; opening Combo1's 3750-entry list
//                                  against Combo3's 41. Last line: click=… popup=…
//   (start-up: bench/startup_form1 and bench/startup_bare, timed by scripts/bench)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "calc/vcf54b.h"
#include "ratio_reporter.h"
#include "silent_messages.h"
#include "window/form1.h"
#include "window/qt_platform.h"

namespace {

constexpr int kRounds = 7;

using bench::SilentMessages;

std::unique_ptr<window::Form1> MakeForm(std::shared_ptr<SilentMessages> messages) {
    auto form = std::make_unique<window::Form1>(
        window::Form1::Services{.messages = std::move(messages),
                                .locale = std::make_shared<window::QtLocaleSource>(QLocale::c())});
    form->show();
    QApplication::processEvents();
    return form;
}

void BM_CalculateClick(benchmark::State& state) {
    auto messages = std::make_shared<SilentMessages>();
    auto form = MakeForm(messages);
    form->findChild<QLineEdit*>("Text1")->setText("120");
    form->findChild<QComboBox*>("Combo2")->setEditText("25.0");
    form->findChild<QComboBox*>("Combo1")->setEditText("0.8500");
    auto* calculate = form->findChild<QPushButton*>("Command3");
    for (auto _ : state) calculate->click();
    if (messages->shown != 0) state.SkipWithError("the calculation showed a message");
}

// Five caption writes (each a new text, as in a run) and the factor itself.
void BM_CalculateFloor(benchmark::State& state) {
    QWidget host;
    std::array<QLabel*, 5> labels{};
    for (auto*& l : labels) l = new QLabel(&host);
    host.show();
    QApplication::processEvents();
    const QString texts[2] = {"0.9917", "0.991691"};
    int flip = 0;
    for (auto _ : state) {
        for (QLabel* l : labels) l->setText(texts[flip]);
        benchmark::DoNotOptimize(calc::VCF54bInterpolerad(850, "25.0"));
        flip ^= 1;
    }
}

void OpenPopup(benchmark::State& state, const char* combo) {
    auto form = MakeForm(std::make_shared<SilentMessages>());
    auto* box = form->findChild<QComboBox*>(combo);
    for (auto _ : state) {
        box->showPopup();
        box->hidePopup();
    }
}

void BM_PopupCombo1(benchmark::State& state) { OpenPopup(state, "Combo1"); }
void BM_PopupCombo3(benchmark::State& state) { OpenPopup(state, "Combo3"); }

}  // namespace

// The offscreen platform warns about every popup it cannot raise: not news here.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietMessages);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
        {"BM_CalculateFloor", BM_CalculateFloor},
        {"BM_CalculateClick", BM_CalculateClick},
        {"BM_PopupCombo3", BM_PopupCombo3},
        {"BM_PopupCombo1", BM_PopupCombo1}};
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [name, fn] : cases) benchmark::RegisterBenchmark(name, fn);
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("click=%.2f popup=%.2f\n", reporter.Ratio("BM_CalculateClick", "BM_CalculateFloor"),
                reporter.Ratio("BM_PopupCombo1", "BM_PopupCombo3"));
    return 0;
}
