// The Python module table54b over the C library: scalars and numpy arrays of factors (the
// arrays worked out without the GIL), the window's calculation and its steps.
#include <pybind11/eval.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <table54b.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace py = pybind11;

namespace {

const char* StatusText(int status) {
    const char* text = t54b_status_text(status);
    return *text != '\0' ? text : "the calculation failed";
}

// Out of memory leaves as std::bad_alloc, which pybind11 turns into a MemoryError; every other
// status becomes a ValueError with its text. It never returns, so callers need no return after it.
[[noreturn]] void Fail(int status) {
    if (status == T54B_OUT_OF_MEMORY) throw std::bad_alloc();
    throw py::value_error(StatusText(status));
}

// The same for the 2004 edition, whose densities have ranges of their own.
[[noreturn]] void Fail2004(int status) {
    if (status == T54B_OUT_OF_MEMORY) throw std::bad_alloc();
    throw py::value_error(t54b_2004_status_text(status));
}

// Builds one sentence from its parts: WrongType("threads", "an integer", x) with a str in x reads
// "threads must be an integer, not str".
[[noreturn]] void WrongType(const char* name, const char* wanted, const py::handle& x) {
    throw py::type_error(std::string(name) + " must be " + wanted + ", not " +
                         py::str(py::type::handle_of(x).attr("__name__")).cast<std::string>());
}

bool IsText(const py::handle& x) {
    return py::isinstance<py::str>(x) || py::isinstance<py::bytes>(x);
}

// A number's dtype kind ("i", "u", "f"), or 0 for anything that is not a number: a bool, a
// text, None, an array of objects.
char NumberKind(const py::handle& x) {
    // The bool test has to come before the int test: Python's bool is a subclass of int and would
    // pass as 'i'. A numpy bool gets past this line but has dtype kind 'b', which the last line
    // turns into 0.
    if (py::isinstance<py::bool_>(x) || IsText(x) || x.is_none()) return 0;
    if (py::isinstance<py::int_>(x)) return 'i';
    if (py::isinstance<py::float_>(x)) return 'f';
    if (!py::hasattr(x, "dtype")) return 0;
    // An array answers with the kind of its elements, so a result other than 0 does not yet mean a
    // single number; IsScalar adds the test on ndim for that.
    const char kind = py::str(x.attr("dtype").attr("kind")).cast<std::string>().at(0);
    return kind == 'i' || kind == 'u' || kind == 'f' ? kind : 0;
}

bool IsScalar(const py::handle& x) {
    // Python's own int and float have no ndim and pass at once. A numpy scalar and a 0-d array
    // have ndim 0 and count as one number too, while a one-element array has ndim 1 and does not.
    return NumberKind(x) != 0 && (!py::hasattr(x, "ndim") || x.attr("ndim").cast<int>() == 0);
}

// An empty cell as pandas gives it: None or a float NaN.
bool IsEmptyCell(const py::handle& x) {
    if (x.is_none()) return true;
    return NumberKind(x) == 'f' && IsScalar(x) && std::isnan(x.cast<double>());
}

// A number as a double; an integer too large for one is a ValueError naming the argument.
double DoubleOf(const py::handle& x, const char* name) {
    const double value = PyFloat_AsDouble(x.ptr());
    // PyFloat_AsDouble signals an error by returning -1.0, which is also a valid value, so the
    // pending Python error decides. Errors other than an overflow go on to the caller unchanged.
    if (value == -1.0 && PyErr_Occurred()) {
        if (!PyErr_ExceptionMatches(PyExc_OverflowError)) throw py::error_already_set();
        PyErr_Clear();
        throw py::value_error(std::string(name) + " is beyond the range of a double");
    }
    return value;
}

// Numbers in any sequence or array, as float64: a sequence of texts or of None is a
// TypeError naming the argument, as a lone text is.
py::array NumbersOf(const py::object& x, const char* name) {
    const py::module_ numpy = py::module_::import("numpy");
    // Tested before the conversion because numpy would wrap a lone text or None in a 0-d array,
    // and the message would then speak of a dtype instead of the argument's own type.
    if (IsText(x) || x.is_none()) WrongType(name, "a number or an array of numbers", x);
    const py::object array = numpy.attr("asarray")(x);
    const char kind = py::str(array.attr("dtype").attr("kind")).cast<std::string>().at(0);
    // A list such as [1, None] becomes an array of objects (kind 'O') and one of bools has kind
    // 'b'; both are refused here. An empty list passes, since numpy makes it float64, and leads to
    // an empty result.
    if (kind != 'i' && kind != 'u' && kind != 'f') {
        throw py::type_error(std::string(name) + " must hold numbers, not " +
                             py::str(array.attr("dtype")).cast<std::string>());
    }
    // An array that is float64 already comes back without a copy, so what is returned can share
    // the caller's memory and must be treated as read-only.
    return numpy.attr("asarray")(array, "float64");
}

using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Numbers in any sequences or arrays, broadcast against each other as numpy does, each then
// a contiguous float64 array.
std::vector<Doubles> Broadcast(const std::vector<std::pair<py::object, const char*>>& args) {
    const py::module_ numpy = py::module_::import("numpy");
    py::list arrays;
    for (const auto& [x, name] : args) arrays.append(NumbersOf(x, name));
    std::vector<Doubles> out;
    // broadcast_arrays gives views in which a stretched value is one cell with a stride of 0.
    // ascontiguousarray lays each view out in full, which the callers rely on when they step
    // through all inputs with one plain index.
    for (const py::handle a : numpy.attr("broadcast_arrays")(*arrays)) {
        out.push_back(Doubles::ensure(numpy.attr("ascontiguousarray")(a)));
    }
    return out;
}

// Below this many cells a thread, an array is worked on by fewer threads: the one threshold
// of every function over arrays.
constexpr std::size_t kCellsAThread = 16384;

// How [0, n) is cut for up to `cores` threads: the slices and the cells of each but the last.
struct Slicing {
    std::size_t slices, step;
};
Slicing SlicingOf(std::size_t n, std::size_t cores) {
    const std::size_t slices = std::max<std::size_t>(1, std::min(cores, n / kCellsAThread));
    return {slices, std::max<std::size_t>(1, (n + slices - 1) / slices)};
}

// work(k, from, count) for each slice k of [0, n), the first on the calling thread; a thread
// that cannot be had leaves its slice to the calling one.
template <typename Work>
void OnSlices(std::size_t n, const Slicing& cut, Work work) {
    std::vector<std::thread> helpers;
    for (std::size_t k = 1; k < cut.slices && k * cut.step < n; ++k) {
        const std::size_t from = k * cut.step, count = std::min(cut.step, n - from);
        try {
            helpers.emplace_back([=] { work(k, from, count); });
        } catch (const std::system_error&) {
            work(k, from, count);
        }
    }
    work(std::size_t{0}, std::size_t{0}, std::min(cut.step, n));
    for (std::thread& helper : helpers) helper.join();
}

// The cells of one slice, a block at a time: each block's statuses in a buffer of the
// thread's own (the cells' statuses are not kept: a cell without a factor is a NaN).
int VcfSlice(std::size_t n, const double* d, const double* t, int alphaDecimals, double* out) {
    constexpr std::size_t kBlock = 4096;
    std::array<int, kBlock> statuses{};
    // The last block is cut to what is left: n = 10000 gives blocks of 4096, 4096 and 1808. A
    // status other than T54B_OK from a call ends the slice there, leaving the rest of out
    // unwritten; Vcf then raises instead of returning the array.
    for (std::size_t from = 0; from < n; from += kBlock) {
        const std::size_t count = std::min(kBlock, n - from);
        const int status =
            t54b_vcf_array(count, d + from, t + from, alphaDecimals, out + from, statuses.data());
        if (status != T54B_OK) return status;
    }
    return T54B_OK;
}

// How many threads an array is worked on: up to 8 of the machine's cores, or as many as
// asked for (1: the calling thread alone).
std::size_t ThreadsOf(const py::object& threads) {
    // hardware_concurrency may return 0 where the number is not known, hence the lower bound: 0
    // gives 1 thread, 4 gives 4 and 16 gives 8.
    if (threads.is_none()) return std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    if (py::isinstance<py::bool_>(threads) || NumberKind(threads) != 'i') {
        WrongType("threads", "an integer", threads);
    }
    int overflow = 0;
    // An integer too large for a long long sets overflow and raises no Python error, so it ends in
    // the same ValueError as 0 or 257 would.
    const long long n = PyLong_AsLongLongAndOverflow(py::int_(threads).ptr(), &overflow);
    if (overflow != 0 || n < 1 || n > 256) throw py::value_error("threads must be from 1 to 256");
    return static_cast<std::size_t>(n);
}

py::object Vcf(const py::object& density, const py::object& temperature, int alphaDecimals,
               const py::object& threads) {
    if (IsScalar(density) && IsScalar(temperature)) {
        double vcf = 0;
        const int status = t54b_vcf(DoubleOf(density, "density_kg_m3"),
                                    DoubleOf(temperature, "temperature_c"), alphaDecimals, &vcf);
        if (status != T54B_OK) Fail(status);
        return py::float_(vcf);
    }
    const std::size_t cores = ThreadsOf(threads);
    const std::vector<Doubles> both =
        Broadcast({{density, "density_kg_m3"}, {temperature, "temperature_c"}});
    const Doubles& d = both[0];
    const Doubles& t = both[1];
    // Made, not filled: each slice's thread is the first to touch its part.
    Doubles vcf(std::vector<py::ssize_t>(d.shape(), d.shape() + d.ndim()));
    const auto n = static_cast<std::size_t>(d.size());
    int status = T54B_OK;
    {
        const double* dd = d.data();
        const double* tt = t.data();
        double* out = vcf.mutable_data();
        const py::gil_scoped_release unlocked;
        // A large array in slices on the cores; each cell is on its own.
        const Slicing cut = SlicingOf(n, cores);
        std::vector<int> sliceStatus(cut.slices, T54B_OK);
        OnSlices(n, cut, [&](std::size_t k, std::size_t from, std::size_t count) {
            sliceStatus[k] = VcfSlice(count, dd + from, tt + from, alphaDecimals, out + from);
        });
        for (const int s : sliceStatus) {
            if (s != T54B_OK) status = s;
        }
    }
    if (status != T54B_OK) Fail(status);
    return vcf;
}

// A 2004 function over cells: float for numbers, a float64 array (NaN where there is no
// result) for arrays or sequences, broadcast against each other, worked without the GIL.
using Scalar2004 = int (*)(char, int, double, double, double, double, double*);
using Array2004 = int (*)(std::size_t, char, int, const double*, const double*, const double*,
                          double, double*, int*);

char CommodityOf(const py::object& commodity) {
    if (!py::isinstance<py::str>(commodity))
        WrongType("commodity", "\"A\", \"B\", \"C\" or \"D\"", commodity);
    const std::string c = commodity.cast<std::string>();
    // The size is counted in UTF-8 bytes, so a single letter outside ASCII is refused here as
    // well. Which one-byte letters are commodities is left to the library, which has
    // T54B_BAD_CHOICE for that.
    if (c.size() != 1) throw py::value_error("commodity must be \"A\", \"B\", \"C\" or \"D\"");
    return c[0];
}

// Numbers broadcast against each other without making a whole array of a single value: a
// column of one value is kept as that value, the others as aligned, contiguous float64
// arrays of the broadcast shape. A masked array's masked cells are NaN to the work, and the
// mask of them all goes with the result.
struct Column {
    const double* data = nullptr;  // nullptr: `value` in every cell
    double value = 0;
};
struct Columns {
    std::vector<Column> columns;
    std::vector<py::ssize_t> shape;
    std::size_t n = 0;
    py::object mask = py::none();
    std::vector<py::object> kept;  // the arrays the columns point into
};

Columns ColumnsOf(const std::vector<std::pair<py::object, const char*>>& args) {
    const py::module_ numpy = py::module_::import("numpy");
    const py::object ma = numpy.attr("ma");
    Columns out;
    std::vector<py::object> arrays;
    py::list masks, shapes;
    for (const auto& [x, name] : args) {
        py::object given = x;
        if (ma.attr("isMaskedArray")(x).cast<bool>()) {
            masks.append(ma.attr("getmaskarray")(x));
            given = ma.attr("filled")(ma.attr("asarray")(x, "float64"), std::nan(""));
        }
        arrays.push_back(NumbersOf(given, name));
        shapes.append(arrays.back().attr("shape"));
    }
    const py::tuple shape = numpy.attr("broadcast_shapes")(*shapes);
    for (const py::handle d : shape) out.shape.push_back(d.cast<py::ssize_t>());
    out.n = 1;
    for (const py::ssize_t d : out.shape) out.n *= static_cast<std::size_t>(d);
    for (const py::object& a : arrays) {
        if (a.attr("size").cast<std::size_t>() == 1) {
            out.columns.push_back(
                {nullptr, a.attr("reshape")(-1).attr("__getitem__")(0).cast<double>()});
            continue;
        }
        py::object full = numpy.attr("require")(numpy.attr("broadcast_to")(a, shape), "float64",
                                                "CA");  // aligned and contiguous
        out.columns.push_back({Doubles::ensure(full).data(), 0});
        out.kept.push_back(std::move(full));
    }
    if (!masks.empty()) {
        py::object mask = numpy.attr("zeros")(shape, "bool");
        for (const py::handle m : masks) mask = numpy.attr("logical_or")(mask, m);
        out.mask = mask;
    }
    return out;
}

// A block of a column's cells: its own data, or `room` filled with its one value.
const double* Cells(const Column& c, std::size_t from, std::size_t count, double* room) {
    if (c.data != nullptr) return c.data + from;
    std::fill_n(room, count, c.value);
    return room;
}

py::object Over2004(Scalar2004 scalar, Array2004 array, const py::object& commodity,
                    const py::object& density, const py::object& temperature, int base,
                    const py::object& pressure, double alpha60, const py::object& threads) {
    const char c = CommodityOf(commodity);
    const std::size_t cores = ThreadsOf(threads);
    const py::object ma = py::module_::import("numpy").attr("ma");
    bool scalars = true;
    for (const py::object* x : {&density, &temperature, &pressure}) {
        scalars = scalars && IsScalar(*x) && !ma.attr("isMaskedArray")(*x).cast<bool>();
    }
    if (scalars) {
        double out = 0;
        const int status =
            scalar(c, base, DoubleOf(density, "density"), DoubleOf(temperature, "temperature"),
                   DoubleOf(pressure, "pressure"), alpha60, &out);
        if (status != T54B_OK) Fail2004(status);
        return py::float_(out);
    }
    // The call's own choices first, whatever the arrays hold (an empty one too).
    if (const int bad = array(0, c, base, nullptr, nullptr, nullptr, alpha60, nullptr, nullptr);
        bad != T54B_OK) {
        Fail2004(bad);
    }
    const Columns in =
        ColumnsOf({{density, "density"}, {temperature, "temperature"}, {pressure, "pressure"}});
    Doubles out(in.shape);
    double* o = out.mutable_data();
    {
        const py::gil_scoped_release unlocked;
        OnSlices(in.n, SlicingOf(in.n, cores),
                 [&](std::size_t, std::size_t from, std::size_t count) {
                     constexpr std::size_t kBlock = 4096;
                     std::array<std::array<double, kBlock>, 3> room{};
                     std::array<int, kBlock> statuses{};
                     for (std::size_t at = from; at < from + count; at += kBlock) {
                         const std::size_t k = std::min(kBlock, from + count - at);
                         array(k, c, base, Cells(in.columns[0], at, k, room[0].data()),
                               Cells(in.columns[1], at, k, room[1].data()),
                               Cells(in.columns[2], at, k, room[2].data()), alpha60, o + at,
                               statuses.data());
                     }
                 });
    }
    if (in.mask.is_none()) return out;
    return ma.attr("masked_array")(out, py::arg("mask") = in.mask);
}

int FormNamed(const std::string& form) {
    static const std::array<std::pair<const char*, int>, 8> kForms = {{
        {"rho60", T54B_2004_RHO60},
        {"api60", T54B_2004_API60},
        {"rd60", T54B_2004_RD60},
        {"rho_observed", T54B_2004_RHO_OBSERVED},
        {"api_observed", T54B_2004_API_OBSERVED},
        {"rd_observed", T54B_2004_RD_OBSERVED},
        {"rho15", T54B_2004_RHO15},
        {"rho20", T54B_2004_RHO20},
    }};
    for (const auto& [name, value] : kForms) {
        if (form == name) return value;
    }
    throw py::value_error(
        "form must be one of rho60, api60, rd60, rho_observed, api_observed, "
        "rd_observed, rho15, rho20, not \"" +
        form + "\"");
}

int PressureUnitNamed(const std::string& unit) {
    if (unit == "psi") return T54B_PSI;
    if (unit == "bar") return T54B_BAR;
    if (unit == "kPa" || unit == "kpa") return T54B_KPA;
    throw py::value_error("pressure_unit must be \"psi\", \"bar\" or \"kPa\"");
}

// The 2004 ticket (t54b_2004_calculate): a dict of floats for numbers (ValueError with the
// refusal's message), of float64 arrays for arrays or sequences (NaN where a ticket is
// refused, its message in "message"), worked on the cores without the GIL.
py::object Calculate2004(const py::object& commodity, const py::object& density,
                         const py::object& temperature, const std::string& form, int base,
                         const std::string& unit, const py::object& pressure,
                         const py::object& observedTemperature, const py::object& observedPressure,
                         const std::string& pressureUnit, double alpha60, const py::object& volume,
                         const py::object& threads) {
    t54b_2004_request model;
    t54b_2004_request_init(&model);
    model.commodity = CommodityOf(commodity);
    model.density_form = FormNamed(form);
    model.base = base;
    if (unit != "C" && unit != "F") throw py::value_error("unit must be \"C\" or \"F\"");
    model.celsius = unit == "C";
    model.pressure_unit = PressureUnitNamed(pressureUnit);
    model.alpha60 = alpha60;
    const py::float_ none(std::nan(""));
    const auto given = [&none](const py::object& x) { return x.is_none() ? py::object(none) : x; };
    const std::vector<std::pair<py::object, const char*>> args = {
        {density, "density"},
        {given(temperature), "temperature"},
        {pressure, "pressure"},
        {given(observedTemperature), "observed_temperature"},
        {observedPressure, "observed_pressure"},
        {given(volume), "volume"}};
    bool scalar = true;
    for (const auto& [x, name] : args) scalar = scalar && IsScalar(x);
    const std::size_t cores = ThreadsOf(threads);
    static const char* const kFields[] = {"rho60", "density_base", "ctl",          "fp",
                                          "cpl",   "ctpl",         "ctpl_rounded", "volume_base"};
    static constexpr double t54b_2004_outcome::*kMembers[] = {
        &t54b_2004_outcome::rho60,        &t54b_2004_outcome::density_base,
        &t54b_2004_outcome::ctl,          &t54b_2004_outcome::fp,
        &t54b_2004_outcome::cpl,          &t54b_2004_outcome::ctpl,
        &t54b_2004_outcome::ctpl_rounded, &t54b_2004_outcome::volume_base};
    if (scalar) {
        t54b_2004_request r = model;
        r.density = DoubleOf(density, "density");
        r.temperature = DoubleOf(given(temperature), "temperature");
        r.pressure = DoubleOf(pressure, "pressure");
        r.observed_temperature = DoubleOf(given(observedTemperature), "observed_temperature");
        r.observed_pressure = DoubleOf(observedPressure, "observed_pressure");
        r.volume = DoubleOf(given(volume), "volume");
        t54b_2004_outcome o{};
        o.size = sizeof o;
        const int status = t54b_2004_calculate(&r, &o);
        if (status == T54B_OUT_OF_MEMORY) throw std::bad_alloc();
        if (status != T54B_OK) {
            throw py::value_error(o.message[0] != '\0' ? o.message : t54b_status_text(status));
        }
        py::dict out;
        for (std::size_t f = 0; f < std::size(kFields); ++f) out[kFields[f]] = o.*kMembers[f];
        out["iterations"] = o.iterations;
        return out;
    }
    const std::vector<Doubles> all = Broadcast(args);
    const auto n = static_cast<std::size_t>(all[0].size());
    std::vector<t54b_2004_outcome> outcomes(n);
    std::vector<int> status(n);
    {
        std::array<const double*, 6> in{};
        for (std::size_t i = 0; i < in.size(); ++i) in[i] = all[i].data();
        const py::gil_scoped_release unlocked;
        OnSlices(n, SlicingOf(n, cores), [&](std::size_t, std::size_t from, std::size_t count) {
            std::vector<t54b_2004_request> requests(count, model);
            for (std::size_t i = 0; i < count; ++i) {
                t54b_2004_request& r = requests[i];
                r.density = in[0][from + i];
                r.temperature = in[1][from + i];
                r.pressure = in[2][from + i];
                r.observed_temperature = in[3][from + i];
                r.observed_pressure = in[4][from + i];
                r.volume = in[5][from + i];
                outcomes[from + i].size = sizeof(t54b_2004_outcome);
            }
            t54b_2004_calculate_array(count, requests.data(), outcomes.data() + from,
                                      status.data() + from);
        });
    }
    const std::vector<py::ssize_t> shape(all[0].shape(), all[0].shape() + all[0].ndim());
    py::dict out;
    for (std::size_t f = 0; f < std::size(kFields); ++f) {
        Doubles column(shape);
        double* at = column.mutable_data();
        for (std::size_t i = 0; i < n; ++i) at[i] = outcomes[i].*kMembers[f];
        out[kFields[f]] = column;
    }
    py::array_t<int> iterations(shape);
    py::list messages;
    for (std::size_t i = 0; i < n; ++i) {
        if (status[i] == T54B_OUT_OF_MEMORY) throw std::bad_alloc();
        iterations.mutable_data()[i] = outcomes[i].iterations;
        if (status[i] == T54B_OK) {
            messages.append(py::none());
        } else {
            messages.append(outcomes[i].message[0] != '\0' ? outcomes[i].message
                                                           : t54b_status_text(status[i]));
        }
    }
    out["iterations"] = iterations;
    out["message"] = messages;
    return out;
}

// Owns the texts that the pointers inside request refer to. Once those pointers are set, a Request
// must not be copied or moved and its strings must not change: a short std::string keeps its
// characters inside itself, so they would move with it.
struct Request {
    t54b_request request{};
    std::string quantity, temperature, density;
    // Empty optional and empty text differ: without a correction the library is given a null
    // pointer, with an empty one a pointer to "".
    std::optional<std::string> correction;
    // These defaults are what a locale of None leaves in place: a point for the decimals and no
    // group separator.
    std::string decimal = ".", group;
};

// A separator of a locale tuple: a text (bytes as UTF-8).
std::string SeparatorOf(const py::handle& x, const char* name) {
    if (!py::isinstance<py::str>(x) && !py::isinstance<py::bytes>(x)) WrongType(name, "a text", x);
    std::string text = x.cast<std::string>();
    if (text.find('\0') != std::string::npos) {
        throw py::value_error(std::string(name) +
                              " holds a NUL: " + py::repr(x).cast<std::string>());
    }
    return text;
}

constexpr const char* kLocaleForms =
    "locale must be None, a locale name (\"C\", \"de_DE\", \"de_DE.UTF-8\") or "
    "(decimal, group, group_size)";

// A locale's number conventions by its name, as the command line's --locale takes them.
void ConventionsOfName(const std::string& name, Request& r) {
    char decimal[64], group[64];
    int size = 0;
    const int status =
        t54b_locale_format(name.c_str(), decimal, sizeof decimal, group, sizeof group, &size);
    if (status == T54B_BAD_CHOICE || status == T54B_BUFFER_TOO_SMALL) {
        throw py::value_error("locale: no locale \"" + name + "\" here");
    }
    if (status != T54B_OK) Fail(status);
    r.decimal = decimal;
    r.group = group;
    r.request.group_size = size;
}

void ConventionsOf(const py::object& locale, Request& r) {
    // Set before the early return, so that None means no grouping. The three forms of a locale
    // part ways below: a text is a name to look up, a list or tuple carries the conventions
    // themselves, and anything else is a TypeError.
    r.request.group_size = 0;
    if (locale.is_none()) return;
    if (IsText(locale)) return ConventionsOfName(SeparatorOf(locale, "locale"), r);
    if (!py::isinstance<py::tuple>(locale) && !py::isinstance<py::list>(locale)) {
        throw py::type_error(kLocaleForms);
    }
    const py::sequence conventions = py::reinterpret_borrow<py::sequence>(locale);
    if (conventions.size() != 3) throw py::value_error(kLocaleForms);
    r.decimal = SeparatorOf(conventions[0], "the locale's decimal separator");
    r.group = SeparatorOf(conventions[1], "the locale's group separator");
    const py::object size = conventions[2];
    // The same pair of tests as in ThreadsOf: True would otherwise be taken as a group size of 1.
    if (py::isinstance<py::bool_>(size) || NumberKind(size) != 'i') {
        WrongType("the locale's group size", "an integer", size);
    }
    int overflow = 0;
    const long long n = PyLong_AsLongLongAndOverflow(py::int_(size).ptr(), &overflow);
    if (overflow != 0 || n < 0 || n > 1000) {
        throw py::value_error("the locale's group size must be from 0 to 1000");
    }
    r.request.group_size = static_cast<int>(n);
}

// A NUL cannot cross the C library, whose texts end there. A control character, which no
// number's text holds and no separator may, stands in for it, so that the window refuses
// the field as it refuses any other byte that is no part of a number.
std::string WithoutNul(std::string text) {
    std::replace(text.begin(), text.end(), '\0', '\x01');
    return text;
}

// The shortest digits that read back as a double (or a float32 as one), the decimal point
// written as the call's separator.
template <typename Floating>
std::string ShortestText(Floating x, const std::string& decimal) {
    // The outcome needs no check, because the shortest form of a double takes at most 24
    // characters, as in -1.7976931348623157e+308.
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, x);
    std::string text;
    // Only the point is exchanged; digits, sign and exponent stay. With a decimal separator of ","
    // the number 850.5 becomes "850,5", which the library then reads under the same separator.
    for (const char* c = digits; c != written.ptr; ++c) {
        if (*c == '.') {
            text += decimal;
        } else {
            text += *c;
        }
    }
    return text;
}

// A text argument: a str, bytes (UTF-8), or a number written as the shortest text that
// reads back as it with the call's decimal separator.
std::string TextOf(const py::handle& x, const char* name, const std::string& decimal) {
    // The common kinds first, each without a look-up.
    if (PyFloat_CheckExact(x.ptr())) return ShortestText(PyFloat_AS_DOUBLE(x.ptr()), decimal);
    if (PyUnicode_CheckExact(x.ptr())) {
        Py_ssize_t size = 0;
        const char* utf8 = PyUnicode_AsUTF8AndSize(x.ptr(), &size);
        if (utf8 == nullptr) throw py::error_already_set();
        return WithoutNul(std::string(utf8, static_cast<std::size_t>(size)));
    }
    if (py::isinstance<py::str>(x)) return WithoutNul(x.cast<std::string>());
    if (py::isinstance<py::bytes>(x)) {
        try {
            x.attr("decode")("utf-8");
        } catch (py::error_already_set& e) {
            if (!e.matches(PyExc_UnicodeDecodeError)) throw;
            throw py::value_error(std::string(name) +
                                  " is not UTF-8: " + py::str(e.value()).cast<std::string>());
        }
        return WithoutNul(x.cast<std::string>());
    }
    const char kind = IsScalar(x) ? NumberKind(x) : 0;
    if (kind == 0) WrongType(name, "a text or a number", x);
    if (kind != 'f') {  // an integer's own digits, exact however long
        const py::object whole = py::reinterpret_steal<py::object>(PyNumber_Index(x.ptr()));
        if (!whole) throw py::error_already_set();
        return py::str(whole).cast<std::string>();
    }
    if (py::hasattr(x, "itemsize") && x.attr("itemsize").cast<int>() == 4) {
        return ShortestText(static_cast<float>(x.cast<double>()), decimal);
    }
    return ShortestText(x.cast<double>(), decimal);
}

std::unique_ptr<Request> RequestOf(const py::object& quantity, const py::object& temperature,
                                   const py::object& density, const py::object& correction,
                                   bool mass, bool air, bool menu, const py::object& locale,
                                   int alphaDecimals) {
    auto r = std::make_unique<Request>();
    t54b_request_init(&r->request);
    ConventionsOf(locale, *r);
    if (const char* rule = t54b_separator_rule(r->decimal.c_str(), r->group.c_str())) {
        throw py::value_error(std::string("locale: ") + rule);
    }
    r->quantity = TextOf(quantity, "quantity", r->decimal);
    r->temperature = TextOf(temperature, "temperature", r->decimal);
    r->density = TextOf(density, "density", r->decimal);
    if (!IsEmptyCell(correction)) r->correction = TextOf(correction, "correction", r->decimal);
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

// Builds the exception object itself, so that number, title and text are there as attributes. It
// needs the GIL and the class that the module's start puts into refused.
[[noreturn]] void Refuse(int number, const std::string& title, const std::string& text) {
    PyErr_SetObject(refused->ptr(), (*refused)(number, title, text).ptr());
    throw py::error_already_set();
}

// A module function over one calculation: the window's inputs as keywords after the three
// texts, as calculate and explain both take them.
// A sequence of requests' values: a list, a tuple, a numpy array or a pandas Series, as a
// list; nullopt for one value (a text, bytes, a number, None).
bool IsSequence(const py::handle& x) {
    // A bool needs a test of its own because IsScalar says no to it. Without a list, a tuple or a
    // tolist method, an object such as a set or a generator is no sequence here and is treated as
    // a single value.
    if (IsText(x) || x.is_none() || IsScalar(x) || py::isinstance<py::bool_>(x)) return false;
    if (py::isinstance<py::list>(x) || py::isinstance<py::tuple>(x)) return true;
    // numpy and pandas: an array of one or more dimensions (a 0-d one is one value)
    return py::hasattr(x, "tolist") && py::hasattr(x, "ndim") && x.attr("ndim").cast<int>() > 0;
}

std::optional<py::list> ValuesOf(const py::object& x) {
    if (!IsSequence(x)) return std::nullopt;
    // A list is used as it is, without a copy, while a tuple is copied into one, so that
    // CalculateMany has a single kind of column to index.
    if (py::isinstance<py::list>(x)) return py::reinterpret_borrow<py::list>(x);
    if (py::isinstance<py::tuple>(x)) return py::list(x);
    // one C loop to Python values
    const py::object values = x.attr("tolist")();
    if (!py::isinstance<py::list>(values)) return std::nullopt;
    return py::reinterpret_borrow<py::list>(values);
}

// mass or air: a boolean (Python's or numpy's, or 0 and 1), or the batch's own words
// (`off` and `on`: volume and mass, vacuum and air) in any case with blanks around, an empty
// text or cell taken as `off`, as the batch takes an empty field. Anything else is an error
// that names the argument, never a truth value.
bool Flag(const py::handle& x, const char* name, const char* off, const char* on) {
    if (py::isinstance<py::bool_>(x)) return x.cast<bool>();
    if (IsEmptyCell(x)) return false;
    const std::string wanted = std::string("True, False, 0, 1, \"") + off + "\" or \"" + on + "\"";
    if (IsText(x)) {
        std::string word = x.cast<std::string>();
        const auto blank = [](char c) { return c == ' ' || c == '\t'; };
        while (!word.empty() && blank(word.back())) word.pop_back();
        std::size_t first = 0;
        while (first < word.size() && blank(word[first])) ++first;
        word.erase(0, first);
        for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (word.empty() || word == off) return false;
        if (word == on) return true;
        throw py::value_error(std::string(name) + " must be " + wanted + ", not " +
                              py::repr(x).cast<std::string>());
    }
    const char kind = IsScalar(x) ? NumberKind(x) : 0;
    if (kind == 'i' || kind == 'u' ||
        (py::hasattr(x, "dtype") &&
         py::str(x.attr("dtype").attr("kind")).cast<std::string>() == "b")) {
        const int truth = PyObject_IsTrue(x.ptr());
        if (truth < 0) throw py::error_already_set();
        const double v = kind == 0 ? truth : x.cast<double>();
        if (v == 0 || v == 1) return v == 1;
    }
    throw py::value_error(std::string(name) + " must be " + wanted + ", not " +
                          py::repr(x).cast<std::string>());
}

// calculate over sequences of equal length (any of quantity, temperature, density,
// correction, mass, air; the others one for all): the work in C++ without the GIL.
py::dict CalculateMany(const std::vector<py::object>& args, const std::vector<const char*>& names,
                       bool menu, const py::object& locale, int alphaDecimals) {
    Request shared;
    t54b_request_init(&shared.request);
    ConventionsOf(locale, shared);
    if (const char* rule = t54b_separator_rule(shared.decimal.c_str(), shared.group.c_str())) {
        throw py::value_error(std::string("locale: ") + rule);
    }
    std::vector<std::optional<py::list>> columns;
    std::size_t n = 0;
    bool sized = false;
    for (std::size_t a = 0; a < args.size(); ++a) {
        columns.push_back(ValuesOf(args[a]));
        if (!columns.back()) continue;
        const std::size_t size = columns.back()->size();
        if (sized && size != n) {
            throw py::value_error(std::string(names[a]) + " has " + std::to_string(size) +
                                  " values where the others have " + std::to_string(n));
        }
        n = size;
        sized = true;
    }
    auto value = [&](std::size_t a, std::size_t i) -> py::object {
        return columns[a] ? py::object((*columns[a])[i]) : args[a];
    };
    // Each request's texts, held while the library reads them.
    std::vector<std::array<std::string, 4>> texts(n);
    std::vector<t54b_request> requests(n);
    for (std::size_t i = 0; i < n; ++i) {
        t54b_request& r = requests[i];
        r = shared.request;
        for (std::size_t a = 0; a < 3; ++a) {
            texts[i][a] = TextOf(value(a, i), names[a], shared.decimal);
        }
        const py::object correction = value(3, i);
        const bool noCorrection = IsEmptyCell(correction);  // the window's 0.001
        if (!noCorrection) texts[i][3] = TextOf(correction, names[3], shared.decimal);
        r.quantity = texts[i][0].c_str();
        r.temperature = texts[i][1].c_str();
        r.density = texts[i][2].c_str();
        r.correction = noCorrection ? nullptr : texts[i][3].c_str();
        r.mass = Flag(value(4, i), "mass", "volume", "mass");
        r.air = Flag(value(5, i), "air", "vacuum", "air");
        r.menu = menu;
        r.alpha_decimals = alphaDecimals;
        r.decimal_separator = shared.decimal.c_str();
        r.group_separator = shared.group.c_str();
    }
    // In slices on the machine's cores, each with results of its own.
    const std::size_t cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    const Slicing cut = SlicingOf(n, cores);
    const std::size_t slices = cut.slices, step = cut.step;
    std::vector<std::unique_ptr<t54b_results, void (*)(t54b_results*)>> results;
    for (std::size_t k = 0; k < slices; ++k) {
        results.emplace_back(t54b_results_new(), &t54b_results_free);
        if (!results.back()) throw std::bad_alloc();
    }
    std::vector<int> status(n, T54B_OK);
    std::vector<int> calls(slices, T54B_OK);
    {
        const py::gil_scoped_release unlocked;
        OnSlices(n, cut, [&](std::size_t k, std::size_t from, std::size_t count) {
            calls[k] = t54b_calculate_array(count, requests.data() + from, results[k].get(),
                                            status.data() + from);
        });
    }
    for (const int call : calls) {
        if (call != T54B_OK) Fail(call);
    }
    const char* keys[] = {"vcf", "volume15", "result", "density_air"};
    auto list = [n] {
        PyObject* made = PyList_New(static_cast<Py_ssize_t>(n));
        if (made == nullptr) throw py::error_already_set();
        return py::reinterpret_steal<py::list>(made);
    };
    auto text = [](const char* utf8) {
        PyObject* made = PyUnicode_FromString(utf8);
        if (made == nullptr) throw py::error_already_set();
        return made;
    };
    std::array<py::list, 4> fields = {list(), list(), list(), list()};
    py::list messages = list(), codes = list();
    for (std::size_t i = 0; i < n; ++i) {
        if (status[i] != T54B_OK && status[i] != T54B_REFUSED) Fail(status[i]);
        const t54b_results* of = results[i / step].get();
        const std::size_t at = i % step;
        const auto index = static_cast<Py_ssize_t>(i);
        for (int f = 0; f < 4; ++f) {
            PyList_SET_ITEM(fields[static_cast<std::size_t>(f)].ptr(), index,
                            text(t54b_results_text(of, at, f)));
        }
        PyList_SET_ITEM(messages.ptr(), index, text(t54b_results_message_text(of, at)));
        const int number = t54b_results_message_number(of, at);
        PyObject* code = number == 0 ? Py_None : PyLong_FromLong(number);
        if (number == 0) Py_INCREF(Py_None);
        if (code == nullptr) throw py::error_already_set();
        PyList_SET_ITEM(codes.ptr(), index, code);
    }
    py::dict out;
    for (std::size_t f = 0; f < 4; ++f) out[keys[f]] = fields[f];
    out["message"] = messages;
    out["code"] = codes;
    return out;
}

// A module function over one calculation: the window's inputs as keywords after the three
// texts, as calculate and explain both take them. `many`, where given, takes sequences.
template <typename Work, typename Many>
void DefOnRequest(py::module_& m, const char* name, Work work, Many many, const char* doc) {
    m.def(
        name,
        [work, many](const py::object& quantity, const py::object& temperature,
                     const py::object& density, const py::object& correction,
                     const py::object& mass, const py::object& air, bool menu,
                     const py::object& locale, int alphaDecimals) -> py::object {
            const std::vector<py::object> args = {quantity,   temperature, density,
                                                  correction, mass,        air};
            const std::vector<const char*> names = {"quantity",   "temperature", "density",
                                                    "correction", "mass",        "air"};
            if constexpr (!std::is_same_v<Many, std::nullptr_t>) {
                for (const py::object& arg : args) {
                    if (IsSequence(arg)) return many(args, names, menu, locale, alphaDecimals);
                }
            }
            for (std::size_t a = 4; a < args.size(); ++a) {
                if (IsSequence(args[a])) WrongType(names[a], "True or False", args[a]);
            }
            const auto r = RequestOf(
                quantity, temperature, density, correction, Flag(mass, "mass", "volume", "mass"),
                Flag(air, "air", "vacuum", "air"), menu, locale, alphaDecimals);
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

    def __reduce__(self):  # pickled whole, so that it crosses to another process
        return (type(self), (self.number, self.title, self.text))
)",
             scope);
    refused = new py::object(scope["Refused"]);
    m.attr("Refused") = *refused;

    m.def("vcf", &Vcf, py::arg("density_kg_m3"), py::arg("temperature_c"),
          py::arg("alpha_decimals") = 0, py::kw_only(), py::arg("threads") = py::none(),
          "The factor for a density at 15 C (kg/m3) and a temperature (C), unrounded, as the "
          "window computes it (alpha_decimals=7: the printed tables' rule). A float for two "
          "numbers (ValueError where there is no factor); for arrays or sequences a float64 "
          "numpy array, NaN where a cell has no factor, worked out on up to 8 cores "
          "(threads=N: on N threads) without the GIL.");

    m.def(
        "factor_2004",
        [](const py::object& commodity, const py::object& density, const py::object& temperature,
           int base, const py::object& pressure, double alpha60, const py::object& threads) {
            return Over2004(&t54b_2004_factor, &t54b_2004_factor_array, commodity, density,
                            temperature, base, pressure, alpha60, threads);
        },
        py::arg("commodity"), py::arg("density"), py::arg("temperature"), py::kw_only(),
        py::arg("base") = 60, py::arg("pressure") = 0.0, py::arg("alpha60") = 0.0,
        py::arg("threads") = py::none(),
        "The 2004 edition's CTPL (API MPMS 11.1-2004), unrounded, from the temperature and "
        "gauge pressure (psi) to the base (60: 60 F, temperatures in F; 15 or 20: C) for a "
        "density at the base (kg/m3); commodity \"A\", \"B\", \"C\" (alpha60 per F) or "
        "\"D\". Numbers or arrays, as vcf takes them (a masked array's mask goes with the "
        "result), on up to 8 cores (threads=N: on N).");
    m.def(
        "density_at_base_2004",
        [](const py::object& commodity, const py::object& density, const py::object& temperature,
           int base, const py::object& pressure, double alpha60, const py::object& threads) {
            return Over2004(&t54b_2004_density_at_base, &t54b_2004_density_at_base_array, commodity,
                            density, temperature, base, pressure, alpha60, threads);
        },
        py::arg("commodity"), py::arg("observed_density"), py::arg("temperature"), py::kw_only(),
        py::arg("base") = 60, py::arg("pressure") = 0.0, py::arg("alpha60") = 0.0,
        py::arg("threads") = py::none(),
        "The inverse of factor_2004: the density at the base (kg/m3, unrounded) of one "
        "observed at the temperature and gauge pressure.");
    m.def("calculate_2004", &Calculate2004, py::arg("commodity"), py::arg("density"),
          py::arg("temperature") = py::none(), py::kw_only(), py::arg("form") = "rho15",
          py::arg("base") = 15, py::arg("unit") = "C", py::arg("pressure") = 0.0,
          py::arg("observed_temperature") = py::none(), py::arg("observed_pressure") = 0.0,
          py::arg("pressure_unit") = "psi", py::arg("alpha60") = 0.0,
          py::arg("volume") = py::none(), py::arg("threads") = py::none(),
          "One 2004 ticket, as explain --edition 2004 and batch --edition 2004 make it: the "
          "density in its form (rho60, api60, rd60, rho15, rho20, or rho_observed, "
          "api_observed, rd_observed at observed_temperature and observed_pressure) to 60 F, "
          "the factor at the tank's temperature and pressure to the base (15, 20 or 60), "
          "the volume at the base. A dict of rho60, density_base, ctl, fp, cpl, ctpl, "
          "ctpl_rounded, volume_base and iterations: floats for numbers (ValueError with "
          "the reason for a refused one); for arrays or sequences (broadcast) float64 "
          "arrays, NaN where a ticket is refused, and message, a list of each one's reason "
          "or None, worked out on up to 8 cores (threads=N: on N) without the GIL.");
    m.def(
        "table_2004",
        [](const std::string& table, double x, double temperature) {
            if (table.find('\0') != std::string::npos) {
                throw py::value_error("table holds a NUL: " +
                                      py::repr(py::str(table)).cast<std::string>());
            }
            double cell = 0;
            const int status = t54b_2004_table(table.c_str(), x, temperature, &cell);
            if (status != T54B_OK) Fail2004(status);
            return cell;
        },
        py::arg("table"), py::arg("x"), py::arg("temperature"),
        "One cell of a 2004 table (\"5A\", \"54B\", \"6C\", ...) as the standard prints it.");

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
            return py::object(texts);
        },
        &CalculateMany,
        "The window's calculation on texts: a dict of the texts it shows (vcf, volume15, "
        "result, density_air); Refused for an input the window refuses. Each input is a "
        "text (str, or bytes in UTF-8) or a number (written as the shortest text that reads "
        "back as it). locale: None or \"C\" for \".\", a locale name (\"de_DE\"), or "
        "(decimal, group, group_size). Given sequences of equal length (lists, numpy arrays, "
        "pandas Series) for any of quantity, temperature, density, correction, mass and air "
        "(the others one for all), it calculates each row and returns a dict of lists: vcf, "
        "volume15, result, density_air, message and code (the message's number, or None), "
        "a refused row having empty texts and its message.");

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
            return py::object(steps);
        },
        nullptr,
        "Every step of one calculation as a dict (the keys of table54b-cli explain --json); "
        "Refused for an input the window refuses.");
}
