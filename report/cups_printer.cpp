#include "report/cups_printer.h"

#include <cups/cups.h>

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <cstring>
#include <memory>
#include <string>

#include "report/window_page.h"

namespace report {
namespace {

struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

[[noreturn]] void Fail(const std::string& what) {
    throw PrintError(what + ": " + cupsLastErrorString());
}

bool OptionIs(const cups_dest_t& dest, const char* name, const char* value) {
    const char* v = cupsGetOption(name, dest.num_options, dest.options);
    return v != nullptr && std::strcmp(v, value) == 0;
}

// The destination's default paper and its printable area; A4 with the toolkit's margins
// when the destination does not say.
QPageLayout DefaultPaper(cups_dest_t* dest, cups_dinfo_t* info) {
    cups_size_t size{};
    if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size) &&
        size.width > 0 && size.length > 0) {
        const QPageSize page(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter,
                             QString(), QPageSize::ExactMatch);
        const QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0,
                                size.bottom / 100.0);
        return QPageLayout(page, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
    }
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                       QPageLayout::Millimeter);
}

}  // namespace

void CupsPrinter::PrintWindowImage(QWidget& window) {
    const std::unique_ptr<cups_dest_t, DestFree> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (!dest) Fail("no default printer");
    if (OptionIs(*dest, "printer-is-accepting-jobs", "false")) {
        throw PrintError("the printer " + std::string(dest->name) + " is not accepting jobs");
    }
    if (OptionIs(*dest, "printer-state", "5")) {
        throw PrintError("the printer " + std::string(dest->name) + " is stopped");
    }
    const std::unique_ptr<cups_dinfo_t, InfoFree> info(
        cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    if (!info) Fail("the printer does not answer");

    const QByteArray pdf = WindowPagePdf(window, DefaultPaper(dest.get(), info.get()), kJobTitle);
    const QByteArray title = kJobTitle.toUtf8();

    int job = 0;
    if (cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest.get(), info.get(), &job, title.constData(), 0,
                          nullptr) > IPP_STATUS_OK_EVENTS_COMPLETE ||
        job == 0) {
        Fail("the printer refused the job");
    }
    auto cancel = [&](const std::string& what) {
        const std::string reason = what + ": " + cupsLastErrorString();
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), job);
        throw PrintError(reason);
    };
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get(), job, title.constData(),
                              CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
        cancel("the page could not be sent");
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<size_t>(pdf.size())) !=
        HTTP_STATUS_CONTINUE) {
        cancel("the page could not be sent");
    }
    if (cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get()) >
        IPP_STATUS_OK_EVENTS_COMPLETE) {
        cancel("the printer did not take the page");
    }
}

}  // namespace report
