#pragma once

// A plain model of pictures, for checking the library against: a picture is
// its lines, already filled, composed the obvious way, with its description
// and, for a frame, the model of the picture inside.

#include <algorithm>
#include <memory>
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
