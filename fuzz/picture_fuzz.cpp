// libFuzzer target: the input is a little program that builds pictures from
// texts and from any bytes as display text, frames of both kinds, styles,
// both concatenations, shared and null handles, and unframes them. Every picture is checked against the plain model of
// the tests: sizes, every line, the printed text, the description and the answer of Unframe, and its rows as the
// renderer draws them in bands of a few rows each, so that most pictures span several bands.
#include "draw/renderer.h"
#include "model/node_access.h"
#include "picture/picture.h"
#include "picture_model.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using picture_test::ModelPtr;

constexpr std::size_t kMaxPictures = 12;
constexpr std::size_t kMaxArea = 20000;
// Sharing lets a picture's description double with every concatenation, so a
// run is kept to a number of steps whose descriptions stay small.
constexpr int kMaxSteps = 16;

class CInput
{
public:
    CInput(const std::uint8_t* pData, std::size_t nSize) : m_pData(pData), m_nSize(nSize) {}

    [[nodiscard]] bool Empty() const { return m_nAt >= m_nSize; }
    unsigned Byte() { return Empty() ? 0U : m_pData[m_nAt++]; }

private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nAt = 0;
};

struct SEntry
{
    CPic pic;
    ModelPtr model;
};

void Check(bool bHolds)
{
    if (!bHolds)
        std::abort();
}

// Reports return, so that preconditions broken on purpose carry on.
void IgnoreReport(const char* /*szModule*/, int /*nLine*/, const char* /*szExpression*/) {}

// The model of a null handle: no lines and no description.
const ModelPtr& NullModel()
{
    static const ModelPtr s_null = std::make_shared<picture_test::SModel>();
    return s_null;
}

std::size_t Area(const picture_test::SModel& model) { return model.lines.size() * (model.nWidth + 1); }

void CheckBands(const CPic& pic, const picture_test::SModel& model, int nBandRows)
{
    const int nHeight = static_cast<int>(model.lines.size());
    const std::size_t nStride = model.nWidth + 1;
    for (int nFirst = 0; nFirst < nHeight; nFirst += nBandRows)
    {
        const int nRows = std::min(nBandRows, nHeight - nFirst);
        std::string band(nStride * static_cast<std::size_t>(nRows), '#');
        picture_detail::DrawRows(*pic, nFirst, nRows,
                                 picture_detail::CBand(band.data(), static_cast<int>(model.nWidth), nRows, true));
        for (int i = 0; i < nRows; ++i)
            Check(band.compare(static_cast<std::size_t>(i) * nStride, model.nWidth,
                               model.lines[static_cast<std::size_t>(nFirst) + static_cast<std::size_t>(i)]) == 0);
    }
    // The whole text in one call, bands of nBandRows flowing on through it, as ToString writes.
    std::string text(nStride * static_cast<std::size_t>(nHeight), '#');
    picture_detail::DrawRows(*pic, 0, nHeight,
                             picture_detail::CBand(text.data(), static_cast<int>(model.nWidth), nBandRows, true,
                                                   picture_detail::CBand::EFlow::FlowOn));
    Check(text == pic.ToString());
}

// Whether text is UTF-8 of whole sequences with no control but '\n' (C0,
// DEL or C1) and so no escape: what display text may print, this input
// making no styles.
bool IsSafeUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();)
    {
        const auto nLead = static_cast<unsigned char>(text[i]);
        if (nLead < 0x80)
        {
            if ((nLead < 0x20 && nLead != '\n') || nLead == 0x7F)
                return false;
            ++i;
            continue;
        }
        const std::size_t nMore = nLead >= 0xF5 ? 0 : nLead >= 0xF0 ? 3 : nLead >= 0xE0 ? 2 : nLead >= 0xC2 ? 1 : 0;
        if (nMore == 0 || i + nMore >= text.size() || (nLead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0))
            return false;
        for (std::size_t k = 1; k <= nMore; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0U) != 0x80U)
                return false;
        i += nMore + 1;
    }
    return true;
}

void CheckEntry(const SEntry& entry, int nBandRows)
{
    const picture_test::SModel& model = *entry.model;
    std::string strPrinted;
    for (const std::string& line : model.lines)
        strPrinted += line + "\n";
    std::ostringstream os;
    os << entry.pic;
    Check(os.str() == strPrinted);
    Check(entry.pic.Describe() == model.strDescription);
    if (entry.pic.IsNull())
        return;
    Check(entry.pic->GetWidth() == static_cast<int>(model.nWidth));
    Check(entry.pic->GetHeight() == static_cast<int>(model.lines.size()));
    for (std::size_t i = 0; i < model.lines.size(); ++i)
        Check(entry.pic->GetLine(static_cast<int>(i)) == model.lines[i] &&
              entry.pic.GetLine(static_cast<int>(i)) == model.lines[i]);
    Check(entry.pic.ToString() == strPrinted);
    Check(entry.pic->GetLine(-1) == std::string(model.nWidth, ' '));
    if (picture_detail::CPic_NodeAccess::IsDisplay(entry.pic))
    {
        // A display picture: its rows are no fixed stride, so every other way out is checked instead.
        std::string strWritten(entry.pic.GetTextSize(), '#');
        Check(entry.pic.WriteText(strWritten.data()) == strWritten.data() + strWritten.size());
        Check(strWritten == strPrinted);
        std::string strLines;
        for (const std::string_view line : entry.pic.Lines())
            strLines.append(line).push_back('\n');
        Check(strLines == strPrinted);
        return;
    }
    CheckBands(entry.pic, model, nBandRows);
}

// A table of one column of text cells, without padding: each cell is the
// lines FromText makes of its text (at least one), and the table is their
// stack filled to the widest, framed.
void CheckTextColumn(CInput& input)
{
    std::vector<std::string> texts(1 + input.Byte() % 3);
    for (std::string& text : texts)
        for (unsigned n = input.Byte() % 6; n > 0; --n)
            text += "ab \n"[input.Byte() % 4];
    CPic_Table table;
    table.SetPadding(0);
    std::vector<std::string> lines;
    for (const std::string& text : texts)
    {
        table.AddRow({text});
        // Split at each '\n', a final one adding no line; an empty text is one empty line.
        const std::size_t nFirst = lines.size();
        for (std::size_t nAt = 0; nAt < text.size();)
        {
            const std::size_t nEnd = std::min(text.find('\n', nAt), text.size());
            lines.push_back(text.substr(nAt, nEnd - nAt));
            nAt = nEnd + 1;
        }
        if (lines.size() == nFirst)
            lines.emplace_back();
    }
    Check(table.Build().ToString() == CPic(lines).Framed().ToString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    const CPic_Assert::Handler pfnPrevious = CPic_Assert::SetHandler(&IgnoreReport);
    CInput input(pData, nSize);
    std::vector<SEntry> entries;
    const auto pick = [&]() -> SEntry
    {
        const unsigned nIndex = input.Byte();
        return nIndex < entries.size() ? entries[nIndex] : SEntry{CPic(), NullModel()};
    };
    if (input.Byte() % 4 == 0)
        CheckTextColumn(input);
    for (int nStep = 0; nStep < kMaxSteps && !input.Empty(); ++nStep)
    {
        SEntry entry;
        switch (input.Byte() % 8)
        {
        case 5:
        {
            // Any bytes as display text: refused only for '\n', and made safe to print.
            std::string strLine;
            for (unsigned n = input.Byte() % 12; n > 0; --n)
                strLine += static_cast<char>(input.Byte());
            if (strLine.find('\n') != std::string::npos)
            {
                bool bRefused = false;
                try
                {
                    static_cast<void>(CPic::Utf8(strLine));
                }
                catch (const std::invalid_argument&)
                {
                    bRefused = true;
                }
                Check(bRefused);
                continue;
            }
            const CPic pic = CPic::Utf8(strLine);
            const std::string strPrinted = pic.ToString();
            Check(IsSafeUtf8(strPrinted));
            Check(static_cast<std::size_t>(pic.GetWidth()) == CPic_DisplayWidth(strLine));
            const std::string strText = strPrinted.substr(0, strPrinted.size() - 1);
            Check(CPic_DisplayWidth(strText) == CPic_DisplayWidth(strLine));
            entry = SEntry{pic, picture_test::Utf8Model({strText}, {CPic_DisplayWidth(strLine)})};
            break;
        }
        case 6:
        {
            static const std::vector<std::string> kRounded{"\u2500", "\u2502", "\u256d", "\u256e", "\u256f", "\u2570"};
            entry = pick();
            // A null picture is framed, and styled, as an empty one.
            if (entry.pic.IsNull())
                entry.model = picture_test::StringModel({}, false);
            entry.pic = entry.pic.Framed(CPic_FrameStyle::Rounded);
            entry.model = picture_test::StyledFrameModel(entry.model, kRounded);
            break;
        }
        case 7:
            entry = pick();
            if (entry.pic.IsNull())
                entry.model = picture_test::StringModel({}, false);
            entry.pic = entry.pic.Styled(CPic_Style().Underline());
            entry.model = picture_test::StyledModel(entry.model, "\x1b[4m");
            break;
        case 0:
        {
            std::vector<std::string> lines(input.Byte() % 5);
            for (std::string& line : lines)
                for (unsigned n = input.Byte() % 8; n > 0; --n)
                    line += static_cast<char>(' ' + input.Byte() % 95);
            std::vector<const char*> texts(lines.size());
            std::transform(lines.begin(), lines.end(), texts.begin(),
                           [](const std::string& line) { return line.c_str(); });
            entry = SEntry{CPic(texts.data(), static_cast<int>(texts.size())), picture_test::StringModel(lines, false)};
            break;
        }
        case 1:
            entry = pick();
            entry.pic.Frame();
            entry.model = picture_test::FrameModel(entry.model);
            break;
        case 2:
        case 3:
        {
            const SEntry first = pick();
            const SEntry second = pick();
            const bool bVertical = input.Byte() % 2 == 0;
            if (input.Byte() % 2 == 0)
                entry = SEntry{CPic(first.pic, second.pic, bVertical),
                               picture_test::CatModel(first.model, second.model, bVertical)};
            else
            {
                // The join of handles handed over, which takes them only once
                // it is made; a null one is no picture at all.
                CPic upper = first.pic;
                CPic lower = second.pic;
                if (bVertical)
                    entry.pic = Above(std::move(upper), std::move(lower));
                else
                    entry.pic = Beside(std::move(upper), std::move(lower));
                // cppcheck-suppress accessMoved ; what the join leaves them as is checked
                Check(upper.IsNull() && lower.IsNull()); // NOLINT(bugprone-use-after-move)
                entry.model = first.pic.IsNull()    ? second.model
                              : second.pic.IsNull() ? first.model
                                                    : picture_test::CatModel(first.model, second.model, bVertical);
            }
            break;
        }
        default:
        {
            entry = pick();
            // Only a frame around a picture unframes; a frame made around a
            // null handle holds no picture to go back to.
            const ModelPtr& inner = entry.model->pInner;
            const bool bExpected = inner != nullptr && inner != NullModel();
            Check(entry.pic.Unframe() == bExpected);
            if (bExpected)
                entry.model = inner;
            break;
        }
        }
        if (Area(*entry.model) > kMaxArea)
            continue;
        CheckEntry(entry, 1 + static_cast<int>(input.Byte() % 7));
        if (entries.size() < kMaxPictures)
            entries.push_back(entry);
        else
            entries[input.Byte() % kMaxPictures] = entry;
    }
    CPic_Assert::SetHandler(pfnPrevious);
    return 0;
}
