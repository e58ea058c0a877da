#include "form/explain.h"

#include "form/json_text.h"
#include "form/shortest_number.h"

namespace form {
namespace {

// How α is made from d, written from the group's row: "(186.9696 / d) / d + 0.4862 / d".
std::string AlphaOperation(calc::ProductRange group) {
    const calc::GroupRow& row = calc::kTable54b.groups[static_cast<std::size_t>(group)];
    std::string operation = "(" + Shortest(row.k0) + " / d) / d";
    if (row.k1 != 0) operation += " + " + Shortest(row.k1) + " / d";
    if (row.additive < 0) operation += " - " + Shortest(-row.additive);
    if (row.additive > 0) operation += " + " + Shortest(row.additive);
    return operation;
}

}  // namespace

Explanation Explain(const CalcRequest& request, const calc::NumberFormat& format) {
    Explanation e;
    CalcOutcome outcome;
    Calculate(request, format, outcome, &e.used);
    if (outcome.message) {
        e.message = MessageOf(outcome);
        return e;
    }
    // Every number as the run's steps used it (e.used): nothing is worked out again here.
    e.mass = request.mass;
    e.air = request.air;
    e.menu = request.menu;
    return e;
}

std::string ExplanationJson(const Explanation& e) {
    if (e.message) {
        return "{\"message\":" + JsonQuoted(e.message->prompt) +
               ",\"title\":" + JsonQuoted(e.message->title) +
               ",\"number\":" + std::to_string(e.message->number) + "}";
    }
    std::string json = "{";
    auto number = [&json](const char* key, double x) {
        json += json.size() > 1 ? "," : "";
        json += JsonQuoted(key) + ":" + JsonNumber(x);
    };
    auto text = [&json](const char* key, std::string_view value) {
        json += json.size() > 1 ? "," : "";
        json += JsonQuoted(key) + ":" + JsonQuoted(value);
    };
    number("quantity", e.used.quantity);
    text("mode", e.mass ? "mass" : "volume");
    text("basis", e.air ? "air" : "vacuum");
    number("density_typed", e.used.densityTyped);
    number("correction", e.used.correction);
    text("density_text", e.used.workingDensity);
    number("density_kg_m3", e.used.densityKgM3);
    text("group", calc::NameOf(e.used.group));
    number("alpha", e.used.alpha);
    if (e.used.alphaUsed) number("alpha_rounded", *e.used.alphaUsed);
    number("temperature", e.used.temperature);
    number("dt", e.used.dt);
    number("p", e.used.factor.p);
    number("q", e.used.factor.q);
    number("r", e.used.factor.r);
    number("s", e.used.factor.s);
    number("vcf", e.used.factor.vcf);
    text("vcf_text", e.used.vcfText);
    number("vcf_used", e.used.vcfUsed);
    text("vcf_shown", e.used.vcfShown);
    number("volume15_used", e.used.volume15Used);
    text("volume15", e.used.volume15Shown);
    number("result_used", e.used.resultUsed);
    text("result", e.used.resultShown);
    text("density_air", e.used.densityAir);
    return json + "}";
}

std::string ExplanationLines(const Explanation& e) {
    if (e.message) return e.message->title + ": " + e.message->prompt + "\n";
    std::string lines;
    auto line = [&lines](std::string_view name, const std::string& value, std::string_view how) {
        lines += name;
        lines.append(name.size() < 14 ? 14 - name.size() : 1, ' ');
        lines += value;
        if (!how.empty()) {
            lines += "  ";
            lines += how;
        }
        lines += '\n';
    };
    const char* correction =
        e.menu ? "the correction File > Calculate takes, kg/l" : "the correction as read, kg/l";
    line("quantity", Shortest(e.used.quantity),
         e.mass ? "the quantity as read, tonnes (mode: mass)"
                : "the quantity as read, m3 (mode: volume)");
    line("density_typed", Shortest(e.used.densityTyped), "the density as read, kg/l");
    line("correction", Shortest(e.used.correction), correction);
    line("density", e.used.workingDensity,
         e.air ? "the working density: density_typed - correction, to 15 digits (basis: air)"
               : "the working density: the density as typed (basis: vacuum)");
    line("d", Shortest(e.used.densityKgM3), "= density * 1000, kg/m3");
    line("group", calc::NameOf(e.used.group), "its product group");
    line("alpha", Shortest(e.used.alpha), "= " + AlphaOperation(e.used.group));
    if (e.used.alphaUsed) {
        line("alpha_rounded", Shortest(*e.used.alphaUsed), "alpha to 7 decimals, half away from 0");
    }
    const char* alpha = e.used.alphaUsed ? "alpha_rounded" : "alpha";
    line("t", Shortest(e.used.temperature), "the temperature, C");
    line("dt", Shortest(e.used.dt), "= t - 15");
    line("p", Shortest(e.used.factor.p), std::string("= (-dt) * ") + alpha);
    line("q", Shortest(e.used.factor.q), std::string("= (0.8 * dt) * ") + alpha);
    line("r", Shortest(e.used.factor.r), "= 1 + q");
    line("s", Shortest(e.used.factor.s), "= p * r");
    line("vcf", Shortest(e.used.factor.vcf), "= exp(s)");
    line("vcf_text", e.used.vcfText, "vcf to 15 significant digits");
    line("vcf_used", Shortest(e.used.vcfUsed), "vcf_text to 4 decimals, half to even");
    line("vcf_shown", e.used.vcfShown, "vcf_text to 4 decimals, half away from 0");
    if (e.mass) {
        line("volume15_used", Shortest(e.used.volume15Used),
             "= quantity / density, to 15 significant digits");
        line("volume15", e.used.volume15Shown, "volume15_used to 3 decimals, half away from 0");
        line("result_used", Shortest(e.used.resultUsed),
             "= volume15_used / vcf_used, to 15 significant digits: the observed volume");
    } else {
        line("volume15_used", Shortest(e.used.volume15Used),
             "= quantity * vcf_used, to 15 significant digits");
        line("volume15", e.used.volume15Shown, "volume15_used to 3 decimals, half away from 0");
        line("result_used", Shortest(e.used.resultUsed),
             "= volume15_used * density, to 15 significant digits: the mass");
    }
    line("result", e.used.resultShown, "result_used to 3 decimals, half away from 0");
    line("density_air", e.used.densityAir,
         e.menu ? "not shown by File > Calculate"
                : "= density_typed - correction, to 15 significant digits");
    return lines;
}

}  // namespace form
