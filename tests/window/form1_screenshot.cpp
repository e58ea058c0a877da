// Renders, for the README, the calculator window after the typical calculation (form1.png),
// the About box (about.png) and the page File > Print makes of it (page.pdf, by the print
// command itself on a printer that keeps the PDF).
// Usage: form1_screenshot FOLDER
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "table54b/version.h"
#include "window/form1.h"
#include "window/frm_about.h"
#include "window/print/window_page.h"
#include "window/print/window_printer.h"

namespace {

// Without a usable font Qt draws nothing and says nothing: refuse a blank picture.
bool HasText(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    }
    if (dark < 500) std::fprintf(stderr, "rendered without text (%d dark pixels)\n", dark);
    return dark >= 500;
}

bool Save(const QImage& image, const QString& path) {
    if (!HasText(image)) return false;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// An A4 page with 10 mm margins, written to a file.
class PdfFilePrinter : public report::WindowPrinter {
  public:
    explicit PdfFilePrinter(QString path) : path_(std::move(path)) {}
    void PrintWindowImage(QWidget& window) override {
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(report::WindowPagePdf(window, a4, report::kJobTitle)) < 0) {
            throw report::PrintError("cannot write " + path_.toStdString());
        }
    }

  private:
    QString path_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(TABLE54B_VERSION);
    if (argc < 2) {
        std::fputs("usage: form1_screenshot FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    auto about = std::make_shared<about::FrmAboutBox>();
    window::Form1 form(window::Form1::Services{
        .printer = std::make_shared<PdfFilePrinter>(folder + "/page.pdf"), .about = about});
    form.show();
    form.findChild<QLineEdit*>("Text1")->setText("120");
    form.findChild<QComboBox*>("Combo2")->setEditText("25.0");
    form.findChild<QComboBox*>("Combo1")->setEditText("0.8500");
    QTest::mouseClick(form.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QApplication::processEvents();
    if (!Save(form.grab().toImage(), folder + "/form1.png")) return 1;

    form.findChild<QAction*>("mnuPintItem")->trigger();
    if (!QFile::exists(folder + "/page.pdf")) return 1;

    form.findChild<QAction*>("frmAboutItem")->trigger();
    QApplication::processEvents();
    return Save(about->OpenBox()->grab().toImage(), folder + "/about.png") ? 0 : 1;
}
