#include "window/frm_about.h"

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
#include <stdexcept>
#include <utility>
#include <vector>

#include "about/load_texts.h"
#include "icons/app_icon.h"
#include "qt/on_screen.h"
#include "qt/qt_message_box.h"
#include "qt/qt_text.h"
#include "qt/tab_order.h"
#include "qt/twips.h"

namespace about {
namespace {

using qt::Px;
using qt::TwipsRect;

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

QRect PlaceOf(const form::ControlRow& row) {
    return TwipsRect(row.place.left, row.place.top, row.place.width, row.place.height);
}

}  // namespace

FrmAbout::FrmAbout(SysInfoServices services) : QDialog(nullptr), services_(std::move(services)) {
    setObjectName(qt::ToQString(form::kAboutWindow.name));
    // Qt::Tool keeps the box out of the task bar; it keeps the program running all the same.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setModal(false);
    setWindowTitle(qt::ToQString(form::kAboutWindow.caption));
    setWindowIcon(icons::AppIcon());
    setFont(DialogFont(font()));
    if (!services_.registry) services_.registry = SystemRegistry();
    if (!services_.probe) services_.probe = SystemFileProbe();
    if (!services_.launcher) services_.launcher = SystemLauncher();
    if (!services_.notice)
        services_.notice = std::make_shared<qt::QtMessageBox>(this, "aboutMessage");
    BuildControls();

    // The client area where the table puts it on the screen, kept on the screen.
    const form::Twips& at = form::kAboutWindow.place;
    QRect place = TwipsRect(at.left, at.top, at.width, at.height);
    const QScreen* screen = QGuiApplication::primaryScreen();
    qt::PlaceOnScreen(*this, place, screen != nullptr ? screen->availableGeometry() : QRect());
    setFixedSize(place.size());
}

QWidget* FrmAbout::AddControl(const form::ControlRow& row) {
    using form::Kind;
    QWidget* w = nullptr;
    switch (row.kind) {
        case Kind::ShadowLine:
        case Kind::HighlightLine: {
            // A rule of the etched line: a filled strip of one colour.
            auto* rule = new QFrame(this);
            rule->setAutoFillBackground(true);
            QPalette palette = rule->palette();
            palette.setColor(QPalette::Window, row.kind == Kind::ShadowLine ? QColor(128, 128, 128)
                                                                            : QColor(Qt::white));
            rule->setPalette(palette);
            rule->setGeometry(PlaceOf(row));
            w = rule;
            break;
        }
        case Kind::Label: {
            auto* label = new QLabel(qt::ToQString(row.text), this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(
                (row.align == form::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft) |
                Qt::AlignTop);
            label->setGeometry(PlaceOf(row));
            label->setWordWrap(row.wraps);
            if (row.blackText) {
                QPalette palette = label->palette();
                palette.setColor(QPalette::WindowText, Qt::black);
                label->setPalette(palette);
            }
            if (row.sizesItself) label->adjustSize();
            w = label;
            break;
        }
        case Kind::PictureBox: {
            // A sunken picture box the size of its picture.
            auto* picture = new QLabel(this);
            picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            picture->setLineWidth(2);
            picture->setFocusPolicy(Qt::TabFocus);
            picture->setPixmap(icons::AppPicture(kPicture, devicePixelRatioF()));
            const int frame = 2 * picture->frameWidth();
            picture->setGeometry(QRect(PlaceOf(row).topLeft(), kPicture + QSize(frame, frame)));
            w = picture;
            break;
        }
        case Kind::CommandButton: {
            auto* button = new QPushButton(qt::ToQString(row.text), this);
            button->setGeometry(PlaceOf(row));
            button->setDefault(row.isDefault);
            w = button;
            break;
        }
        case Kind::TextBox:
        case Kind::ComboBox:
        case Kind::OptionButton:
            throw std::logic_error("the About box has no such control");
    }
    w->setObjectName(qt::ToQString(row.name));
    if (!row.accessibleName.empty()) w->setAccessibleName(qt::ToQString(row.accessibleName));
    return w;
}

void FrmAbout::BuildControls() {
    for (const form::ControlRow& row : form::kAboutControls) AddControl(row);
    const auto named = [](form::AboutRole role) {
        return qt::ToQString(form::AboutRowOf(role).name);
    };
    lblTitle_ = findChild<QLabel*>(named(form::AboutRole::Title));
    lblVersion_ = findChild<QLabel*>(named(form::AboutRole::Version));
    qt::WalkInTabOrder(*this, form::kAboutControls);

    connect(findChild<QPushButton*>(named(form::AboutRole::Close)), &QPushButton::clicked, this,
            &QWidget::close);
    // Escape and the title bar's close button end the dialog as OK does: the box goes.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    connect(findChild<QPushButton*>(named(form::AboutRole::SystemInfo)), &QPushButton::clicked,
            this, &FrmAbout::RunSysInfo);
}

void FrmAbout::Load() {
    const QVersionNumber version =
        QVersionNumber::fromString(QCoreApplication::applicationVersion());
    const about::LoadedTexts texts =
        about::LoadTexts(version.majorVersion(), version.minorVersion(), version.microVersion());
    setWindowTitle(qt::ToQString(texts.caption));
    lblVersion_->setText(qt::ToQString(texts.version));
    lblVersion_->adjustSize();
    lblTitle_->setText(qt::ToQString(texts.title));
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
