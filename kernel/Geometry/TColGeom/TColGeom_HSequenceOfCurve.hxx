#ifndef TColGeom_HSequenceOfCurve_HeaderFile
#define TColGeom_HSequenceOfCurve_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <TColGeom_SequenceOfCurve.hxx>

//! Sequence of Geom_Curve handles shared by handle.
DEFINE_HSEQUENCE(TColGeom_HSequenceOfCurve, TColGeom_SequenceOfCurve)

#endif
