#ifndef XtToTopoDS_TranslateRegion_HeaderFile
#define XtToTopoDS_TranslateRegion_HeaderFile

#include <TopoDS_Shape.hxx>
#include <Standard_Handle.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtTopoDS_Region;

//! A solid for a solid XT region, a compound otherwise, holding its shells; translated once per process.
class XtToTopoDS_TranslateRegion
{
public:
  static TopoDS_Shape Build(const quorvane::handle<XtTopoDS_Region>& theEntity,
                            const quorvane::handle<Transfer_TransientProcess>& theProcess,
                            const quorvane::handle<Transfer_MapContainer>& theMapContainer);
};

#endif
