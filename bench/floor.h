#pragma once

#include "picture/picture.h"

#include <cstddef>
#include <vector>

namespace picture_bench
{

// The least work that any printer or describer of a picture must do, for the
// benchmarks to measure against: reach every node once per path through the
// public interface (an explicit stack of node pointers, Accept with a visitor
// that pushes the children), and copy each piece of output that a node gives,
// one memcpy each, into a buffer. Printing's pieces are every line of a
// string picture, every border line of a frame and each side bar on each of
// its inner rows; describing's are every tag and every line of a string
// picture. With no pieces it only walks, one node visit at a time.
class CFloor final : public CPic_Visitor
{
public:
    enum class EPieces
    {
        Print,
        Describe,
        None,
    };

    // pOut must hold the picture's printed text or its description; it may be null for no pieces.
    CFloor(EPieces ePieces, char* pOut);

    // Walks the picture and returns the number of bytes copied, or with no
    // pieces the number of nodes visited.
    std::size_t Walk(const CPic& pic);

    void VisitString(const CPic_String& node) override;
    void VisitFrame(const CPic_Frame& node) override;
    void VisitVCat(const CPic_VCat& node) override;
    void VisitHCat(const CPic_HCat& node) override;

private:
    void Put(const char* pText, std::size_t nSize);
    void Push(const CPic_Ptr& pic);

    EPieces m_ePieces;
    char* m_pOut;
    char* m_pNext;
    std::vector<const CPic_Base*> m_stack;
};

} // namespace picture_bench
