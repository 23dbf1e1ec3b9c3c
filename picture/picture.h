#pragma once

#include "picture/describe_visitor.h"
#include "picture/pic.h"
#include "picture/pic_assert.h"
#include "picture/pic_base.h"
#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_ptr.h"
#include "picture/pic_string.h"
#include "picture/pic_vcat.h"
#include "picture/pic_visitor.h"
#include "picture/ref_count.h"
#include "picture/unframe_visitor.h"
