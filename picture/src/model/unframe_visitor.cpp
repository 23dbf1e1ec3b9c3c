/*
 * Keeps the inner picture of a visited frame, plain or styled, in m_picInner, where a later frame
 * replaces it.
 */
#include "picture/unframe_visitor.h"

#include "picture/pic_frame.h"
#include "picture/pic_styled_frame.h"

void CPic_UnframeVisitor::VisitFrame(const CPic_Frame& node) { m_picInner = node.m_pic; }

void CPic_UnframeVisitor::VisitStyledFrame(const CPic_StyledFrame& node) { m_picInner = node.m_pic; }
