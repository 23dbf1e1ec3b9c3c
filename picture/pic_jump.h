#pragma once

class CPic_Base;

// CPic_Jump: a shortcut that a concatenation records at construction, down the
// chain of its taller children, so that finding a row of a tall chain takes a
// logarithmic number of steps. Jump lengths follow the skew-binary pattern of
// an applicative random-access stack: a node jumps two of its child's jumps at
// once when those two are equally long, else one step to the child itself.
// Only the four node kinds of the library are jump targets, so every size met
// on the way is one that the node itself reported when it was made.
class CPic_Jump
{
public:
    const CPic_Base* pNode = nullptr; // the node reached; null where the chain ends here
    int nRow = 0;                     // the reached node's top row, in this node's rows
    int nCol = 0;                     // its left column, in this node's columns
    int nHeight = 0;                  // its height, so that the search need not reach it to test it
    int nFork = 0;                    // rows above this one meet a side-by-side neighbour on the way
    int nSteps = 0;                   // how many child steps the jump stands for
};

// CPic_FrameJump: the same kind of shortcut for a frame, down a run of frames
// each directly inside the one before: the frame nDepth frames further in,
// whose rows and columns start nDepth in from this frame's, so that a row
// deep inside nested frames is reached in a logarithmic number of steps.
class CPic_FrameJump
{
public:
    const CPic_Base* pNode = nullptr; // the frame reached; null where the run ends here
    int nDepth = 0;                   // how many frames in it lies
};
