// The About box on Qt, opened from the calculator window's Help > About.
#include "window/frm_about.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "about/stand_in_registry.h"
#include "answer_message_box.h"
#include "fake_platform.h"
#include "started_program.h"
#include "window/form1.h"
#include "window/qt_platform.h"

namespace about {
namespace {

using testing::FakeLauncher;
using testing::FakeProbe;
using testing::FakeRegistry;
using testing::Terminated;
using testing::Value;

class AboutFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        registry = std::make_shared<FakeRegistry>();
        launcher = std::make_shared<FakeLauncher>();
        notice = std::make_shared<form::testing::RecordingMessageBox>();
        about = std::make_shared<FrmAboutBox>(
            SysInfoServices{registry, std::make_shared<FakeProbe>(), launcher, notice});
        form = std::make_unique<window::Form1>(window::Form1::Services{
            .messages = std::make_shared<form::testing::RecordingMessageBox>(),
            .locale = std::make_shared<window::QtLocaleSource>(QLocale::c()),
            .about = about});
        form->show();
    }
    void TearDown() override {
        form.reset();
        about.reset();
        QApplication::processEvents();
    }

    FrmAbout* OpenAbout() {
        form->findChild<QAction*>("frmAboutItem")->trigger();
        FrmAbout* box = about->OpenBox();
        EXPECT_NE(box, nullptr);
        if (box != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        }
        return box;
    }
    template <typename T>
    static T* Get(const FrmAbout* box, const char* name) {
        T* w = box->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static std::string Text(const FrmAbout* box, const char* label) {
        return Get<QLabel>(box, label)->text().toStdString();
    }
    // Lets a deferred delete of a closed box happen.
    static void Settle() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    std::shared_ptr<FakeRegistry> registry;
    std::shared_ptr<FakeLauncher> launcher;
    std::shared_ptr<form::testing::RecordingMessageBox> notice;
    std::shared_ptr<FrmAboutBox> about;
    std::unique_ptr<window::Form1> form;
};

TEST_F(AboutFixture, OpensLoadedWithItsTextsAndTheFocusOnOK) {
    FrmAbout* box = OpenAbout();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName().toStdString(), "frmAbout");
    EXPECT_EQ(box->windowTitle().toStdString(), "About TABLE 54B");
    EXPECT_EQ(Text(box, "lblTitle"), "TABLE 54B");
    EXPECT_EQ(Text(box, "lblVersion"), "Version 2.1.0");
    EXPECT_EQ(Text(box, "lblDescription"), "All calculations in program based on Table 54B-");
    EXPECT_EQ(Text(box, "Label2"),
              "GENERALIZED PRODUCTS CORRECTION OF VOLUME TO 15 C AGAINST DENSITY AT 15 C.");
    EXPECT_EQ(Text(box, "lblDisclaimer"), "Contact point is:");
    EXPECT_EQ(Text(box, "Label3"), "Author");
    EXPECT_TRUE(Text(box, "Label1").starts_with("E-mail: "));
    EXPECT_FALSE(Text(box, "Label4").empty());
    EXPECT_EQ(Get<QPushButton>(box, "cmdSysInfo")->text().toStdString(), "&System Info...");
    EXPECT_EQ(QApplication::focusWidget(), Get<QWidget>(box, "cmdOK"));
    EXPECT_TRUE(Get<QPushButton>(box, "cmdOK")->isDefault());
    EXPECT_EQ(Get<QLabel>(box, "picIcon")->pixmap().deviceIndependentSize().toSize(),
              QSize(81, 105));
    for (const char* name : {"Line1_0", "Line1_1"})
        EXPECT_NE(box->findChild<QWidget*>(name), nullptr);
    // A fixed dialog of its own: no owner, no minimise or maximise, outside the task bar.
    EXPECT_EQ(box->parentWidget(), nullptr);
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_EQ(box->size(), QSize(363, 269));
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    // The calculator window still takes input.
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(AboutFixture, TabWalksOkPictureSysInfo) {
    FrmAbout* box = OpenAbout();
    ASSERT_NE(box, nullptr);
    std::vector<std::string> walked;
    for (int i = 0; i < 3; ++i) {
        walked.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"cmdOK", "picIcon", "cmdSysInfo"}));
}

struct CloseCase {
    const char* name;
    Qt::Key key;
    const char* focus;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class AboutCloses : public AboutFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutCloses, AndTheNextAboutLoadsANewBox) {
    FrmAbout* box = OpenAbout();
    ASSERT_NE(box, nullptr);
    Get<QWidget>(box, GetParam().focus)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), GetParam().key);
    Settle();
    EXPECT_EQ(about->OpenBox(), nullptr);
    FrmAbout* again = OpenAbout();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Text(again, "lblVersion"), "Version 2.1.0");
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutCloses,
                         ::testing::Values(CloseCase{"Escape", Qt::Key_Escape, "cmdOK"},
                                           CloseCase{"EnterOnOK", Qt::Key_Return, "cmdOK"},
                                           CloseCase{"EscapeOnSysInfo", Qt::Key_Escape,
                                                     "cmdSysInfo"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AboutFixture, EnterOnSysInfoRunsItAndTheBoxStaysOpen) {
    registry->keys[kMsinfoKey]["PATH"] = Value{kString, Terminated("C:\\msinfo32.exe")};
    launcher->programs = {"C:\\msinfo32.exe"};
    FrmAbout* box = OpenAbout();
    ASSERT_NE(box, nullptr);
    Get<QWidget>(box, "cmdSysInfo")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(launcher->started, std::vector<std::string>{"C:\\msinfo32.exe"});
    EXPECT_EQ(about->OpenBox(), box);
    EXPECT_TRUE(box->isVisible());
}

TEST_F(AboutFixture, SysInfoWithNothingFoundShowsTheOneMessage) {
    FrmAbout* box = OpenAbout();
    ASSERT_NE(box, nullptr);
    Get<QPushButton>(box, "cmdSysInfo")->click();
    EXPECT_EQ(notice->Said(), std::vector<std::string>{
                                  "TABLE 54B: System Information Is Unavailable At This Time"});
    EXPECT_TRUE(box->isVisible());
}

TEST(RealNotice, TheUnavailableMessageBearsTheApplicationsTitleAndOneButton) {
    // The box's own message box, with a registry that knows no key.
    FrmAboutBox about(SysInfoServices{std::make_shared<FakeRegistry>(), nullptr, nullptr, nullptr});
    about.Show();
    window::testing::SeenBox seen;
    window::testing::AnswerNextBox(&seen);
    about.OpenBox()->findChild<QPushButton*>("cmdSysInfo")->click();
    ASSERT_TRUE(seen.seen);  // the click returned only after the message was answered
    EXPECT_EQ(seen.title.toStdString(), "TABLE 54B");
    EXPECT_EQ(seen.text.toStdString(), "System Information Is Unavailable At This Time");
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(about.OpenBox()->isVisible());
}

// The button on this platform's real stand-in, probe and launcher, with the list of system
// information programs pointed at a program that marks its start.
TEST(RealSysInfoButton, StartsTheFirstInstalledProgramWithoutWaiting) {
    namespace fs = std::filesystem;
    char folder[] = "/tmp/table54b-button-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const fs::path program = fs::path(folder) / "sysinfo";
    fs::copy_file(TABLE54B_RECORD_START, program);
    auto notice = std::make_shared<form::testing::RecordingMessageBox>();
    FrmAboutBox about(SysInfoServices{
        std::make_shared<StandInRegistry>(std::vector<std::string>{"/nonexistent/tool", program}),
        nullptr, nullptr, notice});
    about.Show();
    about.OpenBox()->findChild<QPushButton*>("cmdSysInfo")->click();
    const testing::StartedProgram started{program};
    EXPECT_TRUE(started.WasStarted());
    EXPECT_TRUE(started.IsStillRunning());
    EXPECT_TRUE(started.EndsWhenReleased());
    EXPECT_TRUE(notice->Said().empty());
    fs::remove_all(folder);
}

TEST_F(AboutFixture, ASecondAboutWhileOpenBringsTheSameBoxWithoutLoading) {
    FrmAbout* box = OpenAbout();
    ASSERT_NE(box, nullptr);
    Get<QLabel>(box, "lblVersion")->setText("not loaded again");
    form->activateWindow();
    FrmAbout* again = OpenAbout();
    EXPECT_EQ(again, box);
    EXPECT_EQ(Text(box, "lblVersion"), "not loaded again");
}

// Runs the application's event loop with the given steps on timers, as a user would close
// windows; the loop ends as the program would. Returns exec's result (2: it never ended).
int RunProgram(const std::vector<std::pair<int, std::function<void()>>>& steps) {
    std::vector<std::unique_ptr<QTimer>> timers;
    auto at = [&timers](int ms, std::function<void()> step) {
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        QObject::connect(timer.get(), &QTimer::timeout, std::move(step));
        timer->start(ms);
        timers.push_back(std::move(timer));
    };
    for (const auto& [ms, step] : steps) at(ms, step);
    at(120000, [] { QCoreApplication::exit(2); });  // a guard only: the steps end it first
    return QApplication::exec();
}

TEST_F(AboutFixture, ClosingTheCalculatorLeavesTheProgramRunningUntilTheBoxCloses) {
    FrmAbout* box = OpenAbout();
    ASSERT_NE(box, nullptr);
    bool boxClosed = false;
    const int code =
        RunProgram({{0, [&] { form->close(); }}, {300, [&] {
                                                      EXPECT_TRUE(about->OpenBox() != nullptr);
                                                      boxClosed = true;
                                                      about->OpenBox()->close();
                                                  }}});
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(boxClosed) << "the program ended with the calculator window";
}

TEST_F(AboutFixture, ExitWithTheBoxOpenEndsTheProgramAndClosesBothWindows) {
    FrmAbout* box = OpenAbout();
    ASSERT_NE(box, nullptr);
    const int code =
        RunProgram({{0, [&] { form->findChild<QAction*>("mnuExitItem")->trigger(); }}});
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(about->OpenBox() == nullptr || !about->OpenBox()->isVisible());
}

}  // namespace
}  // namespace about
