#ifndef XtToTopoDS_Builder_HeaderFile
#define XtToTopoDS_Builder_HeaderFile

#include <TopoDS_Shape.hxx>
#include <Standard_Handle.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtTopoDS_Body;

//! The compound of an XT body: its regions, or its shells when it has none.
class XtToTopoDS_Builder
{
public:
  static TopoDS_Shape Build(const quorvane::handle<XtTopoDS_Body>& theEntity,
                            const quorvane::handle<Transfer_TransientProcess>& theProcess,
                            const quorvane::handle<Transfer_MapContainer>& theMapContainer);
};

#endif
