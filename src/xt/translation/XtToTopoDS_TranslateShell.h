#ifndef XtToTopoDS_TranslateShell_HeaderFile
#define XtToTopoDS_TranslateShell_HeaderFile

#include <TopoDS_Shape.hxx>
#include <Standard_Handle.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtTopoDS_Shell;

//! A shell of the faces of an XT shell, each turned as the face and surface senses say; translated once per process.
class XtToTopoDS_TranslateShell
{
public:
  static TopoDS_Shape Build(const quorvane::handle<XtTopoDS_Shell>& theEntity,
                            const quorvane::handle<Transfer_TransientProcess>& theProcess,
                            const quorvane::handle<Transfer_MapContainer>& theMapContainer);
};

#endif
