/*
 * Builds the pictures and checks that the tests share. Random pictures grow in a pool: each step
 * makes new text or takes earlier entries, and applies the same frame, join or style to the real
 * picture and to its plain model, so a test can compare the two. Two helper classes swap process
 * or thread state in their constructors and put it back in their destructors, so their lifetimes
 * must nest. Live counts, destroyed ids and assertion reports are kept in statics shared by the
 * whole test program.
 */
#include "test_support.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace picture_test
{
namespace
{
// A plain int, changed by the constructor and destructor of CCountedNode without a lock, so such
// nodes must not be made or freed by several threads at once.
int s_nLiveCounted = 0;
} // namespace

CPic MakePic(const std::vector<std::string>& lines)
{
    // The pointers borrow the characters of lines, which must stay unchanged until the CPic is
    // constructed. No lines gives a count of 0.
    std::vector<const char*> texts(lines.size());
    std::transform(lines.begin(), lines.end(), texts.begin(), [](const std::string& line) { return line.c_str(); });
    return {texts.data(), static_cast<int>(texts.size())};
}

CPic OneLine(const std::string& strText) { return MakePic({strText}); }

CPic Framed(CPic pic, int nTimes)
{
    for (int i = 0; i < nTimes; ++i)
        pic.Frame();
    return pic;
}

std::vector<std::string> LinesOf(const CPic_Base& node)
{
    std::vector<std::string> lines;
    // A node may report a negative height. Without the max, the cast would turn it into a huge
    // size and reserve would throw; with it the result is just empty.
    lines.reserve(static_cast<std::size_t>(std::max(node.GetHeight(), 0)));
    for (int i = 0; i < node.GetHeight(); ++i)
        lines.push_back(node.GetLine(i));
    return lines;
}

std::vector<std::string> LinesOf(const CPic& pic) { return LinesOf(*pic); }

std::vector<std::string> WideRows(int nRows)
{
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(nRows));
    // Row i is filled with the letter 'a' + i, so rows stay distinct lowercase letters only up to
    // 26; 23 rows end with 'w'.
    for (int i = 0; i < nRows; ++i)
        rows.emplace_back(100000, static_cast<char>('a' + i));
    return rows;
}

std::string DropperAboveManyLines(CPic* pPic)
{
    std::vector<std::string> lines;
    lines.reserve(100000);
    // The lines below are 10 bytes wide, so the 7 bytes of "dropper" are expected with 3 blanks of
    // padding.
    std::string strText = "dropper   \n";
    for (int i = 0; i < 100000; ++i)
    {
        // Adding 100000 and cutting the first digit keeps leading zeros: 42 becomes "100042", then
        // "00042", so every line has the same width.
        lines.push_back("line " + std::to_string(100000 + i).substr(1));
        strText += lines.back() + "\n";
    }
    *pPic = Above(CPic::Make<CDroppingNode>(pPic, "dropper"), CPic(std::move(lines)));
    return strText;
}

void ExpectRefused(const std::function<void()>& run, ERefusal eRefusal, const char* szMessage)
{
    const auto says = testing::HasSubstr(szMessage);
    // The exception type is a template argument of the matcher, fixed at compile time, so each
    // refusal needs a case of its own.
    switch (eRefusal)
    {
    case ERefusal::InvalidArgument:
        EXPECT_THAT(run, testing::ThrowsMessage<std::invalid_argument>(says));
        break;
    case ERefusal::LengthError:
        EXPECT_THAT(run, testing::ThrowsMessage<std::length_error>(says));
        break;
    case ERefusal::OutOfRange:
        EXPECT_THAT(run, testing::ThrowsMessage<std::out_of_range>(says));
        break;
    }
}

void ForEachSeed(unsigned nSeeds, const std::function<void(CGenerator& random)>& check)
{
    for (unsigned nSeed = 1; nSeed <= nSeeds; ++nSeed)
    {
        SCOPED_TRACE("seed " + std::to_string(nSeed));
        // A fresh generator for each seed keeps its choices independent of the seeds run before,
        // so a failing seed can be run alone.
        CGenerator random(nSeed);
        check(random);
    }
}

std::string Printed(const CPic& pic)
{
    std::ostringstream os;
    os << pic;
    return os.str();
}

std::string TextEveryWay(const CPic& pic)
{
    std::string strText = pic.ToString();
    EXPECT_EQ(Printed(pic), strText);
    EXPECT_EQ(pic.GetTextSize(), strText.size());
    std::string strWritten(pic.GetTextSize(), '\0');
    // WriteText is expected to return the position just past its last byte, which for an empty
    // text is the start of the buffer.
    EXPECT_EQ(pic.WriteText(strWritten.data()), strWritten.data() + strWritten.size());
    EXPECT_EQ(strWritten, strText);
    std::string strBands;
    pic.ForEachBand([&strBands](std::string_view band) { strBands.append(band); });
    EXPECT_EQ(strBands, strText);
    std::string strLines;
    std::string strEachLine;
    int nRow = 0;
    for (const std::string_view line : pic.Lines())
    {
        strLines.append(line).push_back('\n');
        strEachLine.append(pic.GetLine(nRow++)).push_back('\n');
    }
    EXPECT_EQ(nRow, pic.GetHeight());
    EXPECT_EQ(strLines, strText);
    EXPECT_EQ(strEachLine, strText);
    return strText;
}

CUtf8Locale::CUtf8Locale() : m_utf8(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr)))
{
    if (IsSet())
        m_previous = uselocale(m_utf8);
}

CUtf8Locale::~CUtf8Locale()
{
    if (!IsSet())
        return;
    // The thread must leave the locale before it is freed. uselocale acts on the calling thread
    // only, so the object has to be destroyed on the thread that made it.
    uselocale(m_previous);
    freelocale(m_utf8);
}

std::string Rows(const std::vector<std::string>& rows)
{
    std::string strText;
    for (const std::string& row : rows)
        strText += row + "\n";
    return strText;
}

std::vector<std::string> CGenerator::Texts()
{
    static const std::string kAlphabet = "ab <>|+-";
    std::vector<std::string> texts(static_cast<std::size_t>(Below(4)));
    for (std::string& text : texts)
        for (int i = Below(6); i > 0; --i)
            text += kAlphabet[static_cast<std::size_t>(Below(static_cast<int>(kAlphabet.size())))];
    return texts;
}

CPic CGenerator::Picture(int nOps)
{
    // The pool starts with one picture, so there is always one to draw from, even with nOps of 0.
    // Each step adds one and the last is returned.
    std::vector<CPic> pool{MakePic(Texts())};
    for (int i = 0; i < nOps; ++i)
    {
        CPic pic = pool[static_cast<std::size_t>(Below(static_cast<int>(pool.size())))];
        switch (Below(4))
        {
        case 0:
            pic = MakePic(Texts());
            break;
        case 1:
            pic.Frame();
            break;
        default:
            pic = CPic(pic, pool[static_cast<std::size_t>(Below(static_cast<int>(pool.size())))], Below(2) == 0);
            break;
        }
        pool.push_back(pic);
    }
    return pool.back();
}

// Needs at least one kept entry, as Below(0) has no valid range. The reference points into m_kept,
// and a later Keep may invalidate it.
const SModeled& CModeledPool::AnyKept()
{
    return m_kept[static_cast<std::size_t>(m_random.Below(static_cast<int>(m_kept.size())))];
}

CGenerator::SDisplayLines CGenerator::DisplayLines()
{
    struct SPiece
    {
        const char* szGiven;
        const char* szPrinted;
        std::size_t nColumns;
    };
    static const SPiece kPieces[] = {
        {"a", "a", 1},           {" ", " ", 1},           {"\u00e9", "\u00e9", 1},   {"\u03a9", "\u03a9", 1},
        {"\u6771", "\u6771", 2}, {"\uff21", "\uff21", 2}, {"e\u0301", "e\u0301", 1}, {"\x1b", "\ufffd", 1},
        {"\xff", "\ufffd", 1},   {"<", "<", 1},
    };
    SDisplayLines lines;
    const int nLines = Below(4);
    for (int i = 0; i < nLines; ++i)
    {
        std::string strGiven;
        std::string strPrinted;
        std::size_t nColumns = 0;
        for (int nPieces = Below(5); nPieces > 0; --nPieces)
        {
            const SPiece& piece = kPieces[Below(static_cast<int>(std::size(kPieces)))];
            strGiven += piece.szGiven;
            strPrinted += piece.szPrinted;
            nColumns += piece.nColumns;
        }
        lines.given.push_back(strGiven);
        lines.printed.push_back(strPrinted);
        lines.columns.push_back(nColumns);
    }
    return lines;
}

SModeled CModeledPool::MakeDisplay(int nOp)
{
    if (nOp == 5)
    {
        const CGenerator::SDisplayLines lines = m_random.DisplayLines();
        return SModeled{CPic::Utf8(lines.given), Utf8Model(lines.printed, lines.columns)};
    }
    // A copy, so the kept entry stays as it was while the picture and model of this one change
    // together.
    SModeled entry = AnyKept();
    if (nOp == 6)
    {
        // The order is horizontal, vertical, then the corners clockwise from the top left.
        static const std::vector<std::string> kLight{"\u2500", "\u2502", "\u250c", "\u2510", "\u2518", "\u2514"};
        static const std::vector<std::string> kDouble{"\u2550", "\u2551", "\u2554", "\u2557", "\u255d", "\u255a"};
        const bool bLight = m_random.Below(2) == 0;
        entry.pic = entry.pic.Framed(bLight ? CPic_FrameStyle::Light : CPic_FrameStyle::Double);
        entry.model = StyledFrameModel(entry.model, bLight ? kLight : kDouble);
        return entry;
    }
    const bool bBold = m_random.Below(2) == 0;
    entry.pic = entry.pic.Styled(bBold ? CPic_Style().Bold() : CPic_Style().Fg(CPic_Color::Rgb(1, 2, 3)));
    entry.model = StyledModel(entry.model, bBold ? "\x1b[1m" : "\x1b[38;2;1;2;3m");
    return entry;
}

SModeled CModeledPool::Make()
{
    const int nOps = m_ePool == EPool::Display ? 8 : 5;
    // With fewer than two entries kept, only operations that start from new text are chosen: 0, or
    // in the display pool 0 or 5. After that the draw is 0 to 4, or 0 to 7.
    const int nOp = m_kept.size() < 2 ? (m_ePool == EPool::Display ? 5 * m_random.Below(2) : 0) : m_random.Below(nOps);
    if (nOp >= 5)
        return MakeDisplay(nOp);
    if (nOp == 0)
    {
        const std::vector<std::string> texts = m_random.Texts();
        const bool bOpaque = m_random.Below(6) == 0;
        return SModeled{bOpaque ? MakeCounted(texts) : MakePic(texts), StringModel(texts, bOpaque)};
    }
    if (nOp == 1)
    {
        SModeled entry = AnyKept();
        entry.pic.Frame();
        entry.model = FrameModel(entry.model);
        return entry;
    }
    // The same entry may be drawn twice: a handle used as both children.
    const SModeled& first = AnyKept();
    const SModeled& second = AnyKept();
    // Operation 2 stacks, 3 sets side by side, and 4 picks either at random.
    const bool bVertical = nOp == 2 || (nOp == 4 && m_random.Below(2) == 0);
    return SModeled{CPic(first.pic, second.pic, bVertical), CatModel(first.model, second.model, bVertical)};
}

CCountedNode::CCountedNode(std::vector<std::string> lines, int nId) : m_lines(std::move(lines)), m_nId(nId)
{
    ++s_nLiveCounted;
}

CCountedNode::~CCountedNode()
{
    --s_nLiveCounted;
    DestroyedIds().push_back(m_nId);
}

int CCountedNode::GetWidth() const
{
    std::size_t nWidth = 0;
    for (const std::string& line : m_lines)
        nWidth = std::max(nWidth, line.size());
    return static_cast<int>(nWidth);
}

int CCountedNode::GetHeight() const { return static_cast<int>(m_lines.size()); }

std::string CCountedNode::GetLine(int nLineIndex) const
{
    // An index out of range, a negative one included once cast, makes at() throw
    // std::out_of_range. Shorter lines are then padded to the widest.
    std::string line = m_lines.at(static_cast<std::size_t>(nLineIndex));
    line.resize(static_cast<std::size_t>(GetWidth()), ' ');
    return line;
}

void CCountedNode::Accept(CPic_Visitor& /*visitor*/) const {}

int CCountedNode::LiveCount() { return s_nLiveCounted; }

std::vector<int>& CCountedNode::DestroyedIds()
{
    static std::vector<int> s_ids;
    return s_ids;
}

CPic MakeCounted(const std::vector<std::string>& lines, int nId)
{
    return CPic(CPic_Ptr(new CCountedNode(lines, nId)));
}

// The handler is a lambda without captures, so it can't reach this object and records into the
// static list instead. Constructing another recorder clears that list, even while an outer one is
// alive.
CRecordedAsserts::CRecordedAsserts()
    : m_pfnPrevious(CPic_Assert::SetHandler(
          [](const char* szModule, int nLine, const char* szExpression) {
              Reports().push_back(SReport{szModule, nLine, szExpression});
          }))
{
    Reports().clear();
}

CRecordedAsserts::~CRecordedAsserts() { CPic_Assert::SetHandler(m_pfnPrevious); }

std::vector<CRecordedAsserts::SReport>& CRecordedAsserts::Reports()
{
    static std::vector<SReport> s_reports;
    return s_reports;
}

std::vector<std::string> CRecordedAsserts::Expressions()
{
    std::vector<std::string> expressions(Reports().size());
    std::transform(Reports().begin(), Reports().end(), expressions.begin(),
                   [](const SReport& report) { return report.strExpression; });
    return expressions;
}

} // namespace picture_test
