// A picture's colours brought down to what an output shows: its styled
// parts made again, the rest shared. The tree is walked with a stack of its
// own, so a picture of any depth takes no more of the call stack.
#include "picture/pic.h"

#include "model/node_access.h"
#include "model/visit_kind.h"
#include "picture/pic_cat.h"
#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_styled.h"
#include "picture/pic_styled_frame.h"
#include "picture/pic_vcat.h"

#include <memory>
#include <vector>

namespace
{

using picture_detail::CPic_NodeAccess;
using picture_detail::SCallerNode;
using picture_detail::SOverloads;
using picture_detail::VisitKind;

// A node on the way down, or on the way back up once its children are done.
struct SStep
{
    CPic_Ptr pic;
    bool bChildrenDone = false;
};

// The children a node has, as the walk goes down to them.
std::vector<CPic_Ptr> ChildrenOf(const CPic_Base& node)
{
    return VisitKind(node, SOverloads{[](const CPic_Frame& frame) { return std::vector<CPic_Ptr>{frame.m_pic}; },
                                      [](const CPic_StyledFrame& frame) { return std::vector<CPic_Ptr>{frame.m_pic}; },
                                      [](const CPic_Styled& styled) { return std::vector<CPic_Ptr>{styled.m_pic}; },
                                      [](const CPic_Cat& cat) {
                                          return std::vector<CPic_Ptr>{cat.m_pic1, cat.m_pic2};
                                      },
                                      [](const auto& /*leaf*/) { return std::vector<CPic_Ptr>{}; }});
}

// The node made again over its children as the walk made them (the node
// itself where none changed), its style brought down to eLevel.
CPic Remade(const CPic_Ptr& pic, const CPic* pChildren, CPic_ColorLevel eLevel)
{
    // Whether the walk gave back the child it was handed (a null one too).
    const auto same = [](const CPic_Ptr& child, const CPic& made)
    { return child.IsNull() ? made.IsNull() : !made.IsNull() && &*child == &*made; };
    return VisitKind(*pic, SOverloads{[&](const CPic_Frame& frame)
                                      {
                                          if (same(frame.m_pic, pChildren[0]))
                                              return CPic(pic);
                                          CPic framed = pChildren[0];
                                          framed.Frame();
                                          return framed;
                                      },
                                      [&](const CPic_StyledFrame& frame)
                                      {
                                          return same(frame.m_pic, pChildren[0])
                                                     ? CPic(pic)
                                                     : CPic::Make<CPic_StyledFrame>(
                                                           pChildren[0],
                                                           std::make_shared<const CPic_FrameGlyphs>(frame.GetGlyphs()));
                                      },
                                      [&](const CPic_Styled& styled)
                                      {
                                          // A style of no colour and no emphasis left is the picture it styles.
                                          const CPic_Style style = styled.GetStyle().ForColors(eLevel);
                                          return eLevel == CPic_ColorLevel::None || style.IsEmpty()
                                                     ? pChildren[0]
                                                     : CPic::Make<CPic_Styled>(pChildren[0], style);
                                      },
                                      [&](const CPic_Cat& cat)
                                      {
                                          if (same(cat.m_pic1, pChildren[0]) && same(cat.m_pic2, pChildren[1]))
                                              return CPic(pic);
                                          return cat.IsVertical() ? CPic::Make<CPic_VCat>(pChildren[0], pChildren[1])
                                                                  : CPic::Make<CPic_HCat>(pChildren[0], pChildren[1]);
                                      },
                                      [&](const auto& /*leaf*/) { return CPic(pic); }});
}

} // namespace

CPic CPic::ForColors(CPic_ColorLevel eLevel) const
{
    // Colours only the display kinds hold, and 24-bit ones show as they are.
    if (eLevel == CPic_ColorLevel::Rgb || !CPic_NodeAccess::IsDisplay(*this))
        return *this;
    std::vector<SStep> steps{SStep{*this}};
    std::vector<CPic> made;
    while (!steps.empty())
    {
        SStep step = std::move(steps.back());
        steps.pop_back();
        if (step.pic.IsNull() || !CPic_NodeAccess::IsDisplay(step.pic))
        {
            made.emplace_back(std::move(step.pic));
            continue;
        }
        std::vector<CPic_Ptr> children = ChildrenOf(*step.pic);
        if (!step.bChildrenDone)
        {
            // Back up after the children, which are made first to last.
            steps.push_back(SStep{step.pic, true});
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                steps.push_back(SStep{std::move(*it)});
            continue;
        }
        CPic remade = Remade(step.pic, made.data() + (made.size() - children.size()), eLevel);
        made.resize(made.size() - children.size());
        made.push_back(std::move(remade));
    }
    CPic result = std::move(made.back());
    return result;
}
