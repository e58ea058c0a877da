// File > Print through the real printer onto a real queue: a private CUPS scheduler that
// these tests start and stop themselves, with a cups-pdf queue as its default.
#include <cups/cups.h>
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "../window/form1_fixture.h"
#include "report/qt_printer.h"

namespace window {
namespace {

namespace fs = std::filesystem;

struct Output {
    int status;
    std::string text;
};

// Runs a shell command of the test's own making (paths of the build tree only).
Output Shell(const std::string& command) {
    Output out{-1, ""};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.text.append(buffer, n);
    out.status = pclose(pipe);
    return out;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// The scheduler lives in the build tree (or a short folder of /tmp when the socket's path
// would be too long for a Unix socket) for the whole test program.
class PrivateCups : public ::testing::Environment {
  public:
    void SetUp() override {
        if (geteuid() != 0) {
            skipReason = "the cups-pdf backend runs only for root";
            return;
        }
        dir = fs::absolute(TABLE54B_PRINT_QUEUE_DIR).string();
        if (dir.size() > 80) {
            char pattern[] = "/tmp/table54b-cups-XXXXXX";
            dir = mkdtemp(pattern);
        }
        const Output started = Shell(Quoted(script) + " start " + Quoted(dir));
        ASSERT_EQ(started.status, 0) << started.text;
        socket = dir + "/run/cups.sock";
        UseServer(socket);
        const passwd* user = getpwuid(geteuid());
        ASSERT_NE(user, nullptr);
        pdfFolder = fs::path(user->pw_dir) / "PDF";
    }
    void TearDown() override {
        if (!dir.empty()) Shell(Quoted(script) + " stop " + Quoted(dir));
    }

    static void UseServer(const std::string& server) {
        setenv("CUPS_SERVER", server.c_str(), 1);
        cupsSetServer(server.c_str());  // libcups keeps the server it read first
    }

    const std::string script = TABLE54B_PRIVATE_CUPS_SCRIPT;
    std::string dir;
    std::string socket;
    fs::path pdfFolder;
    std::string skipReason;
};

PrivateCups* cups = nullptr;

std::set<fs::path> FilesIn(const fs::path& folder) {
    std::set<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) files.insert(entry.path());
    return files;
}

class PrintQueue : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!cups->skipReason.empty()) GTEST_SKIP() << cups->skipReason;
        ASSERT_FALSE(cups->socket.empty()) << "the private scheduler did not start";
        PrivateCups::UseServer(cups->socket);
        Lp("cupsenable table54b-test; cupsaccept table54b-test");
        pdfsBefore = FilesIn(cups->pdfFolder);
        spoolBefore = FilesIn(cups->dir + "/spool");
        messages = std::make_shared<testing::RecordingMessageBox>();
        form = std::make_unique<Form1>(
            Form1::Services{.messages = messages,
                            .locale = std::make_shared<QtLocaleSource>(
                                QLocale(QLocale::English, QLocale::UnitedStates))});
        // no printer given: the real one
        form->show();
    }
    void TearDown() override {
        for (const fs::path& p : NewPdfs()) fs::remove(p);  // leave root's PDF folder as it was
        PrivateCups::UseServer(cups->socket);
    }

    Output Lp(const std::string& command) const {
        return Shell("CUPS_SERVER=" + Quoted(cups->socket) + " sh -c " + Quoted(command));
    }

    void TypicalCalculation() const {
        form->findChild<QLineEdit*>("Text1")->setText("120");
        form->findChild<QComboBox*>("Combo2")->setCurrentIndex(430);
        form->findChild<QComboBox*>("Combo1")->setCurrentIndex(1500);
        form->findChild<QPushButton*>("Command3")->click();
        ASSERT_EQ(form->findChild<QLabel*>("Label10")->text().toStdString(), "0.9917");
    }
    void Print() const { form->findChild<QAction*>("mnuPintItem")->trigger(); }

    std::set<fs::path> NewPdfs() const {
        std::set<fs::path> fresh;
        for (const fs::path& p : FilesIn(cups->pdfFolder)) {
            if (!pdfsBefore.contains(p)) fresh.insert(p);
        }
        return fresh;
    }
    // The documents the scheduler kept as they were submitted (d<job>-001).
    std::set<fs::path> NewSpooledDocuments() const {
        std::set<fs::path> fresh;
        for (const fs::path& p : FilesIn(cups->dir + "/spool")) {
            const std::string name = p.filename().string();
            if (name.starts_with("d") && name.ends_with("-001") && !spoolBefore.contains(p)) {
                fresh.insert(p);
            }
        }
        return fresh;
    }
    // Waits until the queue is empty and the job's file is written, at most 30 s.
    void WaitForTheQueue() const {
        for (int i = 0; i < 300; ++i) {
            if (Lp("lpstat -o table54b-test").text.empty() && !NewPdfs().empty()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    std::set<fs::path> pdfsBefore;
    std::set<fs::path> spoolBefore;
    std::shared_ptr<testing::RecordingMessageBox> messages;
    std::unique_ptr<Form1> form;
};

TEST_F(PrintQueue, TheTypicalCalculationGivesOneJobOfOnePageWithItsText) {
    TypicalCalculation();
    const auto started = std::chrono::steady_clock::now();
    Print();
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(messages->shown.empty()) << messages->shown.front().second;
    WaitForTheQueue();

    const auto pdfs = NewPdfs();
    ASSERT_EQ(pdfs.size(), 1u) << Lp("cat " + Quoted(cups->dir + "/log/error_log")).text;
    const Output info = Shell("pdfinfo " + Quoted(pdfs.begin()->string()));
    EXPECT_NE(info.text.find("Pages:           1\n"), std::string::npos) << info.text;

    const auto spooled = NewSpooledDocuments();
    ASSERT_EQ(spooled.size(), 1u);
    const std::string document = Quoted(spooled.begin()->string());
    const Output submitted = Shell("pdfinfo " + document);
    EXPECT_NE(submitted.text.find("Pages:           1\n"), std::string::npos) << submitted.text;
    const Output text = Shell("pdftotext -layout " + document + " -");
    ASSERT_EQ(text.status, 0) << text.text;
    for (const char* shown : {"120", "25.0", "0.8500", "0.849", "0.9917", "119.004", "101.153",
                              "Temperature", "V.C.F.", "Vacuum", "of expantion"}) {
        EXPECT_NE(text.text.find(shown), std::string::npos) << shown << " in\n" << text.text;
    }
    for (const char* hidden : {"CALCULATE", "mt to m3", "m3 to mt", "File", "Convert"}) {
        EXPECT_EQ(text.text.find(hidden), std::string::npos) << hidden << " in\n" << text.text;
    }
    // The text is set in a real, embedded font, not drawn as empty boxes.
    const Output fonts = Shell("pdffonts " + document);
    EXPECT_NE(fonts.text.find("DejaVu"), std::string::npos) << fonts.text;
    EXPECT_NE(fonts.text.find(" yes "), std::string::npos) << fonts.text;
    // Well under a second with a working local queue (a generous bound on a loaded machine).
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    std::printf("the print command took %lld ms\n", static_cast<long long>(ms));
    EXPECT_LT(ms, 5000);
}

TEST_F(PrintQueue, AQueueRejectingJobsGivesTwoMessagesAndNoPage) {
    TypicalCalculation();
    Lp("cupsreject table54b-test");
    Print();
    EXPECT_EQ(messages->shown.size(), 2u);
    for (const auto& [title, prompt] : messages->shown) {
        EXPECT_EQ(title, "Priter Error");
        EXPECT_EQ(prompt, "Check printer");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(NewPdfs().empty());
    EXPECT_TRUE(NewSpooledDocuments().empty());
    EXPECT_FALSE(form->findChild<QPushButton*>("Command3")->isHidden());
}

TEST_F(PrintQueue, AStoppedQueueGivesTwoMessagesAndNoPage) {
    Lp("cupsdisable table54b-test");
    Print();
    EXPECT_EQ(messages->shown.size(), 2u);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(NewPdfs().empty());
}

TEST_F(PrintQueue, NoSchedulerGivesTwoMessagesAndNoPage) {
    PrivateCups::UseServer(cups->dir + "/run/nobody-listens.sock");
    Print();
    EXPECT_EQ(messages->shown.size(), 2u);
    EXPECT_FALSE(form->findChild<QComboBox*>("Combo1")->isHidden());
}

// The printer for platforms without CUPS built in, here on Qt's own CUPS plugin: it puts
// the page on the default queue, and with no default printer it says so.
TEST_F(PrintQueue, QtsNativeEnginePrintsOnePageOnTheDefaultQueue) {
    TypicalCalculation();
    report::QtNativePrinter printer;
    printer.PrintWindowImage(*form->centralWidget());
    WaitForTheQueue();
    const auto pdfs = NewPdfs();
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_NE(Shell("pdfinfo " + Quoted(pdfs.begin()->string())).text.find("Pages:           1\n"),
              std::string::npos);
}

}  // namespace
}  // namespace window

int main(int argc, char* argv[]) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    window::cups = new window::PrivateCups;
    ::testing::AddGlobalTestEnvironment(window::cups);  // gtest owns and deletes it
    return RUN_ALL_TESTS();
}
