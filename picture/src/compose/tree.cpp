// Trees drawn as the tree command draws them. Nodes are shared until
// changed, and both the drawing and the dropping of a tree walk it with a
// stack of their own.
#include "picture/pic_tree.h"

#include "text/glyphs.h"

#include <ostream>
#include <utility>

struct CPic_Tree::SNode
{
    // A child: a picture, or a tree (tree set).
    struct SChild
    {
        CPic pic;
        std::shared_ptr<SNode> tree;
    };

    explicit SNode(CPic labelPicture) : label(std::move(labelPicture)) {}
    SNode(const SNode&) = default;
    SNode& operator=(const SNode&) = delete;
    SNode(SNode&&) = delete;
    SNode& operator=(SNode&&) = delete;
    // The children this node alone holds are taken apart here, one level at
    // a time, so that dropping a chain of any depth does not recurse.
    ~SNode()
    {
        std::vector<std::shared_ptr<SNode>> pending;
        const auto take = [&pending](SNode& node)
        {
            for (SChild& child : node.children)
                if (child.tree != nullptr)
                    pending.push_back(std::move(child.tree));
        };
        take(*this);
        while (!pending.empty())
        {
            std::shared_ptr<SNode> node = std::move(pending.back());
            pending.pop_back();
            if (node.use_count() == 1)
                take(*node);
        }
    }

    CPic label;
    std::vector<SChild> children;
};

namespace
{

// At least one row: a null or empty picture is an empty line.
CPic OneRowAtLeast(const CPic& pic)
{
    return pic.IsNull() ? CPic("") : pic.Aligned(0, 1, CPic_Align::Start, CPic_Align::Start);
}

// The branch before a child nHeight rows tall: its tee (the last child's
// corner) then its stem (blanks under the last child), each four columns.
CPic Branch(const CPic_FrameGlyphs& glyphs, bool bDisplay, bool bLast, int nHeight)
{
    const std::string strFirst =
        (bLast ? glyphs.strBottomLeft : glyphs.strTeeRight) + glyphs.strHorizontal + glyphs.strHorizontal + " ";
    CPic first = bDisplay ? CPic::Utf8(strFirst) : CPic(strFirst);
    if (nHeight <= 1)
        return first;
    const CPic stem = bLast      ? CPic::Blank(1, nHeight - 1)
                      : bDisplay ? CPic::Fill(glyphs.strVertical, 1, nHeight - 1)
                                 : CPic::Fill(glyphs.strVertical[0], 1, nHeight - 1);
    return Above(first, Beside(stem, CPic::Blank(3, nHeight - 1)));
}

} // namespace

CPic_Tree::CPic_Tree(std::string_view label) : CPic_Tree(CPic(label)) {}

CPic_Tree::CPic_Tree(const CPic& label) : m_node(std::make_shared<SNode>(OneRowAtLeast(label))) {}

// A node shared with a copy is copied before it changes: its label and its
// children's handles, not the children.
CPic_Tree::SNode& CPic_Tree::Own()
{
    if (m_node.use_count() > 1)
        m_node = std::make_shared<SNode>(*m_node);
    return *m_node;
}

CPic_Tree& CPic_Tree::Add(std::string_view child) { return Add(CPic(child)); }

CPic_Tree& CPic_Tree::Add(const CPic& child)
{
    Own().children.push_back(SNode::SChild{OneRowAtLeast(child), nullptr});
    return *this;
}

CPic_Tree& CPic_Tree::Add(const CPic_Tree& child)
{
    const std::shared_ptr<SNode> shared = child.m_node;
    Own().children.push_back(SNode::SChild{CPic(), shared});
    return *this;
}

CPic_Tree& CPic_Tree::SetFrameStyle(CPic_FrameStyle eStyle)
{
    static_cast<void>(picture_detail::StyleGlyphs(eStyle)); // refuses a value outside the enum
    m_eStyle = eStyle;
    return *this;
}

CPic CPic_Tree::Build() const
{
    const bool bDisplay = m_eStyle != CPic_FrameStyle::Ascii;
    CPic_FrameGlyphs glyphs = *picture_detail::StyleGlyphs(m_eStyle);
    if (!bDisplay)
    {
        // The tree command's branches in bytes.
        glyphs.strTeeRight = "|";
        glyphs.strBottomLeft = "`";
        glyphs.strHorizontal = "-";
        glyphs.strVertical = "|";
    }
    // A node on the way down: its rows so far, the label and the children drawn.
    struct SFrame
    {
        const SNode* pNode;
        std::size_t nNext;
        std::vector<CPic> rows;
    };
    std::vector<SFrame> frames;
    frames.push_back(SFrame{m_node.get(), 0, {m_node->label}});
    const auto attach = [&](const CPic& pic)
    {
        SFrame& parent = frames.back();
        const bool bLast = parent.nNext + 1 == parent.pNode->children.size();
        parent.rows.push_back(Beside(Branch(glyphs, bDisplay, bLast, pic.GetHeight()), pic));
        ++parent.nNext;
    };
    for (;;)
    {
        SFrame& frame = frames.back();
        if (frame.nNext == frame.pNode->children.size())
        {
            CPic drawn = Above(frame.rows);
            frames.pop_back();
            if (frames.empty())
                return drawn;
            attach(drawn);
            continue;
        }
        const SNode::SChild& child = frame.pNode->children[frame.nNext];
        if (child.tree != nullptr)
            frames.push_back(SFrame{child.tree.get(), 0, {child.tree->label}});
        else
            attach(child.pic);
    }
}

std::ostream& operator<<(std::ostream& os, const CPic_Tree& tree) { return os << tree.Build(); }
