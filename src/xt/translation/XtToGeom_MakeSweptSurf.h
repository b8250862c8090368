#ifndef XtToGeom_MakeSweptSurf_HeaderFile
#define XtToGeom_MakeSweptSurf_HeaderFile

#include <Geom_Surface.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtGeom_SweptSurf;

//! A kernel extrusion of an XT swept surface's section.
class XtToGeom_MakeSweptSurf
{
public:
  static quorvane::handle<Geom_Surface> Build(const quorvane::handle<XtGeom_SweptSurf>& theEntity,
                                   const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                   const quorvane::handle<Transfer_MapContainer>& theMapContainer);
};

#endif
