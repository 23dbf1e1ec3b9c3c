#pragma once

// Not for callers: what the picture handle's templates need to tell ranges of
// texts from ranges of pictures and to copy texts as lines.

#include "picture/pic_ptr.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class CPic;

namespace picture_detail
{

template <typename T>
using RemoveCvRef = std::remove_cv_t<std::remove_reference_t<T>>;

template <typename TRange>
using ElementOf = decltype(*std::begin(std::declval<const TRange&>()));

// A range whose elements are texts: any container or view of strings,
// string views or zero-terminated texts, but never a picture.
// Traits are named as the standard library's are.
template <typename TRange, typename = void>
struct IsTextRange : std::false_type
{
};
template <typename TRange>
struct IsTextRange<TRange, std::void_t<ElementOf<TRange>, decltype(std::end(std::declval<const TRange&>()))>> // NOLINT
    : std::bool_constant<std::is_convertible_v<ElementOf<TRange>, std::string_view> &&
                         !std::is_base_of_v<CPic_Ptr, RemoveCvRef<TRange>>>
{
};

// A range whose elements are pictures.
template <typename TRange, typename = void>
struct IsPictureRange : std::false_type
{
};
template <typename TRange>
struct IsPictureRange<TRange,
                      std::void_t<ElementOf<TRange>, decltype(std::end(std::declval<const TRange&>()))>> // NOLINT
    : std::bool_constant<std::is_convertible_v<ElementOf<TRange>, const CPic&> &&
                         !std::is_base_of_v<CPic_Ptr, RemoveCvRef<TRange>>>
{
};

// A text of a range as a view: a null zero-terminated text is an empty one,
// as the classic constructor and the table's cells take it.
template <typename TText>
[[nodiscard]] std::string_view TextOf(const TText& text) noexcept
{
    if constexpr (std::is_convertible_v<const TText&, const char*>)
    {
        const char* const szText = text;
        return szText != nullptr ? std::string_view(szText) : std::string_view();
    }
    else
        return std::string_view(text);
}

// Refuses a line before it is copied: one holding '\n' (std::invalid_argument)
// or longer than INT_MAX (std::length_error).
void CheckLine(std::string_view line);

// Copies of texts as lines, each checked before it is copied. The vector is
// whole before the first copy is made, so that a copy that throws leaves
// nothing behind with every standard library (libc++ before 15 leaks from a
// vector's constructor that throws).
template <typename TIterator>
[[nodiscard]] std::vector<std::string> CopyLines(TIterator first, TIterator last)
{
    std::vector<std::string> lines;
    if constexpr (std::is_base_of_v<std::forward_iterator_tag,
                                    typename std::iterator_traits<TIterator>::iterator_category>)
        lines.reserve(static_cast<std::size_t>(std::distance(first, last)));
    for (; first != last; ++first)
    {
        const std::string_view line = TextOf(*first);
        CheckLine(line);
        lines.emplace_back(line);
    }
    return lines;
}

} // namespace picture_detail
