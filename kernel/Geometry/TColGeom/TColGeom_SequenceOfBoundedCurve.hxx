#ifndef TColGeom_SequenceOfBoundedCurve_HeaderFile
#define TColGeom_SequenceOfBoundedCurve_HeaderFile

#include <Geom_BoundedCurve.hxx>
#include <NCollection_Sequence.hxx>

//! Sequence of Geom_BoundedCurve handles.
typedef NCollection_Sequence<quorvane::handle<Geom_BoundedCurve>> TColGeom_SequenceOfBoundedCurve;

#endif
