#include "picture/unframe_visitor.h"

#include "picture/pic_frame.h"

void CPic_UnframeVisitor::VisitFrame(const CPic_Frame& node) { m_picInner = node.m_pic; }
