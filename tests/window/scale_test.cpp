// At the scale factor this process runs with (QT_SCALE_FACTOR), every caption, value and
// list entry of both windows fits inside its control, and the icons are drawn for the
// screen's pixels.
#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cstdlib>
#include <map>

#include "form1_fixture.h"
#include "window/fit_text.h"
#include "window/frm_about.h"
#include "window/result_label.h"

namespace window {
namespace {

using testing::Form1Fixture;

// Whether the label's text, as drawn, lies inside its contents.
void ExpectLabelFits(const QLabel& label, const char* window) {
    if (label.text().isEmpty() || label.isHidden()) return;
    const QRect room = label.contentsRect();
    const int flags =
        static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect drawn =
        label.fontMetrics().boundingRect(room.adjusted(0, 0, 0, 1000), flags, label.text());
    EXPECT_LE(drawn.width(), room.width() - std::max(0, label.indent()))
        << window << " " << label.objectName().toStdString() << " \"" << label.text().toStdString()
        << "\" is cut at the side";
    EXPECT_LE(drawn.height(), room.height())
        << window << " " << label.objectName().toStdString() << " \"" << label.text().toStdString()
        << "\" is cut at the bottom";
}

void ExpectButtonFits(const QAbstractButton& button, const char* window) {
    QString text = button.text();
    text.remove('&');
    int needed = button.fontMetrics().horizontalAdvance(text);
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        needed += button.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                  button.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    } else {
        needed += button.style()->pixelMetric(QStyle::PM_ButtonMargin);  // both sides together
    }
    EXPECT_LE(needed, button.width()) << window << " " << button.objectName().toStdString();
    EXPECT_LE(button.fontMetrics().height(), button.height())
        << window << " " << button.objectName().toStdString();
}

// The widest entry of the list fits the edit field, and the open list shows it whole.
void ExpectListFits(QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = true;
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    int widest = 0;
    for (int i = 0; i < combo.count(); i += std::max(1, combo.count() / 200)) {
        widest = std::max(widest, combo.fontMetrics().horizontalAdvance(combo.itemText(i)));
    }
    widest =
        std::max(widest, combo.fontMetrics().horizontalAdvance(combo.itemText(combo.count() - 1)));
    EXPECT_LE(widest, field.width()) << combo.objectName().toStdString();
    EXPECT_GE(combo.view()->sizeHintForColumn(0), widest) << combo.objectName().toStdString();
}

class Scaled : public Form1Fixture {};

TEST_F(Scaled, EveryCaptionValueAndListFitsBothWindows) {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    ASSERT_NE(factor, nullptr) << "run with QT_SCALE_FACTOR set";
    const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
    EXPECT_DOUBLE_EQ(dpr, std::atof(factor));

    // The widest texts the window shows: the typical results, then the other mode's.
    TypeQuantity("12345.678");
    TypeInCombo("Combo2", "-17.5");
    TypeInCombo("Combo1", "1.0749");
    Click("Option4");
    Click("Command3");
    ASSERT_TRUE(messages->shown.empty());
    for (bool mass : {false, true}) {
        if (mass) {
            Click("Command1");
            TypeQuantity("9999.999");
            Click("Command3");
        }
        for (QLabel* l : form->centralWidget()->findChildren<QLabel*>())
            ExpectLabelFits(*l, "Form1");
        for (QAbstractButton* b : form->centralWidget()->findChildren<QAbstractButton*>()) {
            ExpectButtonFits(*b, "Form1");
        }
    }
    for (const char* list : {"Combo1", "Combo2", "Combo3"}) ExpectListFits(*Combo(list));

    about::FrmAboutBox aboutBox(about::SysInfoServices{});
    aboutBox.Show();
    about::FrmAbout* box = aboutBox.OpenBox();
    ASSERT_NE(box, nullptr);
    for (QLabel* l : box->findChildren<QLabel*>()) ExpectLabelFits(*l, "frmAbout");
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
        ExpectButtonFits(*b, "frmAbout");
    for (const QLabel* l : box->findChildren<QLabel*>()) {  // self-sizing labels stay inside
        EXPECT_TRUE(box->rect().contains(l->geometry())) << l->objectName().toStdString();
    }

    // Icons drawn for the screen's pixels, not a small bitmap scaled up.
    const QPixmap picture = box->findChild<QLabel*>("picIcon")->pixmap();
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), dpr);
    EXPECT_EQ(picture.size(), (QSizeF(81, 105) * dpr).toSize());
    const QPixmap icon = form->windowIcon().pixmap(QSize(32, 32), dpr);
    EXPECT_EQ(icon.size(), (QSizeF(32, 32) * dpr).toSize());
}

// A result of a million or more keeps every digit: its field keeps its size and place, and
// the caption is drawn smaller until it fits, never below a legible size. One too long for
// that is shown from its start and is whole in its tooltip; on the page it is whole, in as
// many lines as it needs.
struct LargeResult {
    const char* quantity;
    bool wholeOnScreen;
};
void PrintTo(const LargeResult& r, std::ostream* os) { *os << r.quantity; }

class LargeResults : public Form1Fixture, public ::testing::WithParamInterface<LargeResult> {};

void ExpectLegible(const QLabel& label, const char* window) {
    EXPECT_GE(label.font().pointSizeF(), kLegiblePoints - 1e-9)
        << window << " " << label.objectName().toStdString() << " is drawn too small";
}

TEST_P(LargeResults, KeepEveryDigitLegibleOnScreenAndWholeOnThePage) {
    const QRect places[] = {Label("Label13")->geometry(), Label("Label14")->geometry()};
    TypeQuantity(GetParam().quantity);
    TypeInCombo("Combo2", "-18.0");
    TypeInCombo("Combo1", "0.6500");
    Click("Command3");
    ASSERT_TRUE(messages->shown.empty());
    std::map<std::string, QString> shown;
    for (const char* result : {"Label13", "Label14"}) {
        QLabel* label = Label(result);
        EXPECT_EQ(Caption(result).find_first_not_of("0123456789,."), std::string::npos)
            << Caption(result);
        shown[result] = label->text();
        ExpectLegible(*label, "Form1");
        if (GetParam().wholeOnScreen) {
            ExpectLabelFits(*label, "Form1");
            EXPECT_EQ(dynamic_cast<const ResultLabel*>(label)->ShownText(), label->text());
        } else {
            EXPECT_TRUE(label->alignment() & Qt::AlignLeft) << "shown from its start";
            EXPECT_TRUE(label->toolTip().endsWith("\n" + label->text()))
                << label->toolTip().toStdString();
            // On the screen it ends in "…": no cut number reads as another. Its text, and
            // what a selection of it copies, stay whole.
            const auto* field = dynamic_cast<const ResultLabel*>(label);
            ASSERT_NE(field, nullptr) << result;
            const QString drawn = field->ShownText();
            EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
            EXPECT_TRUE(label->text().startsWith(drawn.chopped(1))) << drawn.toStdString();
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(drawn),
                      label->contentsRect().width() - label->indent());
            QEvent enter(QEvent::Enter);  // the mouse comes over it to select
            QApplication::sendEvent(label, &enter);
            label->setSelection(0, static_cast<int>(label->text().size()));
            EXPECT_EQ(label->selectedText(), label->text());
        }
    }
    EXPECT_EQ(Label("Label13")->geometry(), places[0]);
    EXPECT_EQ(Label("Label14")->geometry(), places[1]);
    int checked = 0;
    printer->onPrint = [&](QWidget& client) {
        for (const char* result : {"Label13", "Label14"}) {
            const QLabel* label = client.findChild<QLabel*>(result);
            ExpectLabelFits(*label, "the page");
            ExpectLegible(*label, "the page");
            EXPECT_EQ(label->text().remove('\n'), shown[result]) << "a digit lost on the page";
            EXPECT_TRUE(client.rect().contains(label->geometry())) << result;
            ++checked;
        }
    };
    Trigger("mnuPintItem");
    EXPECT_EQ(checked, 2);
    // And back as they were.
    for (const char* result : {"Label13", "Label14"})
        EXPECT_EQ(Label(result)->text(), shown[result]);
    EXPECT_EQ(Label("Label13")->geometry(), places[0]);
    EXPECT_EQ(Label("Label14")->geometry(), places[1]);
}

INSTANTIATE_TEST_SUITE_P(UpToTheLargest, LargeResults,
                         ::testing::Values(LargeResult{"1234567.89", true},
                                           LargeResult{"987654321.5", true},
                                           LargeResult{"999999999999.999", false},
                                           LargeResult{"1e20", false},
                                           LargeResult{"1e300", false}));

}  // namespace
}  // namespace window
