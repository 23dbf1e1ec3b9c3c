#pragma once

// A plain model of pictures, for checking the library against: a picture is
// its lines, already filled, composed the obvious way, with its description
// and, for a frame, the model of the picture inside.

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace picture_test
{

struct SModel
{
    std::vector<std::string> lines;
    std::size_t nWidth = 0;
    std::string strDescription;
    std::shared_ptr<const SModel> pInner; // set for a frame
};

using ModelPtr = std::shared_ptr<const SModel>;

// Braces here would pick the initializer-list constructor.
inline std::string Blanks(std::size_t n) { return std::string(n, ' '); } // NOLINT(modernize-return-braced-init-list)

inline ModelPtr StringModel(const std::vector<std::string>& texts, bool bOpaque)
{
    auto model = std::make_shared<SModel>();
    for (const std::string& text : texts)
        model->nWidth = std::max(model->nWidth, text.size());
    std::string strText;
    for (const std::string& text : texts)
    {
        model->lines.push_back(text + Blanks(model->nWidth - text.size()));
        strText += model->lines.back();
    }
    // A node of the caller's own kind visits nothing and so describes as nothing.
    model->strDescription = bOpaque ? "" : "<CPic_String>" + strText + "</CPic_String>";
    return model;
}

inline ModelPtr FrameModel(const ModelPtr& inner)
{
    auto model = std::make_shared<SModel>();
    model->nWidth = inner->nWidth + 2;
    const std::string strBorder = "+" + std::string(inner->nWidth, '-') + "+";
    model->lines.push_back(strBorder);
    for (const std::string& line : inner->lines)
        model->lines.push_back("|" + line + "|");
    model->lines.push_back(strBorder);
    model->strDescription = "<CPic_Frame>" + inner->strDescription + "</CPic_Frame>";
    model->pInner = inner;
    return model;
}

// Display text as the model sees it: lines as they print, each with its columns.
inline ModelPtr Utf8Model(const std::vector<std::string>& lines, const std::vector<std::size_t>& columns)
{
    auto model = std::make_shared<SModel>();
    for (const std::size_t nColumns : columns)
        model->nWidth = std::max(model->nWidth, nColumns);
    std::string strText;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        model->lines.push_back(lines[i] + Blanks(model->nWidth - columns[i]));
        strText += model->lines.back();
    }
    model->strDescription = "<CPic_Utf8>" + strText + "</CPic_Utf8>";
    return model;
}

// A border of one-column glyphs: horizontal, vertical, then the corners clockwise from the top left.
inline ModelPtr StyledFrameModel(const ModelPtr& inner, const std::vector<std::string>& glyphs)
{
    auto model = std::make_shared<SModel>();
    model->nWidth = inner->nWidth + 2;
    std::string strRun;
    for (std::size_t i = 0; i < inner->nWidth; ++i)
        strRun += glyphs[0];
    model->lines.push_back(glyphs[2] + strRun + glyphs[3]);
    for (const std::string& line : inner->lines)
        model->lines.push_back(glyphs[1] + line + glyphs[1]);
    model->lines.push_back(glyphs[5] + strRun + glyphs[4]);
    model->strDescription = "<CPic_StyledFrame>" + inner->strDescription + "</CPic_StyledFrame>";
    model->pInner = inner;
    return model;
}

// A style as its escape's codes give it: the emphasis codes it sets, and its
// foreground and background codes, each empty where it has none.
struct SModelStyle
{
    std::vector<std::string> emphasis; // of "1", "2", "3", "4", "7", in that order
    std::string strFg;
    std::string strBg;

    static SModelStyle Parse(const std::string& strEscape)
    {
        SModelStyle style;
        std::vector<std::string> codes;
        std::string strCode;
        for (const char ch : strEscape.substr(2, strEscape.size() - 3) + ";")
        {
            if (ch != ';')
            {
                strCode.push_back(ch);
                continue;
            }
            codes.push_back(strCode);
            strCode.clear();
        }
        for (std::size_t i = 0; i < codes.size(); ++i)
        {
            const int nCode = std::stoi(codes[i]);
            std::string strColor = codes[i];
            if (nCode == 38 || nCode == 48)
                for (int nPart = 0; nPart < 4; ++nPart)
                    strColor += ";" + codes[++i];
            if ((nCode >= 30 && nCode <= 38) || (nCode >= 90 && nCode <= 97))
                style.strFg = strColor;
            else if ((nCode >= 40 && nCode <= 48) || (nCode >= 100 && nCode <= 107))
                style.strBg = strColor;
            else
                style.emphasis.push_back(codes[i]);
        }
        return style;
    }

    // This style over outer, as a terminal shows the two.
    [[nodiscard]] SModelStyle Over(const SModelStyle& outer) const
    {
        SModelStyle style;
        for (const char* szCode : {"1", "2", "3", "4", "7"})
        {
            const auto has = [szCode](const SModelStyle& s)
            { return std::find(s.emphasis.begin(), s.emphasis.end(), szCode) != s.emphasis.end(); };
            if (has(*this) || has(outer))
                style.emphasis.emplace_back(szCode);
        }
        style.strFg = strFg.empty() ? outer.strFg : strFg;
        style.strBg = strBg.empty() ? outer.strBg : strBg;
        return style;
    }

    [[nodiscard]] std::string Escape() const
    {
        std::string strCodes;
        for (const std::string& strCode : emphasis)
            strCodes += (strCodes.empty() ? "" : ";") + strCode;
        for (const std::string* pColor : {&strFg, &strBg})
            if (!pColor->empty())
                strCodes += (strCodes.empty() ? "" : ";") + *pColor;
        return "\x1b[" + strCodes + "m";
    }
};

// Each row between the escape and a reset. After every reset inside that
// some byte other than a reset follows, the styles still open are written
// again as one escape of what they show together, in place of the one the
// inner row wrote for its own. A style over no columns writes nothing.
inline ModelPtr StyledModel(const ModelPtr& inner, const std::string& strEscape)
{
    const std::string strReset = "\x1b[0m";
    const SModelStyle outer = SModelStyle::Parse(strEscape);
    auto model = std::make_shared<SModel>();
    model->nWidth = inner->nWidth;
    for (const std::string& line : inner->lines)
    {
        if (inner->nWidth == 0)
        {
            model->lines.push_back(line);
            continue;
        }
        std::string strLine = strEscape;
        std::vector<SModelStyle> open; // the inner row's styles open here, outermost first
        bool bReopen = false;          // a reset came, and the open styles are written again before what follows
        const auto escapeAt = [&line](std::size_t nAt)
        { return line.compare(nAt, 2, "\x1b[") == 0 ? line.find('m', nAt) + 1 - nAt : std::size_t{0}; };
        for (std::size_t nAt = 0; nAt < line.size();)
        {
            if (line.compare(nAt, strReset.size(), strReset) == 0)
            {
                strLine += strReset;
                nAt += strReset.size();
                open.pop_back();
                bReopen = true;
                continue;
            }
            const std::size_t nEscape = escapeAt(nAt);
            if (bReopen)
            {
                bReopen = false;
                // The inner row wrote its open styles again: that is written here over the outer style.
                if (!open.empty())
                    nAt += nEscape;
                strLine += std::accumulate(open.begin(), open.end(), outer,
                                           [](const SModelStyle& under, const SModelStyle& style)
                                           { return style.Over(under); })
                               .Escape();
                continue;
            }
            if (nEscape > 0)
            {
                open.push_back(SModelStyle::Parse(line.substr(nAt, nEscape)));
                strLine += line.substr(nAt, nEscape);
                nAt += nEscape;
                continue;
            }
            strLine += line[nAt++];
        }
        model->lines.push_back(strLine + strReset);
    }
    model->strDescription = "<CPic_Styled>" + inner->strDescription + "</CPic_Styled>";
    return model;
}

inline ModelPtr CatModel(const ModelPtr& first, const ModelPtr& second, bool bVertical)
{
    auto model = std::make_shared<SModel>();
    if (bVertical)
    {
        model->nWidth = std::max(first->nWidth, second->nWidth);
        for (const ModelPtr& part : {first, second})
            for (const std::string& line : part->lines)
                model->lines.push_back(line + Blanks(model->nWidth - part->nWidth));
    }
    else
    {
        model->nWidth = first->nWidth + second->nWidth;
        const std::size_t nHeight = std::max(first->lines.size(), second->lines.size());
        for (std::size_t i = 0; i < nHeight; ++i)
            model->lines.push_back((i < first->lines.size() ? first->lines[i] : Blanks(first->nWidth)) +
                                   (i < second->lines.size() ? second->lines[i] : Blanks(second->nWidth)));
    }
    const char* const szTag = bVertical ? "CPic_VCat>" : "CPic_HCat>";
    model->strDescription = std::string("<") + szTag + first->strDescription + second->strDescription + "</" + szTag;
    return model;
}

} // namespace picture_test
