// The Python module table54b over the C library: scalars and numpy arrays of factors (the
// arrays worked out without the GIL), the window's calculation and its steps.
#include <pybind11/eval.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <table54b.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace py = pybind11;

namespace {

const char* StatusText(int status) {
    switch (status) {
        case T54B_DENSITY_OUTSIDE_TABLE:
            return "the density is outside 650 to 1075 kg/m3";
        case T54B_NOT_FINITE:
            return "a NaN or an infinite number was given";
        case T54B_BAD_ALPHA_DECIMALS:
            return "alpha_decimals must be 0 or 7";
        case T54B_OUT_OF_MEMORY:
            return "out of memory";
        default:
            return "the calculation failed";
    }
}

[[noreturn]] void Fail(int status) {
    if (status == T54B_OUT_OF_MEMORY) throw std::bad_alloc();
    throw py::value_error(StatusText(status));
}

bool IsScalar(const py::handle& x) {
    return py::isinstance<py::float_>(x) || py::isinstance<py::int_>(x) ||
           (py::hasattr(x, "ndim") && x.attr("ndim").cast<int>() == 0);
}

py::object Vcf(const py::object& density, const py::object& temperature, int alphaDecimals) {
    if (IsScalar(density) && IsScalar(temperature)) {
        double vcf = 0;
        const int status =
            t54b_vcf(density.cast<double>(), temperature.cast<double>(), alphaDecimals, &vcf);
        if (status != T54B_OK) Fail(status);
        return py::float_(vcf);
    }
    // Any sequence or array, broadcast against each other as numpy does.
    const py::module_ numpy = py::module_::import("numpy");
    const py::tuple both = numpy.attr("broadcast_arrays")(
        numpy.attr("asarray")(density, "float64"), numpy.attr("asarray")(temperature, "float64"));
    using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;
    const Doubles d = Doubles::ensure(numpy.attr("ascontiguousarray")(both[0]));
    const Doubles t = Doubles::ensure(numpy.attr("ascontiguousarray")(both[1]));
    Doubles vcf(std::vector<py::ssize_t>(d.shape(), d.shape() + d.ndim()));
    const auto n = static_cast<std::size_t>(d.size());
    std::vector<int> statuses(n);
    int status = T54B_OK;
    {
        const double* dd = d.data();
        const double* tt = t.data();
        double* out = vcf.mutable_data();
        const py::gil_scoped_release unlocked;
        // A large array in slices on the machine's cores; each cell is on its own.
        const std::size_t cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
        const std::size_t slices = n < 65536 ? 1 : cores;
        const std::size_t step = (n + slices - 1) / slices;
        std::vector<std::thread> helpers;
        std::vector<int> sliceStatus(slices, T54B_OK);
        for (std::size_t k = 1; k < slices && k * step < n; ++k) {
            const std::size_t from = k * step, count = std::min(step, n - from);
            auto work = [=, &sliceStatus, &statuses] {
                sliceStatus[k] = t54b_vcf_array(count, dd + from, tt + from, alphaDecimals,
                                                out + from, statuses.data() + from);
            };
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                work();  // no thread to be had: this one does the slice
            }
        }
        sliceStatus[0] =
            t54b_vcf_array(std::min(step, n), dd, tt, alphaDecimals, out, statuses.data());
        for (std::thread& helper : helpers) helper.join();
        for (const int s : sliceStatus) {
            if (s != T54B_OK) status = s;
        }
    }
    if (status != T54B_OK) Fail(status);
    return vcf;
}

struct Request {
    t54b_request request{};
    std::string quantity, temperature, density;
    std::optional<std::string> correction;
    std::string decimal = ".", group;
};

std::unique_ptr<Request> RequestOf(const std::string& quantity, const std::string& temperature,
                                   const std::string& density, const py::object& correction,
                                   bool mass, bool air, bool menu, const py::object& locale,
                                   int alphaDecimals) {
    auto r = std::make_unique<Request>();
    t54b_request_init(&r->request);
    r->quantity = quantity;
    r->temperature = temperature;
    r->density = density;
    if (!correction.is_none()) r->correction = py::str(correction).cast<std::string>();
    r->request.group_size = 0;
    if (!locale.is_none()) {
        if (py::isinstance<py::str>(locale)) {
            const std::string name = locale.cast<std::string>();
            if (name != "C" && name != "POSIX") {
                throw py::value_error("locale: None, \"C\", or (decimal, group, group_size)");
            }
        } else {
            const py::tuple conventions = py::tuple(locale);
            if (conventions.size() != 3) {
                throw py::value_error("locale: None, \"C\", or (decimal, group, group_size)");
            }
            r->decimal = conventions[0].cast<std::string>();
            r->group = conventions[1].cast<std::string>();
            r->request.group_size = conventions[2].cast<int>();
        }
    }
    r->request.quantity = r->quantity.c_str();
    r->request.temperature = r->temperature.c_str();
    r->request.density = r->density.c_str();
    r->request.correction = r->correction ? r->correction->c_str() : nullptr;
    r->request.mass = mass;
    r->request.air = air;
    r->request.menu = menu;
    r->request.alpha_decimals = alphaDecimals;
    r->request.decimal_separator = r->decimal.c_str();
    r->request.group_separator = r->group.c_str();
    return r;
}

// table54b.Refused, kept for the life of the process: never released after the interpreter
// has gone.
py::object* refused = nullptr;

[[noreturn]] void Refuse(int number, const std::string& title, const std::string& text) {
    PyErr_SetObject(refused->ptr(), (*refused)(number, title, text).ptr());
    throw py::error_already_set();
}

// A module function over one calculation: the window's inputs as keywords after the three
// texts, as calculate and explain both take them.
template <typename Work>
void DefOnRequest(py::module_& m, const char* name, Work work, const char* doc) {
    m.def(
        name,
        [work](const std::string& quantity, const std::string& temperature,
               const std::string& density, const py::object& correction, bool mass, bool air,
               bool menu, const py::object& locale, int alphaDecimals) {
            const auto r = RequestOf(quantity, temperature, density, correction, mass, air, menu,
                                     locale, alphaDecimals);
            return work(r->request);
        },
        py::arg("quantity"), py::arg("temperature"), py::arg("density"), py::kw_only(),
        py::arg("correction") = py::none(), py::arg("mass") = false, py::arg("air") = false,
        py::arg("menu") = false, py::arg("locale") = py::none(), py::arg("alpha_decimals") = 0,
        doc);
}

}  // namespace

PYBIND11_MODULE(table54b, m) {
    m.doc() =
        "Table 54B volume correction factors, computed as the TABLE 54B calculator does "
        "(the C library table54b).";
    m.attr("__version__") = t54b_version();

    py::dict scope;
    scope["__builtins__"] = py::module_::import("builtins");
    scope["__name__"] = "table54b";
    py::exec(R"(
class Refused(ValueError):
    """The window refuses the input; number (1 to 7), title and text are its message."""

    def __init__(self, number, title, text):
        super().__init__(f"{title}: {text}")
        self.number = number
        self.title = title
        self.text = text
)",
             scope);
    refused = new py::object(scope["Refused"]);
    m.attr("Refused") = *refused;

    m.def("vcf", &Vcf, py::arg("density_kg_m3"), py::arg("temperature_c"),
          py::arg("alpha_decimals") = 0,
          "The factor for a density at 15 C (kg/m3) and a temperature (C), unrounded, as the "
          "window computes it (alpha_decimals=7: the printed tables' rule). A float for two "
          "numbers (ValueError where there is no factor); for arrays or sequences a float64 "
          "numpy array, NaN where a cell has no factor.");

    DefOnRequest(
        m, "calculate",
        [](const t54b_request& request) {
            std::unique_ptr<t54b_result, void (*)(t54b_result*)> result(t54b_result_new(),
                                                                        &t54b_result_free);
            if (!result) throw std::bad_alloc();
            const int status = t54b_calculate(&request, result.get());
            if (status == T54B_REFUSED) {
                Refuse(t54b_result_message_number(result.get()),
                       t54b_result_message_title(result.get()),
                       t54b_result_message_text(result.get()));
            }
            if (status != T54B_OK) Fail(status);
            py::dict texts;
            texts["vcf"] = t54b_result_text(result.get(), T54B_FIELD_VCF);
            texts["volume15"] = t54b_result_text(result.get(), T54B_FIELD_VOLUME15);
            texts["result"] = t54b_result_text(result.get(), T54B_FIELD_RESULT);
            texts["density_air"] = t54b_result_text(result.get(), T54B_FIELD_DENSITY_AIR);
            return texts;
        },
        "The window's calculation on texts: a dict of the texts it shows (vcf, volume15, "
        "result, density_air); Refused for an input the window refuses. locale: None or "
        "\"C\" for \".\", or (decimal, group, group_size).");

    DefOnRequest(
        m, "explain",
        [](const t54b_request& request) {
            std::size_t length = 0;
            int status = t54b_explain(&request, nullptr, 0, &length);
            std::string json(length + 1, '\0');
            if (status == T54B_BUFFER_TOO_SMALL) {
                status = t54b_explain(&request, json.data(), json.size(), &length);
            }
            if (status != T54B_OK && status != T54B_REFUSED) Fail(status);
            json.resize(length);
            const py::dict steps = py::module_::import("json").attr("loads")(json);
            if (status == T54B_REFUSED) {
                Refuse(steps["number"].cast<int>(), steps["title"].cast<std::string>(),
                       steps["message"].cast<std::string>());
            }
            return steps;
        },
        "Every step of one calculation as a dict (the keys of table54b-cli explain --json); "
        "Refused for an input the window refuses.");
}
