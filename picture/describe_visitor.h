#pragma once

#include "picture/pic_visitor.h"

#include <string>
#include <utility>

// CPic_DescribeVisitor: builds the structure description of the node it
// visits: one pair of tags per node, named after its kind, nested as the
// nodes are, with each string picture's lines (filled to its own width, in
// columns for a display one)
// between its tags and nothing else anywhere. Each visit replaces the
// description; it never appends to the one before.
class CPic_DescribeVisitor : public CPic_Visitor
{
public:
    CPic_DescribeVisitor() = default;

    [[nodiscard]] std::string GetDescription() const& { return m_strDesc; }
    // A visitor about to go away hands its description over instead of copying it.
    [[nodiscard]] std::string GetDescription() && { return std::move(m_strDesc); }

    void VisitString(const CPic_String& node) override;
    void VisitFrame(const CPic_Frame& node) override;
    void VisitVCat(const CPic_VCat& node) override;
    void VisitHCat(const CPic_HCat& node) override;
    void VisitUtf8(const CPic_Utf8& node) override;
    void VisitStyledFrame(const CPic_StyledFrame& node) override;
    void VisitStyled(const CPic_Styled& node) override;

private:
    std::string m_strDesc;
};
