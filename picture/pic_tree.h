#pragma once

#include "picture/pic.h"
#include "picture/pic_frame_style.h"

#include <iosfwd>
#include <memory>
#include <string_view>
#include <vector>

// CPic_Tree: builds a tree drawn as the tree command draws one, as a
// picture: its label, then each child under it on a branch, "|-- " before
// the first line of each but the last, "`-- " before the last, and "|   "
// (or four blanks under the last) before the rest of a child's lines:
//   CPic_Tree tree("r");
//   tree.Add(CPic{"l1", "l2"}).Add("z");
//   std::cout << tree;   // r
//                        // |-- l1
//                        // |   l2
//                        // `-- z
// A child is a picture, a text or a tree. SetFrameStyle draws the branches
// with a style's box drawing ("├── ", "│   ", "└── " in Light). A tree stands
// where a picture is expected, as a table does. A copy shares its children
// until either is changed; building and dropping a tree of any depth takes
// no more of the call stack.
class CPic_Tree
{
public:
    explicit CPic_Tree(std::string_view label);
    explicit CPic_Tree(const CPic& label);

    CPic_Tree& Add(std::string_view child);
    CPic_Tree& Add(const CPic& child);
    CPic_Tree& Add(const char* szChild) { return Add(std::string_view(szChild != nullptr ? szChild : "")); }
    CPic_Tree& Add(const CPic_Tree& child);
    // Ascii, the default, draws "|-- "; the box styles their own glyphs.
    CPic_Tree& SetFrameStyle(CPic_FrameStyle eStyle);

    [[nodiscard]] CPic Build() const;
    operator CPic() const { return Build(); } // NOLINT(google-explicit-constructor)

    // A node of the tree: its label and its children, each a picture or a tree.
    struct SNode;

private:
    SNode& Own();

    std::shared_ptr<SNode> m_node;
    CPic_FrameStyle m_eStyle = CPic_FrameStyle::Ascii;
};

// Writes the picture the tree builds.
std::ostream& operator<<(std::ostream& os, const CPic_Tree& tree);
