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
#include <string>
#include <utility>
#include <vector>

#include "calc/numeric_text.h"
#include "calc/vcf54b.h"
#include "form/calc_result.h"
#include "form/value_lists.h"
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

// 100 typical runs, cycled: every click has new inputs, so every label write is a new text.
struct Run {
    QString quantity, temperature, density;
    std::array<QString, 5> labels;  // what the window writes: Label26, 22, 10, 13, 14
    double density1000;
    std::string temperatureText;
};

const std::vector<Run>& Runs() {
    static const std::vector<Run> runs = [] {
        std::vector<Run> made;
        const calc::NumberFormat point{".", ",", 3};
        for (int i = 0; i < 100; ++i) {
            form::CalcRequest r;
            r.quantity = std::to_string(50 + i * 7) + "." + std::to_string(i % 10);
            r.temperature = form::EntryText(form::kTemperatureList, 200 + i * 7, point);
            r.density = form::EntryText(form::kDensityList, 100 + i * 31, point);
            const form::CalcResult result = form::ResultsOf(r, point);
            made.push_back(
                {QString::fromStdString(r.quantity),
                 QString::fromStdString(r.temperature),
                 QString::fromStdString(r.density),
                 {QString::fromStdString(result.densityAir), QString::fromStdString(r.density),
                  QString::fromStdString(result.vcf), QString::fromStdString(result.volume15),
                  QString::fromStdString(result.result)},
                 calc::ParseNumber(r.density) * 1000,
                 r.temperature});
        }
        return made;
    }();
    return runs;
}

void BM_CalculateClick(benchmark::State& state) {
    auto messages = std::make_shared<SilentMessages>();
    auto form = MakeForm(messages);
    auto* text1 = form->findChild<QLineEdit*>("Text1");
    auto* combo2 = form->findChild<QComboBox*>("Combo2");
    auto* combo1 = form->findChild<QComboBox*>("Combo1");
    auto* calculate = form->findChild<QPushButton*>("Command3");
    std::size_t i = 0;
    for (auto _ : state) {
        const Run& run = Runs()[i++ % Runs().size()];
        text1->setText(run.quantity);
        combo2->setEditText(run.temperature);
        combo1->setEditText(run.density);
        calculate->click();
    }
    if (messages->shown != 0) state.SkipWithError("the calculation showed a message");
    if (form->findChild<QLabel*>("Label10")->text() != Runs()[(i - 1) % Runs().size()].labels[2]) {
        state.SkipWithError("the click did not give the run's factor");
    }
}

// The floor: the same three input writes and five label writes of the run's own texts, and
// the factor itself, with no window around them.
void BM_CalculateFloor(benchmark::State& state) {
    QWidget host;
    auto* text1 = new QLineEdit(&host);
    auto* combo2 = new QComboBox(&host);
    auto* combo1 = new QComboBox(&host);
    combo2->setEditable(true);
    combo1->setEditable(true);
    std::array<QLabel*, 5> labels{};
    for (auto*& l : labels) l = new QLabel(&host);
    host.show();
    QApplication::processEvents();
    std::size_t i = 0;
    for (auto _ : state) {
        const Run& run = Runs()[i++ % Runs().size()];
        text1->setText(run.quantity);
        combo2->setEditText(run.temperature);
        combo1->setEditText(run.density);
        benchmark::DoNotOptimize(calc::VCF54bInterpolerad(run.density1000, run.temperatureText));
        for (std::size_t k = 0; k < labels.size(); ++k) labels[k]->setText(run.labels[k]);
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
    std::printf(
        "floors: click against the same input and label writes with no window "
        "(BM_CalculateFloor), popup against Combo3's 41-entry list\n");
    std::printf("click=%.2f popup=%.2f\n", reporter.Ratio("BM_CalculateClick", "BM_CalculateFloor"),
                reporter.Ratio("BM_PopupCombo1", "BM_PopupCombo3"));
    return 0;
}
