#pragma once

// JSON texts as explain and the library write them: strings escaped, numbers as the
// shortest digits that read back as the same double, and no number JSON has not (inf, nan).

#include <string>
#include <string_view>

namespace form {

// `text` as a JSON string, quotes included: '"', '\' and control bytes escaped.
std::string JsonQuoted(std::string_view text);
// x in its shortest digits; null for an infinity or a NaN.
std::string JsonNumber(double x);

}  // namespace form
