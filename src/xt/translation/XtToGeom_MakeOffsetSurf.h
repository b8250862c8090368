#ifndef XtToGeom_MakeOffsetSurf_HeaderFile
#define XtToGeom_MakeOffsetSurf_HeaderFile

#include <Geom_Surface.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtGeom_OffsetSurf;

//! A kernel offset surface of an XT offset surface's basis.
class XtToGeom_MakeOffsetSurf
{
public:
  static quorvane::handle<Geom_Surface> Build(const quorvane::handle<XtGeom_OffsetSurf>& theEntity,
                                   const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                   const quorvane::handle<Transfer_MapContainer>& theMapContainer);
};

#endif
