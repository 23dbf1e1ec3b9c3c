// The columns of a text read as UTF-8.
#include "picture/pic_display_width.h"

#include "text/display_widths.h"
#include "text/graphemes.h"
#include "text/refuse.h"
#include "text/utf8_text.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

namespace picture_detail
{
namespace
{

constexpr std::uint32_t kReplacement = 0xFFFD;
constexpr std::size_t kTabStop = 8;

// Whether a code point lies in one of the ranges, which are in order.
template <std::size_t nCount>
bool IsIn(std::uint32_t nCode, const SCodeRange (&aRanges)[nCount]) noexcept
{
    const auto* const pEnd = std::end(aRanges);
    const auto* const pAt =
        std::upper_bound(std::begin(aRanges), pEnd, nCode,
                         [](std::uint32_t nValue, const SCodeRange& range) { return nValue < range.nFirst; });
    return pAt != std::begin(aRanges) && nCode <= std::prev(pAt)->nLast;
}

// A code point of more than one byte (or U+FFFD for the maximal ill-formed
// subpart) whose lead byte nLead stood before nAt.
std::uint32_t NextMultiByte(std::string_view text, std::uint8_t nLead, std::size_t& nAt) noexcept
{
    const auto byte = [&text](std::size_t n) { return static_cast<std::uint8_t>(text[n]); };
    std::size_t nMore = 0;
    std::uint32_t nCode = 0;
    std::uint8_t nLow = 0x80; // the second byte's bounds, which rule out overlong forms and surrogates
    std::uint8_t nHigh = 0xBF;
    if (nLead >= 0xC2 && nLead <= 0xDF)
    {
        nMore = 1;
        nCode = nLead & 0x1FU;
    }
    else if (nLead >= 0xE0 && nLead <= 0xEF)
    {
        nMore = 2;
        nCode = nLead & 0x0FU;
        nLow = nLead == 0xE0 ? 0xA0 : 0x80;
        nHigh = nLead == 0xED ? 0x9F : 0xBF;
    }
    else if (nLead >= 0xF0 && nLead <= 0xF4)
    {
        nMore = 3;
        nCode = nLead & 0x07U;
        nLow = nLead == 0xF0 ? 0x90 : 0x80;
        nHigh = nLead == 0xF4 ? 0x8F : 0xBF;
    }
    else
        return kReplacement;
    for (std::size_t i = 0; i < nMore; ++i, nLow = 0x80, nHigh = 0xBF)
    {
        if (nAt >= text.size() || byte(nAt) < nLow || byte(nAt) > nHigh)
            return kReplacement;
        nCode = (nCode << 6U) | (byte(nAt++) & 0x3FU);
    }
    return nCode;
}

// The next code point of text from nAt, or U+FFFD for the maximal ill-formed
// subpart there (the bytes of a sequence that could still begin a well-formed
// one, at least one byte); nAt moves past what was read. ASCII, common even
// in text beyond it, is read where the caller stands.
inline std::uint32_t NextCode(std::string_view text, std::size_t& nAt) noexcept
{
    const auto nLead = static_cast<std::uint8_t>(text[nAt++]);
    return nLead < 0x80 ? nLead : NextMultiByte(text, nLead, nAt);
}

// A C0 or C1 control or DEL, which prints as U+FFFD (ESC among them).
constexpr bool IsControl(std::uint32_t nCode) noexcept { return nCode < 0x20 || (nCode >= 0x7F && nCode < 0xA0); }

// The columns of one code point by the ranges, controls standing for U+FFFD.
std::uint8_t SearchColumns(std::uint32_t nCode) noexcept
{
    if (IsControl(nCode))
        return 1;
    if (IsIn(nCode, kNoColumn))
        return 0;
    return IsIn(nCode, kTwoColumns) ? 2 : 1;
}

// The columns of the first two planes' code points a block of 64 at a time,
// where nearly all text and the emoji lie: a block wholly of one width answers at
// once, and only a block that mixes widths is searched. Read from the ranges
// once, in a few thousand steps, when display text is first measured.
class CBlockColumns
{
public:
    static constexpr std::uint32_t kCovered = 0x20000;
    static constexpr std::uint8_t kMixed = 3;

    CBlockColumns() noexcept
    {
        m_anBlocks.fill(1);
        for (const SCodeRange& range : kNoColumn)
            Mark(range, 0);
        for (const SCodeRange& range : kTwoColumns)
            Mark(range, 2);
    }

    // The width of every code point of nCode's block, or kMixed.
    [[nodiscard]] std::uint8_t operator[](std::uint32_t nCode) const noexcept { return m_anBlocks[nCode >> kShift]; }

private:
    static constexpr unsigned kShift = 6;
    static constexpr std::uint32_t kBlock = 1U << kShift;

    void Mark(const SCodeRange& range, std::uint8_t nWidth) noexcept
    {
        for (std::uint32_t nBlock = range.nFirst >> kShift;
             nBlock < kCovered >> kShift && nBlock <= range.nLast >> kShift; ++nBlock)
        {
            const bool bWhole = range.nFirst <= nBlock * kBlock && range.nLast >= nBlock * kBlock + kBlock - 1;
            std::uint8_t& nAt = m_anBlocks[nBlock];
            nAt = bWhole && (nAt == 1 || nAt == nWidth) ? nWidth : kMixed;
        }
    }

    std::array<std::uint8_t, (kCovered >> kShift)> m_anBlocks{};
};

// The columns of one code point, controls standing for U+FFFD.
std::size_t ColumnsOfCode(std::uint32_t nCode) noexcept
{
    // Letters of the Latin scripts below the first mark, the most common case, need no table.
    if (nCode < 0x300)
        return 1;
    if (nCode >= CBlockColumns::kCovered)
        return SearchColumns(nCode);
    static const CBlockColumns kBlocks;
    const std::uint8_t nBlock = kBlocks[nCode];
    return nBlock != CBlockColumns::kMixed ? nBlock : SearchColumns(nCode);
}

constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";
constexpr std::string_view kTabBlanks = "        ";

// What prints as U+FFFD: a maximal ill-formed subpart (or U+FFFD itself), a control.
constexpr bool IsReplaced(std::uint32_t nCode) noexcept { return nCode == kReplacement || IsControl(nCode); }

// One character as a rule reads it from nAt: where it ends, its first code
// point, and its columns (a tab's are the walk's to count).
struct SCharacter
{
    std::size_t nEnd;
    std::uint32_t nCode;
    std::size_t nWidth;
};

// A character a code point, as wcswidth counts.
struct SCodePointStep
{
    [[nodiscard]] SCharacter Next(std::string_view line, std::size_t nAt) const noexcept
    {
        const std::uint32_t nCode = NextCode(line, nAt);
        return SCharacter{nAt, nCode, ColumnsOfCode(nCode)};
    }
};

// A character an extended grapheme cluster; what prints as U+FFFD stands
// alone, so a cluster is printed as its bytes stand, and so does a blank, so
// that a tab's blanks measure as the tab did: a mark after a blank is a
// cluster of its own, as it is after a tab.
//   "a\t\U0001F3FD" and "a" + 7 blanks + "\U0001F3FD" are both 10 columns
// The code point that ended a cluster is kept with its properties, to start
// the next one.
class CGraphemeStep
{
public:
    [[nodiscard]] SCharacter Next(std::string_view line, std::size_t nAt) noexcept
    {
        std::uint32_t nFirst = 0;
        SGraphemeProps first;
        if (nAt == m_nKeptAt && nAt < line.size())
        {
            nFirst = m_nKept;
            first = m_kept;
            nAt = m_nKeptEnd;
        }
        else
        {
            nFirst = NextCode(line, nAt);
            if (IsReplaced(nFirst))
                return SCharacter{nAt, nFirst, 1};
            first = GraphemePropsOf(nFirst);
        }
        if (nFirst == ' ')
            return SCharacter{nAt, nFirst, 1};
        CGraphemeCluster cluster(nFirst, first, ColumnsOfCode(nFirst));
        while (nAt < line.size())
        {
            // Below the first mark, after anything but a prepended character, a
            // cluster ends; and before a blank always.
            const auto nByte = static_cast<unsigned char>(line[nAt]);
            if (nByte < 0x80 && (nByte == ' ' || !cluster.TakesLatin()))
                break;
            std::size_t nNext = nAt;
            const std::uint32_t nCode = NextCode(line, nNext);
            if (IsReplaced(nCode) || (nCode < kFirstMark && !cluster.TakesLatin()))
                break;
            const SGraphemeProps next = GraphemePropsOf(nCode);
            if (!cluster.Extends(nCode, next))
            {
                m_nKeptAt = nAt;
                m_nKeptEnd = nNext;
                m_nKept = nCode;
                m_kept = next;
                break;
            }
            cluster.Widen(ColumnsOfCode(nCode));
            nAt = nNext;
        }
        return SCharacter{nAt, nFirst, cluster.Columns()};
    }

private:
    static constexpr std::uint32_t kFirstMark = 0x300;

    std::size_t m_nKeptAt = std::string_view::npos;
    std::size_t m_nKeptEnd = 0;
    std::uint32_t m_nKept = 0;
    SGraphemeProps m_kept;
};

// The one walk of the rules: put(bytes, nColumns) for the characters as they
// print, in order, each read by TStep; returns the columns of the line. Where
// ePut is Runs, characters that print as they stand come in runs, as long as
// they go.
enum class EPut : std::uint8_t
{
    EachCharacter,
    Runs,
};

template <typename TStep, EPut ePut = EPut::EachCharacter, typename FPut>
std::size_t ForEachPrinted(std::string_view line, FPut&& put)
{
    TStep step;
    std::size_t nColumns = 0;
    std::size_t nRun = 0;        // where the run of characters as they stand begins
    std::size_t nRunColumns = 0; // and its columns
    const auto flush = [&](std::size_t nEnd)
    {
        if (nEnd > nRun)
            put(line.substr(nRun, nEnd - nRun), nRunColumns);
        nRunColumns = 0;
    };
    for (std::size_t nAt = 0; nAt < line.size();)
    {
        const std::size_t nFrom = nAt;
        const SCharacter character = step.Next(line, nAt);
        nAt = character.nEnd;
        const std::uint32_t nCode = character.nCode;
        const bool bReplaced = IsReplaced(nCode);
        const std::size_t nWidth = nCode == '\t' ? 0 : character.nWidth;
        // A mark with nothing before it stands on a blank of its own.
        const bool bLeadingMark = nWidth == 0 && nColumns == 0 && nCode != '\t';
        if (ePut == EPut::Runs && !bReplaced && !bLeadingMark)
        {
            nRunColumns += nWidth;
            nColumns += nWidth;
            continue;
        }
        flush(nFrom);
        nRun = nAt;
        if (nCode == '\t')
        {
            const std::size_t nBlanks = kTabStop - nColumns % kTabStop;
            put(kTabBlanks.substr(0, nBlanks), nBlanks);
            nColumns += nBlanks;
            continue;
        }
        if (bLeadingMark)
        {
            put(std::string_view(" "), 1);
            ++nColumns;
        }
        put(bReplaced ? kReplacementBytes : line.substr(nFrom, nAt - nFrom), nWidth);
        nColumns += nWidth;
    }
    flush(line.size());
    return nColumns;
}

// Calls walk(step) with the step of the rule, so a walk is written once for both.
template <typename FWalk>
decltype(auto) ByRule(EDisplayRule eRule, FWalk&& walk)
{
    return eRule == EDisplayRule::Graphemes ? walk(CGraphemeStep{}) : walk(SCodePointStep{});
}

// A line beyond printable ASCII read by TStep (see ReadDisplayLine).
template <typename TStep>
std::size_t ReadLine(std::string_view line, std::string* pOut)
{
    if (pOut == nullptr)
        return ForEachPrinted<TStep>(line, [](std::string_view /*bytes*/, std::size_t /*nColumns*/) {});
    // A tab prints as up to 8 bytes and a control as 3, so a long line is
    // measured first: one that would print past INT_MAX is refused unbuilt.
    if (line.size() > static_cast<std::size_t>(INT_MAX) / 8)
    {
        std::size_t nPrinted = 0;
        ForEachPrinted<TStep, EPut::Runs>(line, [&nPrinted](std::string_view bytes, std::size_t /*nColumns*/)
                                          { nPrinted += bytes.size(); });
        static_cast<void>(CheckedSize(nPrinted, "a line would print longer than INT_MAX"));
    }
    // Read in one pass; where the line prints past INT_MAX bytes, or the heap
    // fails, what was appended is taken back.
    const std::size_t nBefore = pOut->size();
    try
    {
        pOut->reserve(nBefore + line.size());
        const std::size_t nColumns = ForEachPrinted<TStep, EPut::Runs>(
            line, [pOut](std::string_view bytes, std::size_t /*nColumns*/) { pOut->append(bytes); });
        static_cast<void>(CheckedSize(pOut->size() - nBefore, "a line would print longer than INT_MAX"));
        return nColumns;
    }
    catch (...)
    {
        pOut->resize(nBefore);
        throw;
    }
}

} // namespace

std::size_t CharacterEnd(std::string_view text, std::size_t nAt) noexcept
{
    static_cast<void>(NextCode(text, nAt));
    return nAt;
}

bool IsPrintableAscii(std::string_view text) noexcept
{
    unsigned nOutside = 0;
    for (const char ch : text)
        // cppcheck-suppress useStlAlgorithm ; one pass without branches, which the compiler vectorises
        nOutside |= static_cast<unsigned>(static_cast<unsigned char>(ch) - 0x20U > 0x5EU);
    return nOutside == 0;
}

std::size_t ReadDisplayLine(std::string_view line, std::string* pOut, EDisplayRule eRule)
{
    CheckLine(line);
    if (IsPrintableAscii(line))
    {
        if (pOut != nullptr)
            pOut->append(line);
        return line.size();
    }
    return eRule == EDisplayRule::Graphemes ? ReadLine<CGraphemeStep>(line, pOut)
                                            : ReadLine<SCodePointStep>(line, pOut);
}

void FitDisplayLine(std::string_view line, std::size_t nColumns, std::string& strOut)
{
    std::size_t nTaken = 0;
    if (IsPrintableAscii(line))
    {
        nTaken = std::min(line.size(), nColumns);
        strOut.append(line.substr(0, nTaken));
    }
    else
    {
        bool bCut = false;
        ForEachPrinted<SCodePointStep>(line,
                                       [&](std::string_view bytes, std::size_t nWidth)
                                       {
                                           bCut = bCut || nTaken + nWidth > nColumns;
                                           if (bCut)
                                               return;
                                           strOut.append(bytes);
                                           nTaken += nWidth;
                                       });
    }
    strOut.append(nColumns - std::min(nTaken, nColumns), ' ');
}

std::size_t ColumnsAsItStands(std::string_view line, EDisplayRule eRule) noexcept
{
    if (IsPrintableAscii(line))
        return line.size();
    // Read in runs, a line that stands as it is is one run of itself.
    bool bStands = true;
    const std::size_t nColumns =
        ByRule(eRule,
               [&](auto step)
               {
                   return ForEachPrinted<decltype(step), EPut::Runs>(
                       line, [&](std::string_view bytes, std::size_t /*nColumns*/)
                       { bStands = bStands && bytes.data() == line.data() && bytes.size() == line.size(); });
               });
    return bStands ? nColumns : std::string_view::npos;
}

std::size_t ColumnsOfClean(std::string_view clean, EDisplayRule eRule) noexcept
{
    if (IsPrintableAscii(clean))
        return clean.size();
    return ByRule(
        eRule, [clean](auto step)
        { return ForEachPrinted<decltype(step)>(clean, [](std::string_view /*bytes*/, std::size_t /*nColumns*/) {}); });
}

std::size_t FitClean(std::string_view clean, std::size_t nColumns, EDisplayRule eRule) noexcept
{
    return ByRule(eRule,
                  [clean, nColumns](auto step)
                  {
                      std::size_t nTaken = 0;
                      std::size_t nAt = 0;
                      while (nAt < clean.size())
                      {
                          const SCharacter character = step.Next(clean, nAt);
                          const std::size_t nWidth = character.nWidth;
                          // A mark goes with the character before it; the first character is always taken.
                          if (nWidth > 0 && nAt > 0 && nTaken + nWidth > nColumns)
                              break;
                          nTaken += nWidth == 0 && nAt == 0 ? 1 : nWidth;
                          nAt = character.nEnd;
                      }
                      return nAt;
                  });
}

EDisplayRule DisplayRuleOf(CPic_Encoding eEncoding)
{
    if (eEncoding == CPic_Encoding::Utf8)
        return EDisplayRule::CodePoints;
    if (eEncoding == CPic_Encoding::Utf8Graphemes)
        return EDisplayRule::Graphemes;
    RefuseArgument("display text is read by CPic_Encoding::Utf8 or Utf8Graphemes");
}

std::size_t GraphemeEnd(std::string_view text, std::size_t nAt) noexcept
{
    const std::uint32_t nFirst = NextCode(text, nAt);
    CGraphemeCluster cluster(nFirst, GraphemePropsOf(nFirst), 1);
    for (std::size_t nNext = nAt; nAt < text.size(); nAt = nNext)
    {
        const std::uint32_t nCode = NextCode(text, nNext);
        if (!cluster.Extends(nCode, GraphemePropsOf(nCode)))
            break;
    }
    return nAt;
}

bool HasByteAbove7F(std::string_view text) noexcept
{
    unsigned nHigh = 0;
    for (const char ch : text)
        // cppcheck-suppress useStlAlgorithm ; one pass without branches, which the compiler vectorises
        nHigh |= static_cast<unsigned char>(ch);
    return nHigh >= 0x80;
}

bool IsWellFormedUtf8(std::string_view text) noexcept
{
    for (std::size_t nAt = 0; nAt < text.size();)
    {
        const std::size_t nFrom = nAt;
        if (NextCode(text, nAt) == kReplacement && text.substr(nFrom, nAt - nFrom) != kReplacementBytes)
            return false;
    }
    return true;
}

bool StartsWithMark(std::string_view clean) noexcept
{
    std::size_t nAt = 0;
    return !clean.empty() && static_cast<unsigned char>(clean[0]) >= 0x80 && ColumnsOfCode(NextCode(clean, nAt)) == 0;
}

} // namespace picture_detail

std::size_t CPic_DisplayWidth(std::string_view text) { return picture_detail::ReadDisplayLine(text, nullptr); }

std::size_t CPic_DisplayWidth(std::string_view text, CPic_Encoding eEncoding)
{
    switch (eEncoding)
    {
    case CPic_Encoding::Utf8:
    case CPic_Encoding::Utf8Graphemes:
        return picture_detail::ReadDisplayLine(text, nullptr, picture_detail::DisplayRuleOf(eEncoding));
    case CPic_Encoding::Bytes:
        picture_detail::CheckLine(text);
        return text.size();
    case CPic_Encoding::Auto:
        return picture_detail::HasByteAbove7F(text) && picture_detail::IsWellFormedUtf8(text)
                   ? picture_detail::ReadDisplayLine(text, nullptr)
                   : CPic_DisplayWidth(text, CPic_Encoding::Bytes);
    }
    throw std::invalid_argument("an encoding that is not one of CPic_Encoding's");
}
