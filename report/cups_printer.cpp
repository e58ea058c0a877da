/*
 * Prints an image of a window as a one-document PDF job on the default CUPS destination. Open
 * comes first, because the paper it chooses sets the layout the page is drawn with; Submit then
 * sends the finished PDF on the same connection. One Job carries the connection, the destination
 * and its details between the two. Its deadline is fixed when it is made, so the drawing in
 * between uses up the same budget. A failed exchange is thrown as a PrintError.
 */
#include "report/cups_printer.h"

#include <cups/cups.h>

#include <QByteArray>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "report/cups_paper.h"
#include "report/wait_repainting.h"
#include "report/window_page.h"

namespace report {
namespace {

using Clock = std::chrono::steady_clock;

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
// cupsGetNamedDest returns a single destination, which is freed as an array of one.
struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

// An option the destination does not carry compares as false, so Open lets through a queue that
// reports no state.
bool OptionIs(const cups_dest_t& dest, const char* name, const char* value) {
    const char* v = cupsGetOption(name, dest.num_options, dest.options);
    return v != nullptr && std::strcmp(v, value) == 0;
}

// A missing or unreadable file gives an empty string rather than an error: nothing is inserted
// into the stream.
std::string MachinePaperSize() {
    std::ifstream file("/etc/papersize");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// One print job's exchange with the scheduler, on a connection of its own that gives up
// when the job's budget is spent, however many calls it takes.
class Job {
  public:
    explicit Job(std::chrono::milliseconds budget) : deadline_(Clock::now() + budget) {}

    // The default destination, its readiness and its paper.
    Paper Open() {
        // Connecting may use only what is left of the budget. With 250 ms left the timeout is 250;
        // with the deadline 5 ms past, it is raised from -5 to 1, so it stays positive.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        http_.reset(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 static_cast<int>(std::max<long long>(left.count(), 1)), nullptr));
        if (!http_) throw PrintError("no print scheduler answers");
        // KeepWaiting is asked after each quarter second of waiting, and it gets this Job's
        // address, so the Job must not move while the connection is open.
        httpSetTimeout(http_.get(), 0.25, &Job::KeepWaiting, this);
        dest_.reset(cupsGetNamedDest(http_.get(), nullptr, nullptr));
        if (!dest_) Fail("no default printer");
        if (OptionIs(*dest_, "printer-is-accepting-jobs", "false")) {
            throw PrintError("the printer " + std::string(dest_->name) + " is not accepting jobs");
        }
        // IPP reports the state as a number, here in text form; 5 is stopped.
        if (OptionIs(*dest_, "printer-state", "5")) {
            throw PrintError("the printer " + std::string(dest_->name) + " is stopped");
        }
        info_.reset(cupsCopyDestInfo(http_.get(), dest_.get()));
        if (!info_) Fail("the printer does not answer");
        return ChoosePaper(QueueDefault(), MachinePaperSize(),
                           QLocale::system().measurementSystem() == QLocale::ImperialUSSystem);
    }

    // The page as one job of its own, on that paper.
    void Submit(const QByteArray& pdf, const std::string& media) {
        const QByteArray title = kJobTitle.toUtf8();
        cups_option_t* options = nullptr;
        // cupsAddOption allocates the array and returns its new length. Both are needed to free
        // it, which is done before Fail can throw.
        const int count = cupsAddOption("media", media.c_str(), 0, &options);
        const ipp_status_t created = cupsCreateDestJob(http_.get(), dest_.get(), info_.get(), &job_,
                                                       title.constData(), count, options);
        cupsFreeOptions(count, options);
        // The successful IPP statuses run up to this one, so a job accepted with substituted
        // attributes still counts as created.
        if (created > IPP_STATUS_OK_EVENTS_COMPLETE || job_ == 0)
            Fail("the printer refused the job");
        // From here on the scheduler holds a job, so failures go through Cancel instead of Fail.
        // The final argument, 1, marks this as the job's last document.
        if (cupsStartDestDocument(http_.get(), dest_.get(), info_.get(), job_, title.constData(),
                                  CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
            Cancel("the page could not be sent");
        }
        if (cupsWriteRequestData(http_.get(), pdf.constData(), static_cast<size_t>(pdf.size())) !=
            HTTP_STATUS_CONTINUE) {
            Cancel("the page could not be sent");
        }
        if (cupsFinishDestDocument(http_.get(), dest_.get(), info_.get()) >
            IPP_STATUS_OK_EVENTS_COMPLETE) {
            Cancel("the printer did not take the page");
        }
    }

  private:
    // libcups asks each time a wait has lasted the timeout: go on until the deadline.
    static int KeepWaiting(http_t*, void* self) {
        return Clock::now() < static_cast<Job*>(self)->deadline_ ? 1 : 0;
    }

    // Gives nullopt when the queue names no default medium. A name whose size cannot be looked up
    // is still returned, without margins from CUPS. The margins are copied in CUPS's unit,
    // hundredths of a millimetre: 635 means 6.35 mm.
    std::optional<QueueMedia> QueueDefault() const {
        ipp_attribute_t* media =
            cupsFindDestDefault(http_.get(), dest_.get(), info_.get(), "media");
        const char* name = media != nullptr ? ippGetString(media, 0, nullptr) : nullptr;
        if (name == nullptr || *name == '\0') return std::nullopt;
        QueueMedia queue{name};
        cups_size_t size{};
        if (cupsGetDestMediaByName(http_.get(), dest_.get(), info_.get(), name,
                                   CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
            queue.left = size.left, queue.top = size.top;
            queue.right = size.right, queue.bottom = size.bottom;
        }
        return queue;
    }

    // Call it straight after the failing CUPS call, before another one replaces the last error.
    [[noreturn]] static void Fail(const std::string& what) {
        throw PrintError(what + ": " + cupsLastErrorString());
    }

    [[noreturn]] void Cancel(const std::string& what) {
        // The reason is read first, since cancelling the job is itself a CUPS call and can
        // overwrite the last error.
        const std::string reason = what + ": " + cupsLastErrorString();
        // Once the budget is spent no cancel is attempted, as it would mean waiting on the
        // scheduler again.
        if (Clock::now() < deadline_) cupsCancelDestJob(http_.get(), dest_.get(), job_);
        throw PrintError(reason);
    }

    Clock::time_point deadline_;
    // Members are destroyed in reverse order, so the details and the destination are released
    // before their connection closes.
    std::unique_ptr<http_t, HttpClose> http_;
    std::unique_ptr<cups_dest_t, DestFree> dest_;
    std::unique_ptr<cups_dinfo_t, InfoFree> info_;
    int job_ = 0;
};

QPageLayout LayoutOf(const Paper& paper) {
    // ExactMatch keeps Qt from replacing the size with a standard one that is merely close.
    const QPageSize size(QSizeF(paper.width, paper.length), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait,
                       QMarginsF(paper.left, paper.top, paper.right, paper.bottom),
                       QPageLayout::Millimeter);
}

}  // namespace

void CupsPrinter::PrintWindowImage(QWidget& window) {
    Job job(budget_);
    Paper paper;
    WaitRepainting([&] { paper = job.Open(); });
    const QByteArray pdf = WindowPagePdf(window, LayoutOf(paper), kJobTitle);
    WaitRepainting([&] { job.Submit(pdf, paper.media); });
}

}  // namespace report
