#ifndef XtToGeom_MakeSpunSurf_HeaderFile
#define XtToGeom_MakeSpunSurf_HeaderFile

#include <Geom_Surface.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtGeom_SpunSurf;

//! A kernel surface of revolution of an XT spun surface's profile; its axis points against the XT axis, so the kernel angle is minus the XT one.
class XtToGeom_MakeSpunSurf
{
public:
  static quorvane::handle<Geom_Surface> Build(const quorvane::handle<XtGeom_SpunSurf>& theEntity,
                                   const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                   const quorvane::handle<Transfer_MapContainer>& theMapContainer);
};

#endif
