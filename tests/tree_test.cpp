// Trees drawn as the tree command draws them: their branches in bytes and
// in box drawing, children of several lines, copies that share until they
// change, and a chain of any depth built, read and dropped.
#include "test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using picture_test::Rows;
using picture_test::TextEveryWay;

TEST(Tree, BranchesAreTheTreeCommands)
{
    CPic_Tree tree("r");
    tree.Add(CPic{"l1", "l2"}).Add("z");
    EXPECT_EQ(TextEveryWay(tree.Build()), Rows({"r     ", "|-- l1", "|   l2", "`-- z "}));
}

TEST(Tree, SubtreesAreIndentedUnderTheirBranch)
{
    CPic_Tree src("src");
    src.Add("a.cpp").Add(CPic{"b.cpp", "(two lines)"});
    CPic_Tree top(".");
    top.Add(src).Add("README.md");
    EXPECT_EQ(TextEveryWay(top.Build()), Rows({".                  ", "|-- src            ", "|   |-- a.cpp      ",
                                               "|   `-- b.cpp      ", "|       (two lines)", "`-- README.md      "}));
}

TEST(Tree, BoxStylesDrawTheirOwnGlyphs)
{
    CPic_Tree src("src");
    src.Add("a.cpp").Add("b.cpp");
    CPic_Tree top(".");
    top.Add(src).Add("README.md").SetFrameStyle(CPic_FrameStyle::Light);
    EXPECT_EQ(TextEveryWay(top.Build()),
              Rows({".            ", "├── src      ", "│   ├── a.cpp", "│   └── b.cpp", "└── README.md"}));
    top.SetFrameStyle(CPic_FrameStyle::Rounded);
    EXPECT_EQ(top.Build().GetLine(4), "╰── README.md");
}

TEST(Tree, ACopySharesItsChildrenUntilItChanges)
{
    CPic_Tree tree("r");
    tree.Add("a");
    CPic_Tree copy = tree;
    copy.Add("b");
    EXPECT_EQ(TextEveryWay(tree.Build()), Rows({"r    ", "`-- a"}));
    EXPECT_EQ(TextEveryWay(copy.Build()), Rows({"r    ", "|-- a", "`-- b"}));
    // A subtree added is as it was when added.
    CPic_Tree parent("p");
    parent.Add(tree);
    tree.Add("later");
    EXPECT_EQ(TextEveryWay(parent.Build()), Rows({"p        ", "`-- r    ", "    `-- a"}));
}

TEST(Tree, AnEmptyChildIsAnEmptyLineOnItsBranch)
{
    CPic_Tree tree("r");
    tree.Add(CPic()).Add("");
    EXPECT_EQ(TextEveryWay(tree.Build()), Rows({"r   ", "|-- ", "`-- "}));
    EXPECT_EQ(TextEveryWay(CPic_Tree("r").Build()), Rows({"r"}));
}

TEST(Tree, AStyleOutsideTheEnumIsRefusedAndNothingChanges)
{
    CPic_Tree tree("r");
    tree.Add("a");
    const std::string strBefore = tree.Build().ToString();
    EXPECT_THROW(tree.SetFrameStyle(static_cast<CPic_FrameStyle>(9)), std::invalid_argument);
    EXPECT_EQ(tree.Build().ToString(), strBefore);
}

// A chain 100,000 deep is built, drawn, read and dropped with stacks of the
// tree's own: the call stack would not hold it.
TEST(Tree, AChainOfAnyDepthIsBuiltReadAndDropped)
{
    constexpr int kDepth = 100000;
    CPic_Tree chain("0");
    for (int i = 1; i < kDepth; ++i)
    {
        CPic_Tree parent(std::to_string(i));
        parent.Add(chain);
        chain = parent;
    }
    const CPic pic = chain.Build();
    EXPECT_EQ(pic.GetHeight(), kDepth);
    EXPECT_EQ(pic.GetWidth(), 4 * (kDepth - 1) + 1);
    const std::string strLast = pic.GetLine(kDepth - 1);
    EXPECT_EQ(strLast.substr(strLast.size() - 5), "`-- 0");
    EXPECT_EQ(strLast.find_first_not_of(' '), strLast.size() - 5);
}

TEST(Tree, ATreeStandsWhereAPictureIsExpected)
{
    CPic_Tree tree("r");
    tree.Add("a");
    const CPic framed = CPic(tree).Framed();
    EXPECT_EQ(TextEveryWay(framed), Rows({"+-----+", "|r    |", "|`-- a|", "+-----+"}));
}

} // namespace
