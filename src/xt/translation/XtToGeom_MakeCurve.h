#ifndef XtToGeom_MakeCurve_HeaderFile
#define XtToGeom_MakeCurve_HeaderFile

#include <Geom_Curve.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtGeom_Curve;

//! The 3D kernel curve of any XT curve: hands each kind to its maker,
//! keeps the result in the map container of the transfer, and turns a
//! kernel failure into a null result.
class XtToGeom_MakeCurve
{
public:
  static quorvane::handle<Geom_Curve> Build(const quorvane::handle<XtGeom_Curve>& theCurve,
                                           const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                           const quorvane::handle<Transfer_MapContainer>& theMapContainer);
};

#endif
