#pragma once

// Not for callers: the visitor that the library's own visitors derive from.

#include "picture/pic_visitor.h"

class CPic_Base;

namespace picture_detail
{

// CEachKindVisitor: every visit operation of CPic_Visitor, for each of the
// library's kinds, falls back to the one VisitNode, so that a visitor derived
// from it cannot miss a kind; the list of kinds and these operations are
// checked against each other where they are defined.
class CEachKindVisitor : public CPic_Visitor
{
public:
    void VisitString(const CPic_String& node) final;
    void VisitFrame(const CPic_Frame& node) final;
    void VisitVCat(const CPic_VCat& node) final;
    void VisitHCat(const CPic_HCat& node) final;
    void VisitUtf8(const CPic_Utf8& node) final;
    void VisitStyledFrame(const CPic_StyledFrame& node) final;
    void VisitStyled(const CPic_Styled& node) final;

protected:
    // A node of any of the library's kinds, as its Accept hands it over.
    virtual void VisitNode(const CPic_Base& node) = 0;
};

} // namespace picture_detail
