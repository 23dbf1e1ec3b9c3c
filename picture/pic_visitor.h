#pragma once

class CPic_String;
class CPic_Frame;
class CPic_VCat;
class CPic_HCat;
class CPic_Utf8;
class CPic_StyledFrame;
class CPic_Styled;

// CPic_Visitor: one operation per node kind, called by the node's Accept with
// the node itself (a table's column drawn from its builder's texts, with the
// string picture it reads as, made on the first visit). Every operation does nothing by default, so a visitor
// overrides only the kinds that concern it. Nodes never pass a visitor on to
// their children; a visitor that needs them reads the child fields itself.
class CPic_Visitor
{
public:
    CPic_Visitor() noexcept = default;
    CPic_Visitor(const CPic_Visitor&) = default;
    CPic_Visitor& operator=(const CPic_Visitor&) = default;
    CPic_Visitor(CPic_Visitor&&) = default;
    CPic_Visitor& operator=(CPic_Visitor&&) = default;

    virtual void VisitString(const CPic_String& /*node*/) {}
    virtual void VisitFrame(const CPic_Frame& /*node*/) {}
    virtual void VisitVCat(const CPic_VCat& /*node*/) {}
    virtual void VisitHCat(const CPic_HCat& /*node*/) {}
    // The display kinds: text in display columns, a border of glyphs, colour.
    virtual void VisitUtf8(const CPic_Utf8& /*node*/) {}
    virtual void VisitStyledFrame(const CPic_StyledFrame& /*node*/) {}
    virtual void VisitStyled(const CPic_Styled& /*node*/) {}
    virtual ~CPic_Visitor() = default;
};
