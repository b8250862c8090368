#ifndef XtToTopoDS_TranslateFace_HeaderFile
#define XtToTopoDS_TranslateFace_HeaderFile

#include <TopoDS_Shape.hxx>
#include <Standard_Handle.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtTopoDS_Face;

//! The kernel face of an XT face in its natural orientation, with one wire per loop; translated once per process.
class XtToTopoDS_TranslateFace
{
public:
  static TopoDS_Shape Build(const quorvane::handle<XtTopoDS_Face>& theEntity,
                            const quorvane::handle<Transfer_TransientProcess>& theProcess,
                            const quorvane::handle<Transfer_MapContainer>& theMapContainer);
};

#endif
