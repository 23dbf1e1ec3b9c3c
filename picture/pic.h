#pragma once

#include "picture/detail/text_range.h"
#include "picture/pic_align.h"
#include "picture/pic_frame_style.h"
#include "picture/pic_ptr.h"
#include "picture/pic_style.h"

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class CPic_Lines;
class CPic_Plain;
class CPic_Trimmed;

// CPic: the picture handle that users hold. It is a CPic_Ptr (one pointer
// wide, no fields of its own) with the picture operations added. Copies share
// the same immutable node; Frame and Unframe change only the handle they are
// called on, never a node, so every other holder keeps its picture.
class CPic : public CPic_Ptr
{
public:
    // A null handle: it prints and describes as nothing.
    CPic() noexcept = default;
    // Adopts the node of any counted pointer, e.g. a child field of a node.
    explicit CPic(CPic_Ptr pic) noexcept;
    // A picture of copies of the first nCount texts of aszLines, one per line,
    // filled with blanks to the longest. A count of 0 or less gives no lines.
    CPic(const char* const aszLines[], int nCount);
    // pic1 above pic2 when bVertical, else pic1 to the left of pic2.
    CPic(const CPic& pic1, const CPic& pic2, bool bVertical);
    // The same, handing the operands' references over to the new node; they
    // are left null, or as they were where the constructor throws.
    CPic(CPic&& pic1, CPic&& pic2, bool bVertical);
    // A picture is never made with a size it cannot report: where a line, or
    // the height of a stack or the width of a row, would pass INT_MAX, these
    // constructors and Frame throw std::length_error and nothing changes.

    // Pictures of lines given as modern strings: CPic{"a", "b"}, or any range
    // of texts (std::vector<std::string>, std::array<std::string_view, N>, ...).
    // A line is bytes, one column each; a line holding '\n' would break the
    // rows, so it throws std::invalid_argument (FromText splits text at it).
    CPic(std::initializer_list<std::string_view> lines);
    // A picture of one line: CPic("hi"), CPic(str). Braces still give one
    // line a text, so CPic{"a", "b"} is two lines in every standard.
    explicit CPic(std::string_view line);
    explicit CPic(std::vector<std::string> lines);
    template <typename TRange, std::enable_if_t<picture_detail::IsTextRange<TRange>::value, int> = 0>
    explicit CPic(const TRange& lines)
        : CPic(picture_detail::CopyLines(std::begin(lines), std::end(lines)), SCheckedLines{})
    {
    }
    // The lines of a text, split at '\n': a final '\n' ends the last line and
    // adds none, and empty lines within are kept ("" gives no lines).
    [[nodiscard]] static CPic FromText(std::string_view text);
    // The text set in lines of at most nWidth bytes: paragraphs split at '\n'
    // (a final '\n' adds none), each paragraph's words (runs of bytes other
    // than ' ') set greedily with one blank between them, a word longer than
    // nWidth cut into pieces of nWidth. A paragraph without words is one
    // empty line. The picture is as wide as its longest line, and every line
    // is aligned within that width by eAlign. nWidth < 1 throws
    // std::invalid_argument; "" gives no lines.
    //   Wrapped("abcdefgh ij", 3) is "abc", "def", "gh ", "ij ".
    [[nodiscard]] static CPic Wrapped(std::string_view text, int nWidth, CPic_Align eAlign = CPic_Align::Start);
    // The same with indents: the text's first line stands nFirstIndent
    // blanks in and every other line nIndent blanks in, each set in the
    // width its indent leaves and aligned by eAlign within the rest of the
    // picture's width; with CPic_WrapWidth::Exact the picture is nWidth wide
    // (a text of no lines still has none). A negative indent, or one that
    // leaves no column, throws std::invalid_argument. A hanging indent:
    //   Wrapped("-v print every step", 10, CPic_Align::Start, 0, 3) is
    //   "-v print", "   every", "   step "
    [[nodiscard]] static CPic Wrapped(std::string_view text, int nWidth, CPic_Align eAlign, int nFirstIndent,
                                      int nIndent, CPic_WrapWidth eWidth = CPic_WrapWidth::Longest);

    // A rectangle of blanks, or of one character. A picture with no rows has
    // no width either: Blank(w, 0) and Fill(ch, w, 0) are 0 x 0. A negative
    // size throws std::invalid_argument, and so does '\n' as the character.
    // Either is O(log w + log h) nodes and bytes: a large one is a run of a
    // few KiB joined with itself by doubling, so Blank(INT_MAX, INT_MAX) is small.
    [[nodiscard]] static CPic Blank(int nWidth, int nHeight);
    [[nodiscard]] static CPic Fill(char ch, int nWidth, int nHeight);

    // Pictures of display text: lines read as UTF-8 and measured in display
    // columns (see CPic_DisplayWidth), wide characters 2, marks 0. Each line
    // is made safe to print as it is read: ill-formed bytes, controls, DEL
    // and ESC become U+FFFD, a tab the blanks to the next multiple of 8
    // columns, and a mark at the start of a line follows a blank. Lines are
    // filled with blanks on the right to the widest, in columns. A line
    // holding '\n' throws std::invalid_argument (Utf8FromText splits at it);
    // one longer than INT_MAX std::length_error, checked before it is read.
    // Such a picture, and every picture that holds one, prints by the
    // display path: its rows differ in byte length, and GetTextSize is the
    // sum of them.
    //   CPic::Utf8({"Zürich", "東京"}) is 6 columns wide: "Zürich", "東京  "
    // Each display word also takes the rule it measures by: CPic_Encoding::Utf8
    // (the default) a code point at a time, Utf8Graphemes a grapheme cluster
    // at a time (see CPic_DisplayWidth); any other value throws
    // std::invalid_argument.
    //   CPic::Utf8("👍🏽", CPic_Encoding::Utf8Graphemes) is 2 columns wide, CPic::Utf8("👍🏽") 4
    [[nodiscard]] static CPic Utf8(std::string_view line, CPic_Encoding eEncoding = CPic_Encoding::Utf8);
    [[nodiscard]] static CPic Utf8(std::initializer_list<std::string_view> lines,
                                   CPic_Encoding eEncoding = CPic_Encoding::Utf8);
    template <typename TRange, std::enable_if_t<picture_detail::IsTextRange<TRange>::value, int> = 0>
    [[nodiscard]] static CPic Utf8(const TRange& lines, CPic_Encoding eEncoding = CPic_Encoding::Utf8)
    {
        return Utf8Lines(picture_detail::CopyLines(std::begin(lines), std::end(lines)), eEncoding);
    }
    // The lines of a text split at '\n' as FromText splits, read as UTF-8.
    [[nodiscard]] static CPic Utf8FromText(std::string_view text, CPic_Encoding eEncoding = CPic_Encoding::Utf8);
    // Wrapped's rule in display columns: words are set in lines of at most
    // nWidth columns and a word wider is cut between characters, never
    // within one; a wide character that does not fit starts the next piece,
    // so at width 1 it stands alone and the picture is 2 wide. The text is
    // read first, so a tab is the blanks it prints as, wrapped as any blanks
    // are; a mark that starts a line, as read or as wrapped, follows a blank.
    [[nodiscard]] static CPic Utf8Wrapped(std::string_view text, int nWidth, CPic_Align eAlign = CPic_Align::Start);
    [[nodiscard]] static CPic Utf8Wrapped(std::string_view text, int nWidth, CPic_Align eAlign,
                                          CPic_Encoding eEncoding);
    // Utf8Wrapped with indents and a width, as Wrapped takes them; a wide
    // character wider than the width its indent leaves stands after the
    // whole indent, and an Exact picture widens to hold it.
    [[nodiscard]] static CPic Utf8Wrapped(std::string_view text, int nWidth, CPic_Align eAlign, int nFirstIndent,
                                          int nIndent, CPic_WrapWidth eWidth = CPic_WrapWidth::Longest,
                                          CPic_Encoding eEncoding = CPic_Encoding::Utf8);
    // A rectangle of one glyph of one column ("█", "─"), in a few nodes
    // however large, as Fill of a byte is. A glyph that reading would change
    // (an ill-formed byte, a control, ESC) or of other than one column
    // throws std::invalid_argument, as does a negative size.
    [[nodiscard]] static CPic Fill(std::string_view glyph, int nWidth, int nHeight);
    // A gauge nWidth columns wide, filled to fFraction: full blocks "█" and
    // one of "▏▎▍▌▋▊▉" for the eighths of a column, rounded to the nearest
    // eighth, then blanks. A fraction outside [0, 1] is clamped; NaN or a
    // negative width throws std::invalid_argument. With CPic_Encoding::Bytes,
    // the byte form: '#' for each column filled, rounded to the nearest.
    //   Gauge(0.5, 8) is "████    ", Gauge(0.5625, 8) "████▌   ", Gauge(0.5, 8, Bytes) "####    "
    [[nodiscard]] static CPic Gauge(double fFraction, int nWidth, CPic_Encoding eEncoding = CPic_Encoding::Utf8);
    // A sparkline: one column a value, "▁▂▃▄▅▆▇█" scaled between the
    // smallest value and the largest, to the nearest of the eight; values
    // all equal are "▄" each, and no values an empty picture. A value that is
    // NaN or infinite throws std::invalid_argument.
    //   Sparkline({1, 5, 3}) is "▁█▅" (3 is halfway, 3.5 of 7, to the nearest "▅")
    [[nodiscard]] static CPic Sparkline(const std::vector<double>& values);

    // A node of a kind of the caller's own, made with its constructor's arguments.
    template <typename TNode, typename... TArgs>
    [[nodiscard]] static CPic Make(TArgs&&... args)
    {
        static_assert(std::is_base_of_v<CPic_Base, TNode>, "a picture node derives from CPic_Base");
        return CPic(CPic_Ptr(new TNode(std::forward<TArgs>(args)...)));
    }

    CPic(const CPic&) noexcept = default;
    CPic(CPic&&) noexcept = default;
    CPic& operator=(const CPic&) noexcept = default;
    CPic& operator=(CPic&&) noexcept = default;
    ~CPic() = default;

    // Replaces this handle's picture by the same picture with a border around it.
    void Frame();
    // A framed copy; this handle keeps its picture. A null picture is framed
    // as an empty one, "++" above "++". Of a handle handed over, the frame
    // takes its picture without a copy, and the handle is left null (as it
    // was where the frame cannot be made).
    [[nodiscard]] CPic Framed() const&;
    [[nodiscard]] CPic Framed() &&;
    // A framed copy with a title in its top border. With w the picture's
    // width and t the title's length, the inner width is W = max(w, t + 4)
    // and the picture stands at its left, filled with blanks on the right:
    //   CPic{"abc"}.Framed("t")   +- t -+
    //                             |abc  |
    //                             +-----+
    // A null picture or one without rows is framed at the title's width, and
    // an empty title is Framed(). The result is a stack of the title row over
    // the rest, not a frame node, so Unframe leaves it as it is. A title
    // holding '\n' throws std::invalid_argument, a width past INT_MAX
    // std::length_error.
    [[nodiscard]] CPic Framed(std::string_view title) const;
    // A framed copy with a border of a style: Ascii is Framed(), node for
    // node; the others are a CPic_StyledFrame of box-drawing glyphs, which
    // Unframe removes as it removes a plain frame.
    //   CPic::Utf8("ab").Framed(CPic_FrameStyle::Rounded)   ╭──╮
    //                                                       │ab│
    //                                                       ╰──╯
    [[nodiscard]] CPic Framed(CPic_FrameStyle eStyle) const;
    // The same with glyphs of the caller's, each of one column as it prints
    // (an ill-formed byte, a control, ESC or a glyph of other than one
    // column throws std::invalid_argument); the sides and corners are used.
    [[nodiscard]] CPic Framed(const CPic_FrameGlyphs& glyphs) const;
    // A titled frame of a style, laid out as Framed(title) lays it out, with
    // the title read as UTF-8 and measured in columns:
    //   CPic::Utf8("abc").Framed("t", CPic_FrameStyle::Light)   ┌─ t ─┐
    //                                                           │abc  │
    //                                                           └─────┘
    // With Ascii and a title of printable ASCII it is Framed(title).
    [[nodiscard]] CPic Framed(std::string_view title, CPic_FrameStyle eStyle) const;

    // A copy whose every row is written in a style: its escape before the
    // row, "\x1b[0m" after it, and after an inner styled piece the escapes
    // of the styles around it again, outermost first, before the rest of the
    // row (none where the row ends there). Escapes take no columns:
    //   CPic("ok").Styled(CPic_Style().Fg(CPic_Color::Green).Bold()).ToString() == "\x1b[1;32mok\x1b[0m\n"
    // An empty style gives the picture as it is.
    [[nodiscard]] CPic Styled(const CPic_Style& style) const;
    // The same text without any escape, for a file or a pipe: the picture
    // as it stands, written with its styles left out.
    //   std::cout << pic.Plain();
    [[nodiscard]] CPic_Plain Plain() const;
    // The same picture with each style's colours brought down to what eLevel
    // shows (see CPic_Color::ForColors); at None, without any style, the
    // text Plain() writes. Only the styled parts are made again; the rest is
    // shared.
    //   std::cout << pic.ForColors(CPic_Terminal::Colors(1));
    [[nodiscard]] CPic ForColors(CPic_ColorLevel eLevel) const;
    // The printed text with each row's trailing blanks left out, without
    // rebuilding the picture (see CPic_Trimmed):
    //   std::cout << pic.Trimmed();   out << pic.Plain().Trimmed();
    [[nodiscard]] CPic_Trimmed Trimmed() const;

    // The picture in a box of at least nWidth x nHeight, padded with blanks
    // and never cropped: a smaller box leaves it as it is. A null picture is
    // an empty one. A negative size throws std::invalid_argument.
    [[nodiscard]] CPic Aligned(int nWidth, int nHeight, CPic_Align eHorizontal, CPic_Align eVertical) const;

    // The picture with blank columns on its left and right and blank rows
    // above and below, in a few nodes however many, as blanks are; Padded(n)
    // pads every side by n. A null picture is an empty one, and a picture
    // with no rows gains width only with rows. Padded(0) is the picture
    // itself. A negative padding throws std::invalid_argument, a size past
    // INT_MAX std::length_error.
    //   CPic("ab").Padded(1, 2, 1, 0) is "     " above " ab  "
    [[nodiscard]] CPic Padded(int nLeft, int nRight, int nTop, int nBottom) const;
    [[nodiscard]] CPic Padded(int nPadding) const;

    // The size of the picture; 0 for a null handle.
    [[nodiscard]] int GetWidth() const;
    [[nodiscard]] int GetHeight() const;

    // The printed text, every line followed by "\n", in one allocation of its exact size.
    [[nodiscard]] std::string ToString() const;
    // The same text written into memory of the caller's, for sinks that own
    // a buffer: GetTextSize() bytes at pOut, and the end of them returned.
    [[nodiscard]] std::size_t GetTextSize() const;
    char* WriteText(char* pOut) const;
    // The printed text a band of whole rows at a time, each row with its
    // "\n": write is called for each band in order, with text valid for that
    // call alone, so a picture of any size is written in the memory of a band.
    // A null picture calls nothing. The {fmt} formatter writes through it.
    void ForEachBand(const std::function<void(std::string_view)>& write) const;
    // The lines in order, as std::string_view, read a band at a time as
    // printing reads them; each view is valid until its iterator moves on
    // (they are input iterators), so a line to keep is copied.
    [[nodiscard]] CPic_Lines Lines() const;
    // A copy of line nLineIndex without its "\n": exactly GetWidth() bytes
    // for a byte picture, GetWidth() columns for a display one (with its
    // escapes, which take none).
    // An index outside [0, GetHeight()) throws std::out_of_range.
    [[nodiscard]] std::string GetLine(int nLineIndex) const;

    // The structure description: nested tags naming each node's kind, with the
    // text of every string picture; empty for a null handle.
    [[nodiscard]] std::string Describe() const;

    // Removes the outermost frame: if the root is a frame, this handle takes
    // its inner picture and the answer is true; otherwise nothing changes and
    // the answer is false (also for a null handle).
    bool Unframe();

private:
    [[nodiscard]] static CPic Utf8Lines(const std::vector<std::string>& lines, CPic_Encoding eEncoding);
    // Lines CopyLines checked as it copied them, taken as they are.
    struct SCheckedLines
    {
    };
    CPic(std::vector<std::string> lines, SCheckedLines /*checked*/);
};

// Writes every line of the picture followed by "\n"; a null handle writes
// nothing. As every inserter: nothing is written unless the stream is good,
// and where producing or writing the text throws, badbit is set, what was
// written is a prefix of the text, and the exception goes on only if the
// stream's exception mask has badbit.
// The stream's field width is reset, as by every inserter of a whole object;
// it pads no line.
std::ostream& operator<<(std::ostream& os, const CPic& pic);

// upper above lower, left beside right, as the three-argument constructor
// makes them; a null operand is no picture at all, so the other is the result.
// Operands handed over as rvalues are left null, or as they were where the
// join throws.
[[nodiscard]] CPic Above(const CPic& upper, const CPic& lower);
[[nodiscard]] CPic Above(CPic&& upper, CPic&& lower);
[[nodiscard]] CPic Beside(const CPic& left, const CPic& right);
[[nodiscard]] CPic Beside(CPic&& left, CPic&& right);

// A list of pictures joined in order as a balanced tree, so that its
// description is about log2(n) deep; null pictures are left out, and an empty
// list gives a null picture.
[[nodiscard]] CPic Above(std::initializer_list<CPic> pictures);
[[nodiscard]] CPic Beside(std::initializer_list<CPic> pictures);
// The same of a list handed over: its pictures are taken into the join
// without a copy, and the list is left empty, or as it was where the join
// throws.
[[nodiscard]] CPic Above(std::vector<CPic>&& pictures);
[[nodiscard]] CPic Beside(std::vector<CPic>&& pictures);

// Three or more pictures joined as the list forms join them. Pictures handed
// over as rvalues are left null, or as they were where the join throws.
template <typename... TPics,
          std::enable_if_t<((sizeof...(TPics) >= 3) && ... && std::is_convertible_v<TPics, const CPic&>), int> = 0>
[[nodiscard]] CPic Above(TPics&&... pictures);
template <typename... TPics,
          std::enable_if_t<((sizeof...(TPics) >= 3) && ... && std::is_convertible_v<TPics, const CPic&>), int> = 0>
[[nodiscard]] CPic Beside(TPics&&... pictures);

// Joins that align and space: each picture is placed within the widest (for
// Above) or the tallest (for Beside) by the rule of Aligned, with nGap blank
// rows or columns between neighbours. Null pictures are left out, with no gap
// for them; a negative gap throws std::invalid_argument. With Start and no
// gap they are the plain joins.
//   Beside({CPic{"a"}, CPic{"b", "c", "d"}}, CPic_Align::Center, 1)   "  b"
//                                                                     "a c"
//                                                                     "  d"
[[nodiscard]] CPic Above(std::initializer_list<CPic> pictures, CPic_Align eHorizontal, int nGap = 0);
[[nodiscard]] CPic Beside(std::initializer_list<CPic> pictures, CPic_Align eVertical, int nGap = 0);

namespace picture_detail
{
// Takes the next picture of a sequence into pic, or answers false at its end.
using FNextPicture = bool (*)(void* pSequence, CPic& pic);

// The pictures of a sequence, handed over one at a time, joined in order as
// the balanced tree that pairing neighbours level by level gives, nulls left
// out; null for none. It needs no list of the pictures.
[[nodiscard]] CPic JoinEach(void* pSequence, FNextPicture pfnNext, bool bVertical);

// The pictures of [first, last) joined by JoinEach.
template <typename TIterator>
[[nodiscard]] CPic JoinRange(TIterator first, TIterator last, bool bVertical)
{
    struct SSequence
    {
        TIterator it;
        TIterator end;
    } sequence{first, last};
    return JoinEach(
        &sequence,
        [](void* pSequence, CPic& pic)
        {
            auto& rest = *static_cast<SSequence*>(pSequence);
            if (rest.it == rest.end)
                return false;
            pic = *rest.it;
            ++rest.it;
            return true;
        },
        bVertical);
}

[[nodiscard]] CPic JoinAll(std::vector<CPic> pictures, bool bVertical);
// The pictures of a list handed over, taken into the join by JoinAll's
// tree; the list is left empty, or as it was where the join throws.
[[nodiscard]] CPic JoinTaken(std::vector<CPic>& pictures, bool bVertical);
[[nodiscard]] CPic JoinAligned(std::vector<CPic> pictures, bool bVertical, CPic_Align eAlign, int nGap);

// Steps through pointers to pictures, reading the pictures.
class CIndirect
{
public:
    explicit CIndirect(const CPic* const* ppPic) noexcept : m_ppPic(ppPic) {}
    [[nodiscard]] const CPic& operator*() const noexcept { return **m_ppPic; }
    CIndirect& operator++() noexcept
    {
        ++m_ppPic;
        return *this;
    }
    [[nodiscard]] bool operator==(const CIndirect& other) const noexcept { return m_ppPic == other.m_ppPic; }
    [[nodiscard]] bool operator!=(const CIndirect& other) const noexcept { return m_ppPic != other.m_ppPic; }

private:
    const CPic* const* m_ppPic;
};

// An operand handed over as an rvalue handle is left null once its join is made.
template <typename TPic>
void Release(TPic&& pic) noexcept
{
    if constexpr (!std::is_lvalue_reference_v<TPic> && std::is_same_v<std::remove_reference_t<TPic>, CPic>)
        pic = CPic();
}

// The operands are joined as copies, so that a join that throws leaves every
// operand as it was; only then are the rvalues among them released.
template <typename... TPics>
[[nodiscard]] CPic JoinMany(bool bVertical, TPics&&... pictures)
{
    const std::array<const CPic*, sizeof...(TPics)> apPictures{&static_cast<const CPic&>(pictures)...};
    CPic joined = JoinRange(CIndirect{apPictures.data()}, CIndirect{apPictures.data() + apPictures.size()}, bVertical);
    (Release(std::forward<TPics>(pictures)), ...);
    return joined;
}
} // namespace picture_detail

template <typename... TPics,
          std::enable_if_t<((sizeof...(TPics) >= 3) && ... && std::is_convertible_v<TPics, const CPic&>), int>>
CPic Above(TPics&&... pictures)
{
    return picture_detail::JoinMany(true, std::forward<TPics>(pictures)...);
}
template <typename... TPics,
          std::enable_if_t<((sizeof...(TPics) >= 3) && ... && std::is_convertible_v<TPics, const CPic&>), int>>
CPic Beside(TPics&&... pictures)
{
    return picture_detail::JoinMany(false, std::forward<TPics>(pictures)...);
}

template <typename TRange, std::enable_if_t<picture_detail::IsPictureRange<TRange>::value, int> = 0>
[[nodiscard]] CPic Above(const TRange& pictures)
{
    return picture_detail::JoinRange(std::begin(pictures), std::end(pictures), true);
}
template <typename TRange, std::enable_if_t<picture_detail::IsPictureRange<TRange>::value, int> = 0>
[[nodiscard]] CPic Beside(const TRange& pictures)
{
    return picture_detail::JoinRange(std::begin(pictures), std::end(pictures), false);
}
template <typename TRange, std::enable_if_t<picture_detail::IsPictureRange<TRange>::value, int> = 0>
[[nodiscard]] CPic Above(const TRange& pictures, CPic_Align eHorizontal, int nGap = 0)
{
    return picture_detail::JoinAligned(std::vector<CPic>(std::begin(pictures), std::end(pictures)), true, eHorizontal,
                                       nGap);
}
template <typename TRange, std::enable_if_t<picture_detail::IsPictureRange<TRange>::value, int> = 0>
[[nodiscard]] CPic Beside(const TRange& pictures, CPic_Align eVertical, int nGap = 0)
{
    return picture_detail::JoinAligned(std::vector<CPic>(std::begin(pictures), std::end(pictures)), false, eVertical,
                                       nGap);
}
