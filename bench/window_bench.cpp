// The calculator window's costs against floors measured in the same run.
//
//   window_bench                   in-process: one CALCULATE click against five label
//                                  writes and one factor; opening Combo1's 3750-entry list
//                                  against Combo3's 41. Last line: click=… popup=…
//   window_bench --startup form1   a whole process: start, first painted Form1, out
//   window_bench --startup bare    the same with a bare QMainWindow and one label
//                                  (scripts/bench times both from outside)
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

// Starts, shows the window, and leaves once it has been painted for the first time.
int Startup(const char* which) {
    int argc = 1;
    char name[] = "window_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (std::strcmp(which, "form1") == 0) {
        window = std::make_unique<window::Form1>();
    } else if (std::strcmp(which, "bare") == 0) {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QLabel("TABLE 54B", window.get()));
    } else {
        std::fprintf(stderr, "--startup takes form1 or bare\n");
        return 2;
    }
    struct FirstPaint : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && !seen) {
                seen = true;
                QTimer::singleShot(0, [] { QCoreApplication::quit(); });
            }
            return QObject::eventFilter(watched, event);
        }
        bool seen = false;
    } firstPaint;
    window->installEventFilter(&firstPaint);
    window->show();
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });  // never painted
    return QApplication::exec();
}

}  // namespace

// The offscreen platform warns about every popup it cannot raise: not news here.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietMessages);
    if (argc == 3 && std::strcmp(argv[1], "--startup") == 0) return Startup(argv[2]);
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
