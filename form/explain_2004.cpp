#include "form/explain_2004.h"

#include "form/json_text.h"

namespace form {

std::string Explanation2004Json(const Ticket2004& t) {
    if (t.message) return "{\"message\":" + JsonQuoted(*t.message) + "}";
    std::string json = "{";
    for (const auto& [name, value] : t.steps) {
        if (json.size() > 1) json += ',';
        json += JsonQuoted(name) + ":" + value;
    }
    return json + "}";
}

std::string Explanation2004Lines(const Ticket2004& t) {
    if (t.message) return *t.message + "\n";
    std::string lines;
    for (const auto& [name, value] : t.steps) {
        lines += name;
        lines.append(name.size() < 16 ? 16 - name.size() : 1, ' ');
        lines += value;
        lines += '\n';
    }
    return lines;
}

}  // namespace form
