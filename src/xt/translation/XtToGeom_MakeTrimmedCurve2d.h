#ifndef XtToGeom_MakeTrimmedCurve2d_HeaderFile
#define XtToGeom_MakeTrimmedCurve2d_HeaderFile

#include <Geom2d_Curve.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtGeom_TrimmedCurve;

//! The 2D curve of an XT trimmed curve on an SP-curve or trimmed curve basis.
class XtToGeom_MakeTrimmedCurve2d
{
public:
  static quorvane::handle<Geom2d_Curve> Build(const quorvane::handle<XtGeom_TrimmedCurve>& theEntity,
                                   const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                   const quorvane::handle<Transfer_MapContainer>& theMapContainer);
};

#endif
