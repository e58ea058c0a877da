#include "win32/spooler.h"

#include <winspool.h>

#include <vector>

#include "win32/gdi_printer.h"

namespace win32 {

std::string PrinterProblem(DWORD status, DWORD attributes) {
    if (status & PRINTER_STATUS_PAUSED) return "the printer is stopped";
    if (status & PRINTER_STATUS_PENDING_DELETION) return "the printer is being removed";
    if ((status & PRINTER_STATUS_OFFLINE) || (attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE)) {
        return "the printer is offline";
    }
    if (status & PRINTER_STATUS_NOT_AVAILABLE) return "the printer is not available";
    if (status & PRINTER_STATUS_ERROR) return "the printer reports an error";
    return {};
}

std::string JobProblem(DWORD status) {
    if (status & (JOB_STATUS_DELETING | JOB_STATUS_DELETED)) return "the job was cancelled";
    if (status & JOB_STATUS_PAUSED) return "the job is held";
    if (status & JOB_STATUS_BLOCKED_DEVQ) return "the printer refused the job";
    if (status & (JOB_STATUS_ERROR | JOB_STATUS_OFFLINE | JOB_STATUS_PAPEROUT |
                  JOB_STATUS_USER_INTERVENTION)) {
        return "the job is stopped at the printer";
    }
    return {};
}

namespace {

class WinSpooler : public Spooler {
  public:
    std::wstring DefaultPrinter() override {
        using GetDefault = BOOL(WINAPI*)(LPWSTR, LPDWORD);
        const auto get = Find<GetDefault>("GetDefaultPrinterW");
        DWORD size = 0;
        get(nullptr, &size);
        if (size == 0) throw PrintError("no default printer");
        std::vector<wchar_t> name(size, L'\0');
        if (!get(name.data(), &size)) throw PrintError("no default printer");
        return name.data();
    }

    std::string PrinterState(const std::wstring& printer) override {
        const Open open(*this, printer);
        using Get = BOOL(WINAPI*)(HANDLE, DWORD, LPBYTE, DWORD, LPDWORD);
        const auto get = Find<Get>("GetPrinterW");
        DWORD size = 0;
        get(open.handle, 2, nullptr, 0, &size);
        std::vector<BYTE> info(size);
        if (size == 0 || !get(open.handle, 2, info.data(), size, &size)) {
            throw PrintError("the printer's state cannot be read");
        }
        const auto* state = reinterpret_cast<const PRINTER_INFO_2W*>(info.data());
        return PrinterProblem(state->Status, state->Attributes);
    }

    std::string JobState(const std::wstring& printer, int job) override {
        const Open open(*this, printer);
        using Get = BOOL(WINAPI*)(HANDLE, DWORD, DWORD, LPBYTE, DWORD, LPDWORD);
        const auto get = Find<Get>("GetJobW");
        DWORD size = 0;
        get(open.handle, static_cast<DWORD>(job), 1, nullptr, 0, &size);
        std::vector<BYTE> info(size);
        if (size == 0 || !get(open.handle, static_cast<DWORD>(job), 1, info.data(), size, &size)) {
            return {};  // no longer the spooler's
        }
        return JobProblem(reinterpret_cast<const JOB_INFO_1W*>(info.data())->Status);
    }

    void Cancel(const std::wstring& printer, int job) override {
        const Open open(*this, printer);
        using Set = BOOL(WINAPI*)(HANDLE, DWORD, DWORD, LPBYTE, DWORD);
        Find<Set>("SetJobW")(open.handle, static_cast<DWORD>(job), 0, nullptr, JOB_CONTROL_DELETE);
    }

  private:
    template <typename F>
    F Find(const char* name) {
        if (library_ == nullptr) library_ = LoadLibraryW(L"winspool.drv");
        if (library_ == nullptr) throw PrintError("no print spooler");
        const auto f = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library_, name)));
        if (f == nullptr) throw PrintError("no print spooler");
        return f;
    }

    // A printer opened for one question.
    struct Open {
        using OpenPrinter = BOOL(WINAPI*)(LPWSTR, LPHANDLE, LPPRINTER_DEFAULTSW);
        using ClosePrinter = BOOL(WINAPI*)(HANDLE);
        Open(WinSpooler& spooler, const std::wstring& printer)
            : close(spooler.Find<ClosePrinter>("ClosePrinter")) {
            std::wstring name = printer;
            if (!spooler.Find<OpenPrinter>("OpenPrinterW")(name.data(), &handle, nullptr)) {
                throw PrintError("the printer cannot be opened");
            }
        }
        ~Open() { close(handle); }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
        ClosePrinter close;
        HANDLE handle = nullptr;
    };

    HMODULE library_ = nullptr;
};

}  // namespace

std::shared_ptr<Spooler> SystemSpooler() {
    static const std::shared_ptr<Spooler> spooler = std::make_shared<WinSpooler>();
    return spooler;
}

}  // namespace win32
