#pragma once

#include "picture/detail/each_kind_visitor.h"

#include <string>
#include <utility>

// CPic_DescribeVisitor: builds the structure description of the node it visits:
// one pair of tags per node, named after its kind, nested as the nodes are,
// with each string picture's lines (filled to its own width, in columns for a
// display one) between its tags and nothing else anywhere. Each visit replaces
// the description; it never appends to the one before.
class CPic_DescribeVisitor : public picture_detail::CEachKindVisitor
{
public:
    CPic_DescribeVisitor() = default;

    [[nodiscard]] std::string GetDescription() const& { return m_strDesc; }
    // A visitor about to go away hands its description over instead of copying it.
    [[nodiscard]] std::string GetDescription() && { return std::move(m_strDesc); }

    // VisitString, VisitFrame and the others, one for each kind, each
    // describe the node visited.

private:
    void VisitNode(const CPic_Base& node) override;

    std::string m_strDesc;
};
