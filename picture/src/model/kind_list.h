#pragma once

#include "model/node_access.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace picture_detail
{

// One of the library's node kinds: the kind it reports, its class, the class
// traversals see it as (both concatenations are one CPic_Cat to them), and
// the name its description's tags carry.
template <CPic_Kind eKind, typename TClass, typename TSeenAs, const char* szName>
struct SKind
{
    static constexpr CPic_Kind kKind = eKind;
    using TNode = TClass;
    using TSeen = TSeenAs;
    static constexpr const char* kName = szName;
};

template <typename... TKinds>
struct SKindList
{
};

inline constexpr char kStringName[] = "CPic_String";
inline constexpr char kFrameName[] = "CPic_Frame";
inline constexpr char kVCatName[] = "CPic_VCat";
inline constexpr char kHCatName[] = "CPic_HCat";
inline constexpr char kUtf8Name[] = "CPic_Utf8";
inline constexpr char kStyledFrameName[] = "CPic_StyledFrame";
inline constexpr char kStyledName[] = "CPic_Styled";

// The library's node kinds, stated once, the most common inner nodes first,
// as the dispatch tests them in this order. The one dispatch on a node's kind,
// the typed cast, the deleter and the description's tags are made from this
// list, and each node takes its kind from it (KindOf), so a kind added to
// CPic_Kind and here (its name beside it) is then an error at every traversal
// with no overload for its class, and a node missing from it is an error
// where the node is made.
using TLibraryKinds = SKindList<SKind<CPic_Kind::VCat, CPic_VCat, CPic_Cat, kVCatName>,
                                SKind<CPic_Kind::HCat, CPic_HCat, CPic_Cat, kHCatName>,
                                SKind<CPic_Kind::Frame, CPic_Frame, CPic_Frame, kFrameName>,
                                SKind<CPic_Kind::String, CPic_String, CPic_String, kStringName>,
                                SKind<kStoredColumnKind, CPic_StoredColumn, CPic_StoredColumn, kStringName>,
                                SKind<CPic_Kind::Utf8, CPic_Utf8, CPic_Utf8, kUtf8Name>,
                                SKind<CPic_Kind::StyledFrame, CPic_StyledFrame, CPic_StyledFrame, kStyledFrameName>,
                                SKind<CPic_Kind::Styled, CPic_Styled, CPic_Styled, kStyledName>>;

// The kind a library node class reports, taken from the list, so that a class
// missing from it, or held twice, is an error where the node is made, and an
// entry of a class that does not exist is an error here.
//   CPic_Styled::CPic_Styled(...) : CPic_Base(KindOf<CPic_Styled>(), ...)
template <typename TNode, typename... TKinds>
[[nodiscard]] constexpr CPic_Kind KindAmong(SKindList<TKinds...> /*kinds*/) noexcept
{
    static_assert((0 + ... + (std::is_same_v<TNode, typename TKinds::TNode> ? 1 : 0)) == 1,
                  "a node class of the library is one entry of TLibraryKinds");
    CPic_Kind eKind = CPic_Kind::Other;
    static_cast<void>(((std::is_same_v<TNode, typename TKinds::TNode> ? (eKind = TKinds::kKind, true) : false) || ...));
    return eKind;
}
template <typename TNode>
[[nodiscard]] constexpr CPic_Kind KindOf() noexcept
{
    return KindAmong<TNode>(TLibraryKinds{});
}
static_assert(KindOf<CPic_StoredColumn>() == kStoredColumnKind, "a stored column's kind is its entry's");

// The opening and closing tags of a kind's description, "<name>" and
// "</name>", made from its name when the program is compiled.
struct STags
{
    std::string_view open;
    std::string_view close;
};

template <const char* szName, typename TIndices = std::make_index_sequence<std::char_traits<char>::length(szName)>>
struct STagText;
template <const char* szName, std::size_t... nIndices>
struct STagText<szName, std::index_sequence<nIndices...>>
{
    static constexpr char kOpen[] = {'<', szName[nIndices]..., '>'};
    static constexpr char kClose[] = {'<', '/', szName[nIndices]..., '>'};
    static constexpr STags kTags{{kOpen, sizeof kOpen}, {kClose, sizeof kClose}};
};

// Puts the opening or closing tag of a library kind through put, each tag a
// constant of its own, so that copying it is a few moves.
enum class ETag : std::uint8_t
{
    Open,
    Close,
};
template <ETag eTag, typename FPut, typename... TKinds>
void PutTagAmong(CPic_Kind eKind, FPut&& put, SKindList<TKinds...> /*kinds*/)
{
    static_cast<void>(((eKind == TKinds::kKind ? (put(eTag == ETag::Open ? STagText<TKinds::kName>::kTags.open
                                                                         : STagText<TKinds::kName>::kTags.close),
                                                  true)
                                               : false) ||
                       ...));
}
template <ETag eTag, typename FPut>
void PutTag(CPic_Kind eKind, FPut&& put)
{
    PutTagAmong<eTag>(eKind, put, TLibraryKinds{});
}

} // namespace picture_detail
