#ifndef XtToTopoDS_TranslateVertex_HeaderFile
#define XtToTopoDS_TranslateVertex_HeaderFile

#include <TopoDS_Shape.hxx>
#include <Standard_Handle.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtTopoDS_Vertex;

//! The kernel vertex of an XT vertex, made once per process; null, with a warning, for a vertex without a usable point.
class XtToTopoDS_TranslateVertex
{
public:
  static TopoDS_Shape Build(const quorvane::handle<XtTopoDS_Vertex>& theEntity,
                            const quorvane::handle<Transfer_TransientProcess>& theProcess);
};

#endif
