#include "window/print/cups_printer.h"

#include <cups/cups.h>

#include <QByteArray>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "window/print/cups_paper.h"
#include "window/print/wait_repainting.h"
#include "window/print/window_page.h"

namespace report {
namespace {

using TimePoint = PrintClock::TimePoint;

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

bool OptionIs(const cups_dest_t& dest, const char* name, const char* value) {
    const char* v = cupsGetOption(name, dest.num_options, dest.options);
    return v != nullptr && std::strcmp(v, value) == 0;
}

std::string MachinePaperSize() {
    std::ifstream file("/etc/papersize");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Ends a connection's exchange at a deadline: libcups waits on a socket for as long as its
// timeout allows per read, and a scheduler that trickles its bytes would keep it reading
// past any deadline. Shutting the socket down makes the waiting call return at once.
class Watchdog {
  public:
    explicit Watchdog(const PrintClock& clock) : clock_(clock) {}
    ~Watchdog() { Done(); }

    void Watch(http_t* http, TimePoint deadline) {
        Done();
        done_ = false;
        thread_ = std::thread([this, http, deadline] {
            std::unique_lock lock(mutex_);
            if (!clock_.WaitUntil(lock, woken_, deadline, [this] { return done_; })) {
                httpShutdown(http);
            }
        });
    }

    // The exchange is over: the connection is left alone from here on.
    void Done() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        woken_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

  private:
    const PrintClock& clock_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = true;
    std::thread thread_;
};

// One print job's exchange with the scheduler, on a connection of its own that gives up
// when the job's budget is spent, however many calls it takes.
class Job {
  public:
    Job(std::chrono::milliseconds budget, const PrintClock& clock)
        : clock_(clock), budget_(budget), deadline_(clock.Now() + budget), watchdog_(clock) {}

    // The default destination, its readiness and its paper.
    Paper Open() {
        http_.reset(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 static_cast<int>(std::max<long long>(Left().count(), 1)),
                                 nullptr));
        if (!http_) {
            if (clock_.Now() >= deadline_) throw PrintError(NoAnswer());
            throw PrintError("no print scheduler answers at " + std::string(cupsServer()));
        }
        watchdog_.Watch(http_.get(), deadline_);
        Arm();
        dest_.reset(cupsGetNamedDest(http_.get(), nullptr, nullptr));
        if (!dest_) Fail("no default printer");
        if (OptionIs(*dest_, "printer-is-accepting-jobs", "false")) {
            throw PrintError("the printer " + std::string(dest_->name) + " is not accepting jobs");
        }
        if (OptionIs(*dest_, "printer-state", "5")) {
            throw PrintError("the printer " + std::string(dest_->name) + " is stopped");
        }
        Arm();
        info_.reset(cupsCopyDestInfo(http_.get(), dest_.get()));
        if (!info_) Fail("the printer does not answer");
        Arm();
        return ChoosePaper(QueueDefault(), MachinePaperSize(),
                           QLocale::system().measurementSystem() == QLocale::ImperialUSSystem);
    }

    // The page as one job of its own, on that paper. A job that was made and then not
    // taken whole is cancelled before the failure is reported: a retry leaves no empty job
    // behind.
    void Submit(const QByteArray& pdf, const std::string& media) {
        const QByteArray title = kJobTitle.toUtf8();
        cups_option_t* options = nullptr;
        const int count = cupsAddOption("media", media.c_str(), 0, &options);
        Arm();
        const ipp_status_t created = cupsCreateDestJob(http_.get(), dest_.get(), info_.get(), &job_,
                                                       title.constData(), count, options);
        cupsFreeOptions(count, options);
        if (created > IPP_STATUS_OK_EVENTS_COMPLETE || job_ == 0) {
            Cancel("the printer " + std::string(dest_->name) + " refused the job");
        }
        Arm();
        if (cupsStartDestDocument(http_.get(), dest_.get(), info_.get(), job_, title.constData(),
                                  CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
            Cancel("the page could not be sent");
        }
        Arm();
        if (cupsWriteRequestData(http_.get(), pdf.constData(), static_cast<size_t>(pdf.size())) !=
            HTTP_STATUS_CONTINUE) {
            Cancel("the page could not be sent");
        }
        Arm();
        // A connection lost before the answer gives "successful-ok" from libcups (the status
        // of the request before): the answer's own HTTP status tells.
        const ipp_status_t finished = cupsFinishDestDocument(http_.get(), dest_.get(), info_.get());
        if (finished > IPP_STATUS_OK_EVENTS_COMPLETE ||
            httpGetStatus(http_.get()) != HTTP_STATUS_OK) {
            Cancel("the printer did not take the page");
        }
        watchdog_.Done();
    }

  private:
    std::chrono::milliseconds Left() const {
        return std::max(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - clock_.Now()),
            std::chrono::milliseconds(0));
    }

    // Before each call: one wait of libcups may last what is left of the budget, however
    // long the scheduler pauses between its bytes; the watchdog ends the exchange at the
    // deadline whatever libcups is waiting for.
    void Arm() {
        if (clock_.Now() >= deadline_) throw PrintError(NoAnswer());
        httpSetTimeout(http_.get(), static_cast<double>(Left().count()) / 1000.0, &Job::GiveUp,
                       this);
    }
    static int GiveUp(http_t*, void* self) {
        const Job& job = *static_cast<Job*>(self);
        return job.clock_.Now() < job.deadline_ ? 1 : 0;
    }
    std::string NoAnswer() const {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(budget_.count()) / 1000.0);
        return "the print scheduler did not answer within " + std::string(seconds) + " s";
    }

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

    [[noreturn]] void Fail(const std::string& what) const {
        if (clock_.Now() >= deadline_) throw PrintError(NoAnswer());
        throw PrintError(what + ": " + Detail());
    }

    // Why the last call failed: the connection's error where it broke, else the scheduler's.
    std::string Detail() const {
        if (http_ && httpGetStatus(http_.get()) == HTTP_STATUS_ERROR && httpError(http_.get())) {
            return "the connection to the print scheduler broke (" +
                   std::string(std::strerror(httpError(http_.get()))) + ")";
        }
        return cupsLastErrorString();
    }

    // The job this attempt made, cancelled on a connection of its own (the job's may be
    // broken or ended by the watchdog), bounded by a short wait of its own.
    [[noreturn]] void Cancel(const std::string& what) {
        const bool late = clock_.Now() >= deadline_;
        const std::string reason = late ? NoAnswer() : what + ": " + Detail();
        watchdog_.Done();
        if (job_ != 0) CancelJob(dest_->name, job_);
        throw PrintError(reason);
    }

    static void CancelJob(const char* printer, int job) {
        constexpr int kCancelWaitMs = 3000;
        std::unique_ptr<http_t, HttpClose> http(httpConnect2(cupsServer(), ippPort(), nullptr,
                                                             AF_UNSPEC, cupsEncryption(), 1,
                                                             kCancelWaitMs, nullptr));
        if (!http) return;
        httpSetTimeout(http.get(), kCancelWaitMs / 1000.0, nullptr, nullptr);
        cupsCancelJob2(http.get(), printer, job, 0);
    }

    const PrintClock& clock_;
    std::chrono::milliseconds budget_;
    TimePoint deadline_;
    std::unique_ptr<http_t, HttpClose> http_;
    std::unique_ptr<cups_dest_t, DestFree> dest_;
    std::unique_ptr<cups_dinfo_t, InfoFree> info_;
    int job_ = 0;
    Watchdog watchdog_;  // last: it stops before the connection closes
};

QPageLayout LayoutOf(const Paper& paper) {
    const QPageSize size(QSizeF(paper.width, paper.length), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait,
                       QMarginsF(paper.left, paper.top, paper.right, paper.bottom),
                       QPageLayout::Millimeter);
}

}  // namespace

void CupsPrinter::PrintWindowImage(QWidget& window) {
    Job job(budget_, *clock_);
    Paper paper;
    WaitRepainting([&] { paper = job.Open(); });
    const QByteArray pdf = WindowPagePdf(window, LayoutOf(paper), kJobTitle);
    WaitRepainting([&] { job.Submit(pdf, paper.media); });
}

}  // namespace report
