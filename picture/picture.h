#pragma once

// The picture library: character pictures made from lines of text, framed,
// placed side by side or stacked, shared as immutable counted nodes.
//
//   #include <picture/picture.h>
//
// clang-format off
//   const CPic names{"name", "Ann", "Bo"};
//   const CPic ages = Above({CPic("age"), CPic("34"), CPic("7")}, CPic_Align::End);
//   const CPic table = Beside({names, CPic::Fill('|', 1, names.GetHeight()), ages}).Framed();
//   std::cout << table;             // +--------+
//                                   // |name|age|
//                                   // |Ann | 34|
//                                   // |Bo  |  7|
//                                   // +--------+
//   std::cout << table.Describe();  // how it was composed, as nested tags
//
// The whole vocabulary, a word a line, by what it is for, with its header:
//
// Making pictures (pic.h)
//   CPic{"a", "b"}, CPic(line), CPic(range), CPic(aszLines, n)  lines, filled to the longest
//   CPic::FromText(text)                      text split into lines at '\n'
//   CPic::Wrapped(text, width, align, first, rest, CPic_WrapWidth)  words set to a width
//   CPic::Blank(w, h), CPic::Fill(ch, w, h)   blanks, a rule, a bar, a block
//   CPic::Make<T>(args...)                    a node kind of the caller's
// Framing (pic.h, pic_frame_style.h)
//   pic.Framed(), pic.Frame()                 the classic border of +, - and |
//   pic.Framed("title")                       the title in the top border
//   pic.Framed(CPic_FrameStyle::Rounded)      a border of box drawing: Light, Heavy, Double, Rounded
//   pic.Framed(glyphs)                        a border of CPic_FrameGlyphs (Of(style) gives a style's)
//   pic.Unframe()                             the outer frame off, or false and no change
// Joining and arranging (pic.h, pic_arrange.h)
//   Above(a, b), Beside(a, b), Above({...}), Beside(range)  stacked, side by side, a list balanced
//   Above(list, CPic_Align, gap or separator)  aligned in the widest, spaced or separated
//   Grid(pictures, nColumns, gapX, gapY, h, v, CPic_GridCells)  rows of cells
//   Spread(pictures, width), SpreadVertically(pictures, height)  blanks shared out between them
//   pic.Aligned(w, h, h-align, v-align), pic.Padded(...)  placed in a box, padded
// Display text: UTF-8 in display columns, styles (pic.h, pic_style.h, pic_display_width.h)
//   CPic::Utf8(...), CPic::Utf8Lines(...), CPic::Utf8FromText(text), CPic::Utf8Wrapped(...)
//   CPic::Fill("█", w, h)                     a block of one glyph
//   CPic::Gauge(fraction, width), CPic::Sparkline(values)  blocks of eighths, a bar a value
//   pic.Styled(CPic_Style().Bold().Fg(CPic_Color::Green))  SGR styles and colours
//   CPic_Color::Palette(n), CPic_Color::Rgb(r, g, b)  a colour of the 256, a 24-bit one
//   Bold, Dim, Italic, Underline, Blink, Inverse, Strike, DoubleUnderline  emphasis
//   CPic_DisplayWidth(text)                   the columns a text takes in a terminal
//   CPic_DisplayWidth(text, CPic_Encoding::Utf8Graphemes)  emoji sequences as one glyph of two
//   pic.ForColors(CPic_ColorLevel)            colours brought down to None, Basic, Palette or Rgb
// The terminal (pic_terminal.h)
//   CPic_Terminal::Width(fd), CPic_Terminal::Colors(fd)  its columns, the colours it shows
// Reading and printing (pic.h, pic_lines.h, pic_plain.h, pic_trimmed.h, fmt.h)
//   os << pic, pic.ToString(), pic.WriteText(p), pic.GetTextSize()  the text
//   pic.Lines(), pic.GetLine(i)               rows as views, a row as a string
//   pic.Plain(), pic.Trimmed()                without styles, without trailing blanks
//   pic.GetWidth(), pic.GetHeight()           the size
//   pic.Describe()                            how it was made, as nested tags
//   fmt::print("{}", pic)                     {fmt}, from picture/fmt.h
// Tables (table.h, pic_cell.h)
//   CPic_Table{header}.AddRow({...}).AddRule()  rows of texts, numbers and pictures
//   CPic_Cell(x).Span(n).Aligned(align).VAligned(align)  a cell over columns, aligned its own way
//   CPic_Cell(x).RowSpan(n)                  a cell over rows, the rules broken around it
//   SetOverflow(column, CPic_Overflow::Ellipsis)  a long line cut with "…" (or Clip, Wrap)
//   SetAlign, SetHeaderAlign, SetVerticalAlign, SetRowAlign, SetMinWidth, SetMaxWidth, SetWidth
//   SetPrecision, SetGrouping, SetPadding, SetColumnSeparator, SetBorders, SetHeaderRule, SetRowRules
//   SetFrameStyle, SetFrameGlyphs, SetEncoding, SetHeaderStyle, SetColumnStyle, SetRowStyle
//   CPic_Cell(x).Styled(style)                a cell in a style, over its row's and column's
//   table.Build()                             the picture
//   table.ToMarkdown(), ToCsv(), ToHtml(), ToLatex()  the cells for another program
// Trees (pic_tree.h)
//   CPic_Tree(label).Add(child).SetFrameStyle(style), tree.Build()  the tree command's drawing
// Nodes, handles and visitors (pic_base.h, pic_ptr.h, pic_visitor.h, the node headers)
//   CPic_Base, CPic_Ptr, CRefCount            a node, a counted handle to one, the count
//   CPic_String, CPic_Frame, CPic_VCat, CPic_HCat, CPic_Cat  the classic kinds
//   CPic_Utf8, CPic_StyledFrame, CPic_Styled  the display kinds
//   CPic_Visitor, CPic_DescribeVisitor, CPic_UnframeVisitor  visiting a tree
// Assertions (pic_assert.h)
//   CPic_Assert::SetHandler(handler)          where a broken precondition is reported
// clang-format on

#include "picture/describe_visitor.h"
#include "picture/pic.h"
#include "picture/pic_align.h"
#include "picture/pic_arrange.h"
#include "picture/pic_assert.h"
#include "picture/pic_base.h"
#include "picture/pic_cat.h"
#include "picture/pic_cell.h"
#include "picture/pic_display_width.h"
#include "picture/pic_frame.h"
#include "picture/pic_frame_style.h"
#include "picture/pic_hcat.h"
#include "picture/pic_lines.h"
#include "picture/pic_plain.h"
#include "picture/pic_ptr.h"
#include "picture/pic_string.h"
#include "picture/pic_style.h"
#include "picture/pic_styled.h"
#include "picture/pic_styled_frame.h"
#include "picture/pic_terminal.h"
#include "picture/pic_tree.h"
#include "picture/pic_trimmed.h"
#include "picture/pic_utf8.h"
#include "picture/pic_vcat.h"
#include "picture/pic_visitor.h"
#include "picture/ref_count.h"
#include "picture/table.h"
#include "picture/unframe_visitor.h"
