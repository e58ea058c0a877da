#include "about/frm_about.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVersionNumber>
#include <algorithm>
#include <cmath>

#include "about/qt_notice.h"
#include "icons/app_icon.h"

namespace about {
namespace {

// Places are in twips; a device-independent pixel is 15 twips at 96 dpi.
constexpr int Px(int twips) { return (twips + 7) / 15; }
constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

constexpr QSize kPicture(81, 105);

// The toolkit's dialog font, at the largest size up to its own at which the description
// fits its line, as the box was drawn.
QFont DialogFont(QFont font) {
    const int room = Px(3885) - 2;
    const QString description = "All calculations in program based on Table 54B-";
    double size = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    // Widths do not grow quite in step with the size (hinting): step down until it fits.
    while (size > 6.0 && QFontMetrics(font).horizontalAdvance(description) > room) {
        size -= 0.5;
        font.setPointSizeF(size);
    }
    return font;
}

// A rule of the etched line: a filled strip of one colour.
void AddRule(QWidget* parent, const char* name, QRect place, const QColor& color) {
    auto* rule = new QFrame(parent);
    rule->setObjectName(name);
    rule->setGeometry(place);
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, color);
    rule->setPalette(palette);
}

}  // namespace

FrmAbout::FrmAbout(SysInfoServices services) : QDialog(nullptr), services_(std::move(services)) {
    setObjectName("frmAbout");
    // Qt::Tool keeps the box out of the task bar; it keeps the program running all the same.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setModal(false);
    setWindowTitle("About TABLE 54B");
    setWindowIcon(icons::AppIcon());
    setFont(DialogFont(font()));
    if (!services_.registry) services_.registry = SystemRegistry();
    if (!services_.probe) services_.probe = SystemFileProbe();
    if (!services_.launcher) services_.launcher = SystemLauncher();
    if (!services_.notice) services_.notice = std::make_shared<QtNotice>(this);
    BuildControls();

    // Client area 5445 x 4035 twips at 4920, 3465 on the screen, kept on the screen.
    QRect place = TwipsRect(4920, 3465, 5445, 4035);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        if (!available.contains(place)) place.moveCenter(available.center());
    }
    setGeometry(place);
    setFixedSize(place.size());
}

QLabel* FrmAbout::AddLabel(const char* name, const QString& text, QRect place,
                           Qt::Alignment alignment, bool sizesItself, bool black) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setGeometry(place);
    if (black) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    if (sizesItself) label->adjustSize();
    return label;
}

void FrmAbout::BuildControls() {
    AddLabel("Label3", "Author", TwipsRect(120, 360, 1215, 255), Qt::AlignHCenter, false, false);

    // A sunken picture box the size of its picture.
    auto* picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setFocusPolicy(Qt::TabFocus);
    picIcon->setPixmap(icons::AppPicture(kPicture, devicePixelRatioF()));
    const int frame = 2 * picIcon->frameWidth();
    picIcon->setGeometry(
        QRect(TwipsRect(120, 600, 0, 0).topLeft(), kPicture + QSize(frame, frame)));

    lblTitle_ =
        AddLabel("lblTitle", "", TwipsRect(2835, 480, 855, 195), Qt::AlignHCenter, true, true);
    lblVersion_ =
        AddLabel("lblVersion", "", TwipsRect(2880, 840, 540, 195), Qt::AlignLeft, true, false);
    AddLabel("lblDescription", "All calculations in program based on Table 54B-",
             TwipsRect(1410, 1320, 3885, 330), Qt::AlignHCenter, false, true);
    QLabel* label2 = AddLabel(
        "Label2", "GENERALIZED PRODUCTS CORRECTION OF VOLUME TO 15 C AGAINST DENSITY AT 15 C.",
        TwipsRect(1320, 1680, 4095, 495), Qt::AlignHCenter, false, false);
    label2->setWordWrap(true);

    // The etched rule: grey, with a white line under it.
    AddRule(this, "Line1_1", TwipsRect(120, 2565, 5280 - 120, 15), QColor(128, 128, 128));
    AddRule(this, "Line1_0", QRect(Px(120), Px(2580), Px(5280 - 120), 2), Qt::white);

    auto* cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(TwipsRect(3960, 2760, 1260, 345));
    cmdOK->setDefault(true);
    AddLabel("lblDisclaimer", "Contact point is:", TwipsRect(1545, 3000, 1140, 195),
             Qt::AlignHCenter, true, true);
    AddLabel("Label1", "E-mail: table54b@example.org", TwipsRect(1320, 3240, 1665, 195),
             Qt::AlignHCenter, true, false);
    auto* cmdSysInfo = new QPushButton("&System Info...", this);
    cmdSysInfo->setObjectName("cmdSysInfo");
    cmdSysInfo->setGeometry(TwipsRect(3960, 3240, 1245, 345));
    AddLabel("Label4", "Copyright (C) 2026 The TABLE 54B authors. MIT licence.",
             TwipsRect(120, 3720, 4095, 195), Qt::AlignHCenter, true, false);

    picIcon->setAccessibleName("TABLE 54B icon");
    cmdOK->setAccessibleName("OK");
    cmdSysInfo->setAccessibleName("System Info...");
    setTabOrder(cmdOK, picIcon);
    setTabOrder(picIcon, cmdSysInfo);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    // Escape and the title bar's close button end the dialog as OK does: the box goes.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    connect(cmdSysInfo, &QPushButton::clicked, this, &FrmAbout::RunSysInfo);
}

void FrmAbout::Load() {
    // 1. caption
    setWindowTitle(QStringLiteral("About ") + QStringLiteral("TABLE 54B"));
    // 2. the application's version, as major.minor.revision
    const QVersionNumber version =
        QVersionNumber::fromString(QCoreApplication::applicationVersion());
    lblVersion_->setText(QStringLiteral("Version %1.%2.%3")
                             .arg(version.majorVersion())
                             .arg(version.minorVersion())
                             .arg(version.microVersion()));
    lblVersion_->adjustSize();
    // 3. title
    lblTitle_->setText(QStringLiteral("TABLE 54B"));
    lblTitle_->adjustSize();
}

void FrmAbout::RunSysInfo() {
    StartSysInfo({*services_.registry, *services_.probe, *services_.launcher, *services_.notice});
}

FrmAboutBox::FrmAboutBox(SysInfoServices services) : services_(std::move(services)) {}

FrmAboutBox::~FrmAboutBox() { delete box_.data(); }

FrmAbout* FrmAboutBox::OpenBox() const { return qobject_cast<FrmAbout*>(box_.data()); }

void FrmAboutBox::Show() {
    if (!box_) {
        auto* box = new FrmAbout(services_);
        box->Load();
        box->show();
        box_ = box;
    }
    box_->raise();
    box_->activateWindow();
}

}  // namespace about
