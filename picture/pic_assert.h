#pragma once

// CPic_Assert: the assertion facility through which the picture module reports
// a failed precondition. A report names the source module, the line and the
// text of the failed expression. The default handler prints one line to
// standard error and aborts; a handler installed with SetHandler may instead
// record the report and return, in which case the failing operation carries on
// with a safe, defined result (see each operation).
class CPic_Assert final
{
public:
    using Handler = void (*)(const char* szModule, int nLine, const char* szExpression);

    CPic_Assert() = delete;

    // Installs pfnHandler and returns the handler it replaces; a null argument
    // restores the default handler.
    static Handler SetHandler(Handler pfnHandler) noexcept;

    // Passes a failed precondition to the installed handler.
    static void Report(const char* szModule, int nLine, const char* szExpression);
};
