#pragma once

// The picture library: character pictures made from lines of text, framed,
// placed side by side or stacked, shared as immutable counted nodes.
//
//   #include <picture/picture.h>
//
//   const auto right = [](const char* szCell) { return CPic{szCell}.Aligned(3, 1, CPic_Align::End, CPic_Align::Start);
//   }; const CPic names{"name", "Ann", "Bo"}; const CPic ages = Above({CPic{"age"}, right("34"), right("7")}); const
//   CPic table = Beside({names, CPic::Fill('|', 1, names.GetHeight()), ages}).Framed(); std::cout << table; //
//   +--------+
//                                   // |name|age|
//                                   // |Ann | 34|
//                                   // |Bo  |  7|
//                                   // +--------+
//   std::cout << table.Describe();  // how it was composed, as nested tags

#include "picture/describe_visitor.h"
#include "picture/pic.h"
#include "picture/pic_align.h"
#include "picture/pic_assert.h"
#include "picture/pic_base.h"
#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_lines.h"
#include "picture/pic_ptr.h"
#include "picture/pic_string.h"
#include "picture/pic_vcat.h"
#include "picture/pic_visitor.h"
#include "picture/ref_count.h"
#include "picture/table.h"
#include "picture/unframe_visitor.h"
