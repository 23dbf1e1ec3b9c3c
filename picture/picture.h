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
#include "picture/pic_trimmed.h"
#include "picture/pic_utf8.h"
#include "picture/pic_vcat.h"
#include "picture/pic_visitor.h"
#include "picture/ref_count.h"
#include "picture/table.h"
#include "picture/unframe_visitor.h"
