#include "window/print/lazy_cups_printer.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

namespace report {

std::string CupsModulePath() {
    char self[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        const std::filesystem::path installed =
            std::filesystem::path(std::string(self, static_cast<std::size_t>(n)))
                .parent_path()
                .parent_path() /
            TABLE54B_CUPS_MODULE_INSTALLED;
        std::error_code ignored;
        if (std::filesystem::exists(installed, ignored)) return installed.string();
    }
    return TABLE54B_CUPS_MODULE_BUILT;
}

void LazyCupsPrinter::PrintWindowImage(QWidget& window) {
    if (!printer_) {
        using Make = WindowPrinter* (*)();
        void* module = dlopen(CupsModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) throw PrintError(std::string("no printing module: ") + dlerror());
        const auto make = reinterpret_cast<Make>(dlsym(module, "Table54bCupsPrinter"));
        if (make == nullptr) throw PrintError("the printing module is not the program's");
        printer_.reset(make());  // the module stays loaded for the program's life
    }
    printer_->PrintWindowImage(window);
}

}  // namespace report
