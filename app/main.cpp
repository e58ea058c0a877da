#include <QApplication>
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "qt/deferred_icon_style.h"
#include "table54b/version.h"
#include "window/form1.h"

namespace {

// While the toolkit starts, its platform messages are held back: where no display can be
// opened, one line says so instead of Qt's warnings, its fatal message and an abort.
std::vector<QString> held;

void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", app::kNoDisplay);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const QString category = context.category != nullptr ? context.category : "";
    if (category.startsWith("qt.qpa")) {
        held.push_back(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
    const app::CommandLine line =
        app::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.launch) {
        case app::Launch::Help:
            std::printf("%s\n%s", app::kUsage, app::kHelp);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 74;
        case app::Launch::Version:
            std::printf("table54b %s\n", TABLE54B_VERSION);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 74;
        case app::Launch::Unknown:
            std::fprintf(stderr, "table54b: unknown option \"%s\"\n%s", line.unknown.c_str(),
                         app::kUsage);
            return 64;
        case app::Launch::Window:
            break;
    }

    QtMessageHandler previous = qInstallMessageHandler(&WhileStarting);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& text : held) std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    held.clear();

    QApplication::setApplicationName("TABLE 54B");
    QGuiApplication::setDesktopFileName(TABLE54B_APP_ID);  // the desktop entry it belongs to
#ifndef _WIN32
    // On Windows Qt reads it from the program's VERSIONINFO.
    QApplication::setApplicationVersion(TABLE54B_VERSION);
#endif
    qt::UseDeferredIconStyle();
    window::Form1 form;
    form.show();
    return QApplication::exec();
}
