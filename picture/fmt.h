#pragma once

// Optional: formatting pictures with {fmt}. Only programs that include this
// header need {fmt}; the library itself does not.
//   fmt::print("{}", pic);             // the printed text, every line with its "\n"
//   fmt::format("[{}]", CPic()) == "[]"

#include "picture/pic.h"

#include <fmt/format.h>

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

// A picture formats as its printed text. It takes no width, fill or other option:
// a width or fill would apply to the text as a whole, not to its lines.
namespace picture_detail
{

// Whether an output iterator of {fmt} leads to a buffer that can be resized in
// place (the buffer of fmt::format and fmt::format_to into a memory buffer).
template <typename TOut, typename = void>
struct HasFmtBuffer : std::false_type // NOLINT(readability-identifier-naming)
{
};
template <typename TOut>
struct HasFmtBuffer<TOut, std::void_t<decltype(fmt::detail::get_container(std::declval<TOut>()).try_resize(0))>>
    : std::true_type
{
};

} // namespace picture_detail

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
        auto out = ctx.out();
        if constexpr (picture_detail::HasFmtBuffer<decltype(out)>::value)
        {
            // The text is drawn in place in the buffer, grown once to take it.
            auto& buffer = fmt::detail::get_container(out);
            const std::size_t nOld = buffer.size();
            buffer.try_resize(nOld + pic.GetTextSize());
            if (buffer.size() == nOld + pic.GetTextSize())
            {
                pic.WriteText(buffer.data() + nOld);
                return out;
            }
            buffer.try_resize(nOld);
        }
        // Elsewhere a band at a time, each written as {fmt} writes a string.
        const fmt::formatter<fmt::string_view> text;
        pic.ForEachBand([&](std::string_view band)
                        { ctx.advance_to(text.format(fmt::string_view(band.data(), band.size()), ctx)); });
        return ctx.out();
    }
};
