#ifndef XtToTopoDS_TranslateLoop_HeaderFile
#define XtToTopoDS_TranslateLoop_HeaderFile

#include <TopTools_MapOfShape.hxx>
#include <Transfer_MapContainer.hxx>
#include <Transfer_TransientProcess.hxx>
#include <TopoDS_Face.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtTopoDS_Loop;

//! Turns the loops of one face into wires. One translator serves all the
//! loops of a face, so that an edge the face uses twice on a periodic
//! surface gets its second curve on the face.
class XtToTopoDS_TranslateLoop
{
public:
  XtToTopoDS_TranslateLoop(const TopoDS_Face& theFace, const quorvane::handle<Transfer_TransientProcess>& theProcess,
                           const quorvane::handle<Transfer_MapContainer>& theMapContainer);

  //! The wire of theLoop (recorded in the process), or a null shape.
  TopoDS_Shape Build(const quorvane::handle<XtTopoDS_Loop>& theLoop);

private:
  TopoDS_Face myFace;
  quorvane::handle<Transfer_TransientProcess> myProcess;
  quorvane::handle<Transfer_MapContainer> myMapContainer;
  TopTools_MapOfShape myUsedEdges;
};

#endif
