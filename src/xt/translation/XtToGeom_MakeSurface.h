#ifndef XtToGeom_MakeSurface_HeaderFile
#define XtToGeom_MakeSurface_HeaderFile

#include <Geom_Surface.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtGeom_Surface;

//! The kernel surface of any XT surface; the derived kinds are cached in
//! the map container, the elementary ones made anew; a kernel failure
//! gives null.
class XtToGeom_MakeSurface
{
public:
  static quorvane::handle<Geom_Surface> Build(const quorvane::handle<XtGeom_Surface>& theSurface,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                             const quorvane::handle<Transfer_MapContainer>& theMapContainer);
};

#endif
