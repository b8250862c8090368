#ifndef TopTools_HSequenceOfShape_HeaderFile
#define TopTools_HSequenceOfShape_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TopTools_SequenceOfShape.hxx>

DEFINE_HSEQUENCE(TopTools_HSequenceOfShape, TopTools_SequenceOfShape)

#endif
