/*
 * Routes failed checks to one process-wide handler, held in an atomic so it can be swapped while
 * other threads report.
 */
#include "picture/pic_assert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace
{

void DefaultHandler(const char* szModule, int nLine, const char* szExpression)
{
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", szModule, nLine, szExpression);
    std::fflush(stderr);
    std::abort();
}

std::atomic<CPic_Assert::Handler>& CurrentHandler()
{
    // Built on first use, so a check that fails during static initialisation still finds a
    // handler.
    static std::atomic<CPic_Assert::Handler> s_pfnHandler{&DefaultHandler};
    return s_pfnHandler;
}

} // namespace

CPic_Assert::Handler CPic_Assert::SetHandler(Handler pfnHandler) noexcept
{
    // Null restores the default.
    return CurrentHandler().exchange(pfnHandler != nullptr ? pfnHandler : &DefaultHandler);
}

void CPic_Assert::Report(const char* szModule, int nLine, const char* szExpression)
{
    CurrentHandler().load()(szModule, nLine, szExpression);
}
