#pragma once

// Optional: formatting pictures with {fmt}. Only programs that include this
// header need {fmt}; the library itself does not.
//   fmt::print("{}", pic);             // the printed text, every line with its "\n"
//   fmt::format("[{}]", CPic()) == "[]"

#include "picture/pic.h"
#include "picture/pic_plain.h"
#include "picture/pic_trimmed.h"
#include "picture/table.h"

#include <fmt/format.h>

#include <string_view>
#include <type_traits>

// A picture formats as its printed text. It takes no width, fill or other
// option: a width or fill would apply to the text as a whole, not to its
// lines. The text is written through {fmt}'s own string formatter, so every
// output {fmt} writes to (its buffers, iterators, format_to_n's limit,
// formatted_size) takes it as it takes a string; where making the text
// throws, what was written is a prefix of it.
namespace picture_detail
{
// The formatter of every printed text: a picture, its plain and its trimmed
// forms, each of which offers ToString and ForEachBand.
template <typename TText>
struct STextFormatter
{
    // The names {fmt} calls.
    constexpr auto parse(fmt::format_parse_context& ctx) -> decltype(ctx.begin())
    {
        const auto* const pIt = ctx.begin();
        if (pIt != ctx.end() && *pIt != '}')
            throw fmt::format_error("a picture takes no format options");
        return pIt;
    }

    template <typename TFormatContext>
    auto format(const TText& text, TFormatContext& ctx) const -> decltype(ctx.out())
    {
        const fmt::formatter<fmt::string_view> bytes;
        const auto write = [&](std::string_view part)
        { ctx.advance_to(bytes.format(fmt::string_view(part.data(), part.size()), ctx)); };
        // {fmt}'s memory buffer (fmt::format, fmt::print, format_to an
        // appender) holds the whole text in any case, and grows by half at
        // each write: the text is made whole first and written once, so the
        // buffer grows once. Elsewhere the text goes a band at a time.
        if constexpr (std::is_same_v<decltype(ctx.out()), fmt::appender>)
            write(text.ToString());
        else
            text.ForEachBand(write);
        return ctx.out();
    }
};
} // namespace picture_detail

template <>
struct fmt::formatter<CPic> : picture_detail::STextFormatter<CPic>
{
};

// pic.Plain() and pic.Trimmed() format as they print to a stream.
template <>
struct fmt::formatter<CPic_Plain> : picture_detail::STextFormatter<CPic_Plain>
{
};

template <>
struct fmt::formatter<CPic_Trimmed> : picture_detail::STextFormatter<CPic_Trimmed>
{
};

// A table formats as the picture it builds.
template <>
struct fmt::formatter<CPic_Table> : fmt::formatter<CPic>
{
    template <typename TFormatContext>
    auto format(const CPic_Table& table, TFormatContext& ctx) const -> decltype(ctx.out())
    {
        return fmt::formatter<CPic>::format(table.Build(), ctx);
    }
};
