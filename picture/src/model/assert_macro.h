#pragma once

#include "picture/pic_assert.h"

// Checks a precondition in every build type and reports the failed expression
// text, as written, with the module name and the line.
#define CPIC_ASSERT(expr) ((expr) ? static_cast<void>(0) : CPic_Assert::Report("picture", __LINE__, #expr))
