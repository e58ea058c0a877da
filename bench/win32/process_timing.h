#pragma once

// What the Windows start-up benchmarks share: a build path as Wine names it, and a median.

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

// A path as the build gives it ("/work/...") as Wine names it ("Z:\work\..."); a Windows
// path stays as it is.
inline std::wstring WindowsPath(std::wstring path) {
    if (path.empty() || path[0] != L'/') return path;
    for (wchar_t& c : path) c = c == L'/' ? L'\\' : c;
    return L"Z:" + path;
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace bench
