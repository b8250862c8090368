#ifndef TColGeom_HSequenceOfBoundedCurve_HeaderFile
#define TColGeom_HSequenceOfBoundedCurve_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColGeom_SequenceOfBoundedCurve.hxx>

//! Sequence of Geom_BoundedCurve handles shared by handle.
DEFINE_HSEQUENCE(TColGeom_HSequenceOfBoundedCurve, TColGeom_SequenceOfBoundedCurve)

#endif
