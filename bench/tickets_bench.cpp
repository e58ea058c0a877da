// The C library's calculation of tickets against the batch's cost per row, on the same
// tickets, their texts compared first: t54b_calculate one at a time, t54b_calculate_array
// all at once, and cli::RunBatch over the same rows as CSV (in this process, no file).
// Last line: calculate=R array=R, each the median of nine rounds in turns of its time over
// the batch's.
#include <table54b.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/csv.h"
#include "cli/locale_option.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Ticket {
    std::string quantity, temperature, density;
    bool mass, air;
};

std::vector<Ticket> Tickets(int n) {
    std::vector<Ticket> tickets;
    unsigned state = 2026;
    auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<unsigned>(range));
    };
    char q[32], t[32], d[32];
    for (int i = 0; i < n; ++i) {
        std::snprintf(q, sizeof q, "%d.%03d", next(100000), next(1000));
        std::snprintf(t, sizeof t, "%.1f", -18.0 + next(1131) / 10.0);
        std::snprintf(d, sizeof d, "%.4f", 0.66 + next(4100) / 10000.0);
        tickets.push_back({q, t, d, next(2) == 1, next(2) == 1});
    }
    return tickets;
}

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The four result fields of every row, as one text a row.
std::vector<std::string> BatchRows(const std::string& csv, double& seconds) {
    std::istringstream in(csv);
    std::ostringstream out;
    const auto start = Clock::now();
    cli::RunBatch(in, out, cli::kPlainFormat);
    seconds = Seconds(start);
    std::istringstream written(out.str());
    cli::CsvReader reader(written);
    std::vector<std::string> fields, rows;
    reader.Next(fields);  // the header
    while (reader.Next(fields)) {
        rows.push_back(fields[5] + "," + fields[6] + "," + fields[7] + "," + fields[8]);
    }
    return rows;
}

std::vector<t54b_request> Requests(const std::vector<Ticket>& tickets) {
    std::vector<t54b_request> requests(tickets.size());
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        t54b_request_init(&requests[i]);
        requests[i].quantity = tickets[i].quantity.c_str();
        requests[i].temperature = tickets[i].temperature.c_str();
        requests[i].density = tickets[i].density.c_str();
        requests[i].mass = tickets[i].mass;
        requests[i].air = tickets[i].air;
    }
    return requests;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 200000;
    const std::vector<Ticket> tickets = Tickets(n);
    std::string csv = "quantity,temperature,density,mode,basis\n";
    for (const Ticket& t : tickets) {
        csv += t.quantity + "," + t.temperature + "," + t.density + "," +
               (t.mass ? "mass" : "volume") + "," + (t.air ? "air" : "vacuum") + "\n";
    }
    const std::vector<t54b_request> requests = Requests(tickets);
    t54b_result* one = t54b_result_new();
    t54b_results* many = t54b_results_new();
    std::vector<int> status(requests.size());

    // The same texts first, or no ratio.
    double seconds = 0;
    const std::vector<std::string> rows = BatchRows(csv, seconds);
    t54b_calculate_array(requests.size(), requests.data(), many, status.data());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        t54b_calculate(&requests[i], one);
        std::string alone, together;
        for (int f = 0; f < 4; ++f) {
            alone += std::string(f ? "," : "") + t54b_result_text(one, f);
            together += std::string(f ? "," : "") + t54b_results_text(many, i, f);
        }
        if (i >= rows.size() || alone != rows[i] || together != rows[i]) {
            std::fprintf(stderr, "ticket %zu differs: batch %s, library %s, array %s\n", i,
                         i < rows.size() ? rows[i].c_str() : "(none)", alone.c_str(),
                         together.c_str());
            return 1;
        }
    }

    std::vector<double> calculate, array;
    double batchTotal = 0, calculateTotal = 0, arrayTotal = 0;
    for (int round = 0; round < 9; ++round) {
        double batch = 0;
        BatchRows(csv, batch);
        auto start = Clock::now();
        for (const t54b_request& r : requests) t54b_calculate(&r, one);
        const double alone = Seconds(start);
        start = Clock::now();
        t54b_calculate_array(requests.size(), requests.data(), many, status.data());
        const double together = Seconds(start);
        calculate.push_back(alone / batch);
        array.push_back(together / batch);
        batchTotal += batch;
        calculateTotal += alone;
        arrayTotal += together;
    }
    std::printf(
        "tickets %d: batch %.0f ns a row, t54b_calculate %.0f ns, t54b_calculate_array "
        "%.0f ns (means of 9 rounds)\n",
        n, batchTotal / 9 / n * 1e9, calculateTotal / 9 / n * 1e9, arrayTotal / 9 / n * 1e9);
    std::printf(
        "calculate=%.2f array=%.2f (against the batch per row in this process, the "
        "same texts)\n",
        Median(calculate), Median(array));
    t54b_result_free(one);
    t54b_results_free(many);
    return 0;
}
