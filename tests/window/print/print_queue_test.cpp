// File > Print through the real printer onto real queues: a private CUPS scheduler that
// these tests start and stop themselves. Its queues print to /dev/null; the scheduler keeps
// every submitted document in its spool, inside the build folder, and the checks read it.
#include <cups/cups.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dark_palette.h"
#include "form1_fixture.h"
#include "socket_proxy.h"
#include "window/print/cups_printer.h"
#include "window/print/qt_printer.h"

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

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The scheduler lives in a folder of its own under /tmp for the whole test program: its
// filters run as lp and must reach the jobs in its spool, which a checkout in a closed home
// folder would not let them, and a Unix socket's path must be short. It is stopped, and its
// folder removed, when this process ends, however it ends.
class PrivateCups : public ::testing::Environment {
  public:
    void SetUp() override {
        if (geteuid() != 0) {
            skipReason = "the private scheduler is tested as root";
            return;
        }
        char pattern[] = "/tmp/table54b-cups-XXXXXX";
        dir = mkdtemp(pattern);
        const Output started =
            Shell(Quoted(script) + " start " + Quoted(dir) + " " + std::to_string(getpid()));
        ASSERT_EQ(started.status, 0) << started.text;
        socket = dir + "/run/cups.sock";
        UseServer(socket);
    }
    void TearDown() override {
        if (!dir.empty())
            Shell(Quoted(script) + " stop " + Quoted(dir) + "; rm -rf " + Quoted(dir));
    }

    static void UseServer(const std::string& server) {
        setenv("CUPS_SERVER", server.c_str(), 1);
        cupsSetServer(server.c_str());  // libcups keeps the server it read first
    }

    const std::string script = TABLE54B_PRIVATE_CUPS_SCRIPT;
    std::string dir;
    std::string socket;
    std::string skipReason;
};

PrivateCups* cups = nullptr;

std::set<fs::path> FilesIn(const fs::path& folder) {
    std::set<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) files.insert(entry.path());
    return files;
}

// A page rendered in grey at 72 dots per inch: one pixel is one point.
struct Raster {
    int width = 0, height = 0;
    std::string grey;  // one byte per pixel, row by row
    int At(int x, int y) const {
        return static_cast<unsigned char>(grey[static_cast<std::size_t>(y * width + x)]);
    }
};

Raster Render(const fs::path& pdf, const fs::path& prefix) {
    Raster page;
    const Output made = Shell("pdftoppm -r 72 -gray -singlefile " + Quoted(pdf.string()) + " " +
                              Quoted(prefix.string()));
    if (made.status != 0) return page;
    const std::string pgm = FileText(prefix.string() + ".pgm");
    std::istringstream header(pgm);
    std::string magic;
    int maxValue = 0;
    header >> magic >> page.width >> page.height >> maxValue;
    if (magic != "P5" || maxValue != 255) return {};
    const auto start = static_cast<std::size_t>(header.tellg()) + 1;
    const auto pixels =
        static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height);
    page.grey = pgm.substr(start, pixels);
    if (page.grey.size() != pixels) return {};
    return page;
}

// The smallest rectangle holding every pixel that is not paper white.
struct Box {
    int left, top, right, bottom;
};
Box InkBox(const Raster& page) {
    Box box{page.width, page.height, -1, -1};
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (page.At(x, y) >= 250) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                   std::max(box.bottom, y)};
        }
    }
    return box;
}

int InkPixels(const Raster& page) {
    int ink = 0;
    for (const char c : page.grey) ink += static_cast<unsigned char>(c) < 128 ? 1 : 0;
    return ink;
}

// The pixels where two pages of one size differ by more than a quarter of black to white.
int DifferentPixels(const Raster& a, const Raster& b) {
    int different = 0;
    for (std::size_t i = 0; i < a.grey.size() && i < b.grey.size(); ++i) {
        const int d = static_cast<unsigned char>(a.grey[i]) - static_cast<unsigned char>(b.grey[i]);
        different += std::abs(d) > 64 ? 1 : 0;
    }
    return different;
}

class PrintQueue : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!cups->skipReason.empty()) GTEST_SKIP() << cups->skipReason;
        ASSERT_FALSE(cups->socket.empty()) << "the private scheduler did not start";
        PrivateCups::UseServer(cups->socket);
        Lp("for q in table54b-test table54b-letter table54b-borderless; do cupsenable $q; "
           "cupsaccept $q; done; lpadmin -d table54b-test");
        spoolBefore = FilesIn(cups->dir + "/spool");
        errorLogBefore = ErrorLog().size();
        Open(nullptr);
    }
    void TearDown() override { PrivateCups::UseServer(cups->socket); }

    // A shown window; with no printer given, the real one.
    void Open(std::shared_ptr<report::WindowPrinter> printer) {
        form.reset();
        messages = std::make_shared<testing::RecordingMessageBox>();
        form = std::make_unique<Form1>(Form1::Services{
            .messages = messages,
            .locale =
                std::make_shared<QtLocaleSource>(QLocale(QLocale::English, QLocale::UnitedStates)),
            .printer = std::move(printer)});
        form->show();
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
    // The one document this test submitted, once the scheduler is done with it (at most
    // 30 s on a loaded machine); empty when there is not exactly one. A job the scheduler
    // gave up on ends the wait at once: its reason is in the error log.
    fs::path TheSpooledDocument() const {
        for (int i = 0; i < 300; ++i) {
            if (Lp("lpstat -o").text.empty() && !NewSpooledDocuments().empty()) break;
            if (ErrorLog().size() > errorLogBefore && JobFailed()) return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const auto documents = NewSpooledDocuments();
        if (documents.size() != 1) return {};
        return *documents.begin();
    }
    // The job's "media", from the attributes the scheduler keeps beside its document
    // (c<job>, IPP encoded: a tag, the name's length and name, the value's length and value).
    static std::string JobMedia(const fs::path& document) {
        const std::string name = document.filename().string();
        const std::string attributes =
            FileText(document.parent_path() / ("c" + name.substr(1, name.size() - 5)));
        const std::string key("\0\5media", 7);
        const std::size_t at = attributes.find(key);
        if (at == std::string::npos || at + key.size() + 2 > attributes.size()) return "";
        const auto high = static_cast<unsigned char>(attributes[at + key.size()]);
        const auto low = static_cast<unsigned char>(attributes[at + key.size() + 1]);
        return attributes.substr(at + key.size() + 2, std::size_t{high} * 256 + low);
    }
    std::string ErrorLog() const { return FileText(cups->dir + "/log/error_log"); }
    // What the scheduler logged since the test began says a job's filter or backend failed.
    bool JobFailed() const {
        const std::string since = ErrorLog().substr(errorLogBefore);
        return since.find("Filter failed") != std::string::npos ||
               since.find("Backend failed") != std::string::npos;
    }

    std::set<fs::path> spoolBefore;
    std::size_t errorLogBefore = 0;
    std::shared_ptr<testing::RecordingMessageBox> messages;
    std::unique_ptr<Form1> form;
};

TEST_F(PrintQueue, TheTypicalCalculationGivesOneJobOfOnePageWithItsText) {
    TypicalCalculation();
    const auto started = std::chrono::steady_clock::now();
    Print();
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(messages->shown.empty()) << messages->shown.front().second;

    const fs::path spooled = TheSpooledDocument();
    ASSERT_FALSE(spooled.empty()) << ErrorLog();
    const std::string document = Quoted(spooled.string());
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
    // Well under a second with a working local queue; reported, not asserted.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    std::printf("the print command took %lld ms\n", static_cast<long long>(ms));
}

// A word of the page's text with its place, as pdftotext -bbox gives it (points).
struct PageWord {
    std::string text;
    double xMin, yMin, xMax, yMax;
};
std::vector<PageWord> WordsOf(const fs::path& pdf) {
    std::vector<PageWord> words;
    const std::string html = Shell("pdftotext -bbox " + Quoted(pdf.string()) + " -").text;
    for (std::size_t at = html.find("<word "); at != std::string::npos;
         at = html.find("<word ", at + 1)) {
        PageWord w{};
        if (std::sscanf(html.c_str() + at,
                        "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &w.xMin,
                        &w.yMin, &w.xMax, &w.yMax) != 4) {
            continue;
        }
        const std::size_t start = html.find('>', at) + 1;
        w.text = html.substr(start, html.find("</word>", start) - start);
        words.push_back(w);
    }
    return words;
}

// The quantity on the page whole and from its first character, in its field before its
// unit, however long the operator typed it (up to what fits at the legible minimum).
class LongQuantity : public PrintQueue, public ::testing::WithParamInterface<const char*> {};

TEST_P(LongQuantity, IsOnThePageWholeBetweenItsCaptionAndItsUnit) {
    form->findChild<QLineEdit*>("Text1")->setText(GetParam());
    form->findChild<QComboBox*>("Combo2")->setCurrentIndex(430);
    form->findChild<QComboBox*>("Combo1")->setCurrentIndex(1500);
    form->findChild<QPushButton*>("Command3")->click();
    Print();
    ASSERT_TRUE(messages->shown.empty()) << messages->shown.front().second;
    const fs::path spooled = TheSpooledDocument();
    ASSERT_FALSE(spooled.empty()) << ErrorLog();
    const std::vector<PageWord> words = WordsOf(spooled);
    auto find = [&](const std::string& text) -> const PageWord* {
        for (const PageWord& w : words) {
            if (w.text == text) return &w;
        }
        return nullptr;
    };
    const PageWord* quantity = find(GetParam());
    // The factor's text starts at the left of its field, the quantity's column.
    const PageWord* vcf = find(form->findChild<QLabel*>("Label10")->text().toStdString());
    ASSERT_NE(quantity, nullptr) << "the quantity is not whole on the page";
    ASSERT_NE(vcf, nullptr);
    const PageWord* unit = nullptr;  // the "m3" on the quantity's line
    for (const PageWord& w : words) {
        if (w.text == "m3" && std::abs(w.yMin - quantity->yMin) < 8) unit = &w;
    }
    ASSERT_NE(unit, nullptr);
    EXPECT_GT(quantity->xMin, vcf->xMin - 1.5) << "the quantity starts before its field";
    EXPECT_LT(quantity->xMax, unit->xMin) << "the quantity runs past its field";
    // On the screen it is an ordinary text field again, as it was.
    EXPECT_EQ(form->findChild<QLineEdit*>("Text1")->text().toStdString(), GetParam());
    EXPECT_FALSE(form->findChild<QLineEdit*>("Text1")->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Quantities, LongQuantity,
                         ::testing::Values("120", "125000.12345", "12345678.901",
                                           "1234567890.1234"),
                         [](const auto& row) {
                             return "Row" + std::to_string(row.index) + "Chars" +
                                    std::to_string(std::strlen(row.param));
                         });

// Results too long for their fields even at the legible minimum are whole on the page, in
// lines, with nothing of the window lost below them.
TEST_F(PrintQueue, AbsurdResultsAreWholeOnThePageInLines) {
    form->findChild<QLineEdit*>("Text1")->setText("1e300");
    form->findChild<QComboBox*>("Combo2")->setCurrentIndex(430);
    form->findChild<QComboBox*>("Combo1")->setCurrentIndex(1500);
    form->findChild<QPushButton*>("Command3")->click();
    Print();
    ASSERT_TRUE(messages->shown.empty()) << messages->shown.front().second;
    const fs::path spooled = TheSpooledDocument();
    ASSERT_FALSE(spooled.empty()) << ErrorLog();
    std::string text = Shell("pdftotext -raw " + Quoted(spooled.string()) + " -").text;
    std::erase_if(text, [](char c) { return c == '\n' || c == ' '; });
    for (const char* result : {"Label13", "Label14"}) {
        const std::string whole = form->findChild<QLabel*>(result)->text().toStdString();
        EXPECT_GT(whole.size(), 300u);
        EXPECT_NE(text.find(whole), std::string::npos) << result << " is not whole on the page";
    }
    for (const char* caption : {"Tonnes", "expantion", "Vacuum"}) {
        EXPECT_NE(text.find(caption), std::string::npos) << caption << " is not on the page";
    }
}

// Each queue's own default paper, never a borderless one; the whole window at least 10 mm
// inside every edge; the job's media naming the page's own size.
struct QueuePaper {
    const char* queue;
    const char* media;
    int widthPt, lengthPt;  // the page size pdfinfo reports, rounded
};

class PaperOfTheQueue : public PrintQueue, public ::testing::WithParamInterface<QueuePaper> {};

TEST_P(PaperOfTheQueue, IsThePageSizeWithTheWindowInsideTenMillimetres) {
    const QueuePaper& want = GetParam();
    Lp(std::string("lpadmin -d ") + want.queue);
    TypicalCalculation();
    Print();
    ASSERT_TRUE(messages->shown.empty()) << messages->shown.front().second;
    const fs::path spooled = TheSpooledDocument();
    ASSERT_FALSE(spooled.empty()) << ErrorLog();

    const Output info = Shell("pdfinfo " + Quoted(spooled.string()));
    double width = 0, length = 0;
    const std::size_t at = info.text.find("Page size:");
    ASSERT_NE(at, std::string::npos) << info.text;
    ASSERT_EQ(std::sscanf(info.text.c_str() + at, "Page size: %lf x %lf", &width, &length), 2);
    EXPECT_NEAR(width, want.widthPt, 0.5) << info.text;
    EXPECT_NEAR(length, want.lengthPt, 0.5) << info.text;

    EXPECT_EQ(JobMedia(spooled), want.media);

    const Raster page = Render(spooled, spooled.string() + "-page");
    ASSERT_EQ(page.width, std::lround(width));
    const Box ink = InkBox(page);
    ASSERT_GE(ink.right, ink.left) << "an empty page";
    const double tenMm = 10.0 / 25.4 * 72.0;  // in points, one pixel each
    EXPECT_GE(ink.left, tenMm - 1);
    EXPECT_GE(ink.top, tenMm - 1);
    EXPECT_LE(ink.right, page.width - tenMm);
    EXPECT_LE(ink.bottom, page.height - tenMm);
    // The window keeps its size on the page: it fits, so it is not scaled down.
    const QSize client = form->centralWidget()->size();
    EXPECT_GT(ink.right - ink.left, client.width() * 72 / 96 * 8 / 10);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeQueues, PaperOfTheQueue,
    ::testing::Values(QueuePaper{"table54b-test", "iso_a4_210x297mm", 595, 842},
                      QueuePaper{"table54b-letter", "na_letter_8.5x11in", 612, 792},
                      QueuePaper{"table54b-borderless", "na_letter_8.5x11in", 612, 792}),
    [](const auto& row) { return std::string(row.param.queue + std::strlen("table54b-")); });

// Under a dark desktop theme the page reads as clearly as under the standard scheme: it is
// the same page, dark ink on white, to within the odd pixel.
TEST_F(PrintQueue, ADarkThemePrintsTheSamePageAsTheStandardScheme) {
    TypicalCalculation();
    Print();
    const fs::path standard = TheSpooledDocument();
    ASSERT_FALSE(standard.empty()) << ErrorLog();
    const Raster standardPage = Render(standard, standard.string() + "-page");

    const QPalette saved = QApplication::palette();
    QApplication::setPalette(testing::DarkPalette());
    spoolBefore = FilesIn(cups->dir + "/spool");
    Open(nullptr);
    TypicalCalculation();
    Print();
    QApplication::setPalette(saved);
    const fs::path themed = TheSpooledDocument();
    ASSERT_FALSE(themed.empty()) << ErrorLog();
    const Raster themedPage = Render(themed, themed.string() + "-page");

    ASSERT_EQ(themedPage.grey.size(), standardPage.grey.size());
    const int ink = InkPixels(standardPage);
    EXPECT_GT(ink, 500) << "an empty page";
    EXPECT_LT(DifferentPixels(themedPage, standardPage), ink / 20)
        << "the dark theme's page differs: " << themed << " against " << standard;
    const Output text = Shell("pdftotext -layout " + Quoted(themed.string()) + " -");
    for (const char* shown : {"Temperature", "V.C.F.", "0.9917", "119.004", "101.153"}) {
        EXPECT_NE(text.text.find(shown), std::string::npos) << shown << " in\n" << text.text;
    }
}

// Nor does a style sheet of light text on a dark ground, which colours the controls itself
// (table54b -stylesheet dark.qss): the page is dark ink on white all the same.
TEST_F(PrintQueue, ADarkStyleSheetPrintsDarkInkOnWhite) {
    TypicalCalculation();
    Print();
    const fs::path standard = TheSpooledDocument();
    ASSERT_FALSE(standard.empty()) << ErrorLog();
    const Raster standardPage = Render(standard, standard.string() + "-page");

    qApp->setStyleSheet(
        "QWidget { color: #e8e8e8; background-color: #1e1e1e; }"
        "QLineEdit, QComboBox { color: #ffffff; background-color: #2d2d2d; }");
    spoolBefore = FilesIn(cups->dir + "/spool");
    Open(nullptr);
    TypicalCalculation();
    QApplication::processEvents();
    std::map<std::string, std::pair<QFont, QRect>> looks;
    const auto controls = form->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : controls) looks[w->objectName().toStdString()] = {w->font(), w->geometry()};
    Print();
    for (QWidget* w : controls) {
        const auto& [font, place] = looks[w->objectName().toStdString()];
        EXPECT_EQ(w->font().toString().toStdString(), font.toString().toStdString())
            << w->objectName().toStdString() << " after the print";
        EXPECT_EQ(w->geometry(), place) << w->objectName().toStdString() << " after the print";
    }
    qApp->setStyleSheet(QString());
    const fs::path sheeted = TheSpooledDocument();
    ASSERT_FALSE(sheeted.empty()) << ErrorLog();
    const Raster sheetedPage = Render(sheeted, sheeted.string() + "-page");

    ASSERT_EQ(sheetedPage.grey.size(), standardPage.grey.size());
    const int ink = InkPixels(standardPage);
    EXPECT_GT(ink, 500) << "an empty page";
    // About as much ink as the standard page, not a dark ground under light text.
    EXPECT_LT(InkPixels(sheetedPage), ink * 3 / 2) << sheeted;
    EXPECT_GT(InkPixels(sheetedPage), ink / 2) << sheeted;
    const Output text = Shell("pdftotext -layout " + Quoted(sheeted.string()) + " -");
    for (const char* shown : {"Temperature", "V.C.F.", "0.9917", "119.004", "101.153"}) {
        EXPECT_NE(text.text.find(shown), std::string::npos) << shown << " in\n" << text.text;
    }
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
    EXPECT_TRUE(NewSpooledDocuments().empty());
    EXPECT_FALSE(form->findChild<QPushButton*>("Command3")->isHidden());
}

TEST_F(PrintQueue, AStoppedQueueGivesTwoMessagesAndNoPage) {
    Lp("cupsdisable table54b-test");
    Print();
    EXPECT_EQ(messages->shown.size(), 2u);
    EXPECT_TRUE(NewSpooledDocuments().empty());
}

TEST_F(PrintQueue, NoSchedulerGivesTwoMessagesAndNoPage) {
    PrivateCups::UseServer(cups->dir + "/run/nobody-listens.sock");
    Print();
    EXPECT_EQ(messages->shown.size(), 2u);
    EXPECT_FALSE(form->findChild<QComboBox*>("Combo1")->isHidden());
}

// The budget's clock of a test: its time passes only once the window has gone on with its
// events (`ticks` of a timer of the window's), and then at once to the deadline.
class TicksClock : public report::PrintClock {
  public:
    explicit TicksClock(const std::atomic<int>& ticks) : ticks_(ticks) {}
    TimePoint Now() const override { return TimePoint() + elapsed_.load(); }
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& woken,
                   TimePoint deadline, const std::function<bool()>& done) const override {
        const int from = ticks_.load();
        // Checked again whenever the job wakes its watchdog, and at each tick the window
        // makes (a short wait: the ticks come from another thread's timer).
        while (!done()) {
            if (ticks_.load() >= from + 3) {
                const auto to = deadline - TimePoint();
                if (elapsed_.load() < to) elapsed_.store(to);
                return false;
            }
            woken.wait_for(lock, std::chrono::milliseconds(1));
        }
        return true;
    }
    std::chrono::steady_clock::duration Elapsed() const { return elapsed_.load(); }

  private:
    const std::atomic<int>& ticks_;
    mutable std::atomic<std::chrono::steady_clock::duration> elapsed_{};
};

// A scheduler that takes the connection and never answers: each attempt gives up when its
// budget is spent, the window goes on with its events meanwhile, and the failure is the
// usual one. The budget runs on the test's clock: what is asserted is the budget spent, not
// how long a machine took.
TEST_F(PrintQueue, ASchedulerThatNeverAnswersGivesTwoMessagesWithinTheBudget) {
    const std::string path = cups->dir + "/run/silent.sock";
    ::unlink(path.c_str());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 16), 0);  // connections wait in the backlog, never answered
    PrivateCups::UseServer(path);

    constexpr std::chrono::milliseconds budget{2000};
    std::atomic<int> ticks{0};
    const auto clock = std::make_shared<TicksClock>(ticks);
    Open(std::make_shared<report::CupsPrinter>(budget, clock));
    TypicalCalculation();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    Print();
    ticker.stop();
    ::close(listener);
    ::unlink(path.c_str());

    ASSERT_EQ(messages->shown.size(), 2u);
    for (const auto& [title, prompt] : messages->shown) {
        EXPECT_EQ(title, "Priter Error");
        EXPECT_EQ(prompt, "Check printer");
    }
    EXPECT_GE(ticks.load(), 6) << "the window's events waited for the scheduler";
    EXPECT_EQ(clock->Elapsed(), 2 * budget) << "each attempt spends its whole budget, no more";
    EXPECT_FALSE(form->findChild<QPushButton*>("Command3")->isHidden());
}

// What the program writes on standard error while it runs, read back afterwards.
class CapturedStderr {
  public:
    explicit CapturedStderr(const fs::path& file) : file_(file) {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~CapturedStderr() { Restore(); }
    std::string Text() {
        Restore();
        return FileText(file_);
    }

  private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    fs::path file_;
    int saved_ = -1;
};

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "Check printer" says nothing more; standard error says why, one line for each attempt.
struct FailureReason {
    const char* name;
    const char* setUp;  // run against the private scheduler; empty: no scheduler at all
    const char* reason;
};

class PrintFailureReason : public PrintQueue,
                           public ::testing::WithParamInterface<FailureReason> {};

TEST_P(PrintFailureReason, GoesToStandardErrorAsOneLineAnAttempt) {
    const FailureReason& c = GetParam();
    if (*c.setUp != '\0') {
        Lp(c.setUp);
    } else {
        PrivateCups::UseServer(cups->dir + "/run/nobody-listens.sock");
    }
    CapturedStderr captured(cups->dir + "/stderr-" + c.name);
    Print();
    const std::vector<std::string> lines = LinesOf(captured.Text());
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown.front().second, "Check printer");
    ASSERT_EQ(lines.size(), 2u) << captured.Text();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.rfind("table54b: the page was not printed: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Situations, PrintFailureReason,
    ::testing::Values(FailureReason{"NotAccepting", "cupsreject table54b-test",
                                    "the printer table54b-test is not accepting jobs"},
                      FailureReason{"Stopped", "cupsdisable table54b-test",
                                    "the printer table54b-test is stopped"},
                      FailureReason{"NoScheduler", "", "no print scheduler answers"}),
    [](const auto& row) { return std::string(row.param.name); });

// A scheduler behind a slow link: every byte arrives, each piece of its answers after a
// pause. The job waits out every pause, however they fall, and the page comes out (its
// budget is the never-answering test's; here it runs on a clock that stands still).
class SlowScheduler : public PrintQueue, public ::testing::WithParamInterface<int> {};

// A budget that is never spent: what the slow link's test asks is that the job takes every
// pause, whatever the machine's speed, not whether it does so within ten seconds.
class StillClock : public report::PrintClock {
  public:
    TimePoint Now() const override { return TimePoint(); }
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& woken, TimePoint,
                   const std::function<bool()>& done) const override {
        woken.wait(lock, done);
        return true;
    }
};

TEST_P(SlowScheduler, StillPrintsThePage) {
    Open(std::make_shared<report::CupsPrinter>(report::CupsPrinter::kBudget,
                                               std::make_shared<StillClock>()));
    const ::testing::SocketProxy proxy(
        cups->dir + "/run/slow.sock", cups->socket,
        {.pause = std::chrono::milliseconds(GetParam()), .cutWhenClientSends = ""});
    PrivateCups::UseServer(proxy.path());
    TypicalCalculation();
    const auto started = std::chrono::steady_clock::now();
    Print();
    const auto took = std::chrono::steady_clock::now() - started;
    PrivateCups::UseServer(cups->socket);
    EXPECT_TRUE(messages->shown.empty()) << "the page failed through the slow link";
    const fs::path spooled = TheSpooledDocument();
    ASSERT_FALSE(spooled.empty()) << ErrorLog();
    EXPECT_NE(Shell("pdfinfo " + Quoted(spooled.string())).text.find("Pages:           1\n"),
              std::string::npos);
    std::printf("through pauses of %d ms the print took %lld ms\n", GetParam(),
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

INSTANTIATE_TEST_SUITE_P(Pauses, SlowScheduler, ::testing::Values(300, 1000),
                         [](const auto& row) { return std::to_string(row.param) + "ms"; });

// The link breaks as the page is sent, after the job was made: each attempt cancels its own
// job before it reports the failure, so nothing waits on the queue afterwards.
TEST_F(PrintQueue, AJobThatFailsAfterItWasMadeIsCancelled) {
    const ::testing::SocketProxy proxy(cups->dir + "/run/cut.sock", cups->socket,
                                       {.cutWhenClientSends = "%PDF"});
    PrivateCups::UseServer(proxy.path());
    TypicalCalculation();
    Print();
    PrivateCups::UseServer(cups->socket);
    ASSERT_EQ(messages->shown.size(), 2u);
    const Output left = Lp("lpstat -o");
    EXPECT_TRUE(left.text.empty()) << "jobs left on the queue:\n" << left.text;
    // Both attempts made a job, and both were cancelled.
    const Output done = Lp("lpstat -W completed -o table54b-test");
    EXPECT_GE(LinesOf(done.text).size(), 2u) << done.text;
    EXPECT_TRUE(NewSpooledDocuments().empty());
}

// The printer for platforms without CUPS built in, here on Qt's own CUPS plugin: it puts
// the page on the default queue.
TEST_F(PrintQueue, QtsNativeEnginePrintsOnePageOnTheDefaultQueue) {
    TypicalCalculation();
    report::QtNativePrinter printer;
    printer.PrintWindowImage(*form->centralWidget());
    const fs::path spooled = TheSpooledDocument();
    ASSERT_FALSE(spooled.empty()) << ErrorLog();
    EXPECT_NE(Shell("pdfinfo " + Quoted(spooled.string())).text.find("Pages:           1\n"),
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
