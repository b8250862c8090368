#ifndef TColGeom_SequenceOfCurve_HeaderFile
#define TColGeom_SequenceOfCurve_HeaderFile

#include <Geom_Curve.hxx>
#include <NCollection_Sequence.hxx>

//! Sequence of Geom_Curve handles.
typedef NCollection_Sequence<quorvane::handle<Geom_Curve>> TColGeom_SequenceOfCurve;

#endif
