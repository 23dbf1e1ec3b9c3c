#pragma once

// Optional: formatting pictures with {fmt}. Only programs that include this
// header need {fmt}; the library itself does not.
//   fmt::print("{}", pic);             // the printed text, every line with its "\n"
//   fmt::format("[{}]", CPic()) == "[]"

#include "picture/pic.h"

#include <fmt/format.h>

#include <string_view>

// A picture formats as its printed text. It takes no width, fill or other
// option: a width or fill would apply to the text as a whole, not to its
// lines. The text is written a band at a time through {fmt}'s own string
// formatter, so every output {fmt} writes to (its buffers, iterators,
// format_to_n's limit, formatted_size) takes it as it takes a string.
template <>
struct fmt::formatter<CPic>
{
    // The names {fmt} calls.
    // NOLINTNEXTLINE(readability-identifier-naming)
    constexpr auto parse(fmt::format_parse_context& ctx) -> decltype(ctx.begin())
    {
        const auto* const pIt = ctx.begin();
        if (pIt != ctx.end() && *pIt != '}')
            throw fmt::format_error("a picture takes no format options");
        return pIt;
    }

    template <typename TFormatContext>
    // NOLINTNEXTLINE(readability-identifier-naming)
    auto format(const CPic& pic, TFormatContext& ctx) const -> decltype(ctx.out())
    {
        const fmt::formatter<fmt::string_view> text;
        pic.ForEachBand([&](std::string_view band)
                        { ctx.advance_to(text.format(fmt::string_view(band.data(), band.size()), ctx)); });
        return ctx.out();
    }
};
