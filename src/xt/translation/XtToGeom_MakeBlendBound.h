#ifndef XtToGeom_MakeBlendBound_HeaderFile
#define XtToGeom_MakeBlendBound_HeaderFile

#include <Geom_Surface.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtGeom_BlendBound;

//! The surface of an XT blend bound: the surface of the blend it names.
class XtToGeom_MakeBlendBound
{
public:
  static quorvane::handle<Geom_Surface> Build(const quorvane::handle<XtGeom_BlendBound>& theBound,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                             const quorvane::handle<Transfer_MapContainer>& theMapContainer);
};

#endif
