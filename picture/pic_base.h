#pragma once

#include "picture/ref_count.h"

#include <cstdint>
#include <iosfwd>
#include <string>

class CPic_Visitor;

namespace picture_detail
{
class CPic_NodeAccess;
class CPic_StoredColumn;
} // namespace picture_detail

// Which of the library's node kinds a node is; every kind of a caller's own
// is Other. Fixed when the node is made, so that the library's traversals can
// tell the kinds apart without a virtual call.
enum class CPic_Kind : std::uint8_t
{
    Other,
    String,
    Frame,
    VCat,
    HCat,
    Utf8,
    StyledFrame,
    Styled,
};

// CPic_Base: the abstract, immutable node of a picture tree.
// Invariants every node kind keeps: width and height are never negative, every
// line returned for an index in [0, height) takes exactly GetWidth() columns
// (GetWidth() bytes for the byte kinds; a display line's bytes may be more,
// its escapes taking none), and nothing about a node changes after its
// constructor has run.
class CPic_Base : public CRefCount
{
public:
    // A node of a caller's own kind.
    CPic_Base() noexcept = default;
    CPic_Base(const CPic_Base&) = delete;
    CPic_Base& operator=(const CPic_Base&) = delete;
    CPic_Base(CPic_Base&&) = delete;
    CPic_Base& operator=(CPic_Base&&) = delete;
    virtual ~CPic_Base() = default;

    [[nodiscard]] virtual int GetWidth() const = 0;
    [[nodiscard]] virtual int GetHeight() const = 0;
    [[nodiscard]] virtual std::string GetLine(int nLineIndex) const = 0;
    // Calls exactly the visit operation of the node's own kind; never
    // descends. An inner form of a kind calls it with the picture it stands for.
    virtual void Accept(CPic_Visitor& visitor) const = 0;

    // Writes every line followed by "\n"; does not flush.
    void Display(std::ostream& os) const;

    // The kind as callers see it. The library's inner forms of a kind,
    // numbered past the last kind named, are of the kind they stand for: a
    // string picture, of display text or of bytes.
    [[nodiscard]] CPic_Kind GetKind() const noexcept
    {
        if (m_eKind <= CPic_Kind::Styled)
            return m_eKind;
        return m_bDisplay ? CPic_Kind::Utf8 : CPic_Kind::String;
    }

private:
    // Only the library's own kinds, all final, say which they are.
    friend class CPic_String;
    friend class CPic_Frame;
    friend class CPic_Cat;
    friend class CPic_Utf8;
    friend class CPic_StyledFrame;
    friend class CPic_Styled;
    friend class CPic_Ptr;
    friend class picture_detail::CPic_NodeAccess;
    friend class picture_detail::CPic_StoredColumn;
    CPic_Base(CPic_Kind eKind, bool bReachesOther, bool bDisplay = false) noexcept
        : m_eKind(eKind),
          m_bReachesOther(bReachesOther),
          m_bDisplay(bDisplay)
    {
    }

    // Declared before the pointer, so that they fill the counter's padding.
    const CPic_Kind m_eKind = CPic_Kind::Other;
    // Whether a node of a caller's own kind is this one or lies below it: only
    // then can a traversal run code that might drop the picture under it.
    const bool m_bReachesOther = true;
    // Whether text in display columns (UTF-8, a styled border, colour) is
    // this node or lies below it: only then is it printed by the display
    // path, which writes rows of their own byte lengths.
    const bool m_bDisplay = false;
    // Links a node whose count has fallen to 0 into the queue of nodes that
    // wait for deletion, so that freeing a deep tree needs neither recursion
    // nor memory.
    CPic_Base* m_pNextDoomed = nullptr;
};
