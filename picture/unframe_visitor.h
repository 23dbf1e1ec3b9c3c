#pragma once

#include "picture/pic_ptr.h"
#include "picture/pic_visitor.h"

// CPic_UnframeVisitor: captures the inner picture of a frame node (of either
// kind) and ignores every other kind, so that a handle can tell whether its
// root is a frame. It holds at most one reference: that of the frame visited
// last.
class CPic_UnframeVisitor : public CPic_Visitor
{
public:
    CPic_UnframeVisitor() = default;

    // A copy of the captured inner picture; null if no frame was visited.
    [[nodiscard]] CPic_Ptr GetInner() const { return m_picInner; }

    void VisitFrame(const CPic_Frame& node) override;
    void VisitStyledFrame(const CPic_StyledFrame& node) override;

private:
    CPic_Ptr m_picInner;
};
