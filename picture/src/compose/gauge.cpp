// Gauges and sparklines: a fraction as blocks of eighths, values as bars.
#include "picture/pic.h"

#include "text/refuse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// The eighths of a column: "▏" one eighth up to "▉" seven; a full column is "█".
constexpr std::array<std::string_view, 7> kEighths{"\u258F", "\u258E", "\u258D", "\u258C",
                                                   "\u258B", "\u258A", "\u2589"};
constexpr std::string_view kFull = "\u2588";
// The bars of a sparkline, lowest first.
constexpr std::array<std::string_view, 8> kBars{"\u2581", "\u2582", "\u2583", "\u2584",
                                                "\u2585", "\u2586", "\u2587", "\u2588"};

} // namespace

// The filled columns, a partial one and the blanks are pieces of their own,
// so a gauge of any width is a few nodes.
CPic CPic::Gauge(double fFraction, int nWidth, CPic_Encoding eEncoding)
{
    if (std::isnan(fFraction))
        picture_detail::RefuseArgument("a gauge's fraction that is NaN");
    picture_detail::CheckNotNegative(nWidth, "width");
    const double fFilled = std::clamp(fFraction, 0.0, 1.0) * nWidth;
    if (eEncoding == CPic_Encoding::Bytes)
    {
        const auto nColumns = static_cast<int>(std::lround(fFilled));
        return Beside(Fill('#', nColumns, 1), Blank(nWidth - nColumns, 1));
    }
    const long long nEighths = std::llround(fFilled * 8);
    const auto nFull = static_cast<int>(nEighths / 8);
    const auto nPart = static_cast<int>(nEighths % 8);
    const CPic part = nPart > 0 ? Utf8(kEighths[static_cast<std::size_t>(nPart - 1)]) : CPic();
    return Beside({Fill(kFull, nFull, 1), part, Blank(nWidth - nFull - (nPart > 0 ? 1 : 0), 1)});
}

CPic CPic::Sparkline(const std::vector<double>& values)
{
    if (std::any_of(values.begin(), values.end(), [](double f) { return !std::isfinite(f); }))
        picture_detail::RefuseArgument("a sparkline's value that is NaN or infinite");
    if (values.empty())
        return CPic(std::vector<std::string>());
    const auto [itLeast, itMost] = std::minmax_element(values.begin(), values.end());
    // Halves, so that the range of any two finite values is finite.
    const double fLeast = *itLeast / 2;
    const double fRange = *itMost / 2 - fLeast;
    std::string strLine;
    strLine.reserve(values.size() * kBars[0].size());
    for (const double f : values)
    {
        const long nBar = fRange > 0 ? std::lround((f / 2 - fLeast) / fRange * 7) : 3;
        strLine.append(kBars[static_cast<std::size_t>(nBar)]);
    }
    return Utf8(strLine);
}
