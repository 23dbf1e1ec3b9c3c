// The composite nodes' lines and a picture's description: both are drawn by
// walking the tree, so they live with the drawing, above the nodes.
#include "draw/describer.h"
#include "draw/text_path.h"
#include "picture/pic.h"
#include "picture/pic_cat.h"
#include "picture/pic_frame.h"
#include "picture/pic_styled.h"
#include "picture/pic_styled_frame.h"

std::string CPic_Cat::GetLine(int nLineIndex) const
{
    return picture_detail::CTextPath(*this, picture_detail::EEscapes::Keep).Line(nLineIndex);
}

std::string CPic_Frame::GetLine(int nLineIndex) const
{
    return picture_detail::CTextPath(*this, picture_detail::EEscapes::Keep).Line(nLineIndex);
}

std::string CPic_Styled::GetLine(int nLineIndex) const
{
    return picture_detail::CTextPath(*this, picture_detail::EEscapes::Keep).Line(nLineIndex);
}

std::string CPic_StyledFrame::GetLine(int nLineIndex) const
{
    return picture_detail::CTextPath(*this, picture_detail::EEscapes::Keep).Line(nLineIndex);
}

std::string CPic::Describe() const
{
    std::string strDesc;
    if (!IsNull())
        picture_detail::AppendDescription(**this, strDesc);
    return strDesc;
}
