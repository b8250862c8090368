#ifndef XtToGeom_MakeTrimmedCurve_HeaderFile
#define XtToGeom_MakeTrimmedCurve_HeaderFile

#include <Geom_Curve.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtGeom_TrimmedCurve;

//! The 3D curve of an XT trimmed curve: its basis bounded by the two ends when they fit it, else the whole basis.
class XtToGeom_MakeTrimmedCurve
{
public:
  static quorvane::handle<Geom_Curve> Build(const quorvane::handle<XtGeom_TrimmedCurve>& theEntity,
                                   const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                   const quorvane::handle<Transfer_MapContainer>& theMapContainer);
};

#endif
