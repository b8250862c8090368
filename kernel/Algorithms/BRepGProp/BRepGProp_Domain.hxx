#ifndef BRepGProp_Domain_HeaderFile
#define BRepGProp_Domain_HeaderFile

#include <TopExp_Explorer.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

//! The boundary of a face for integration: its edges, walked in explorer
//! order with the orientations they have in the face.
class BRepGProp_Domain
{
public:
  BRepGProp_Domain() = default;
  explicit BRepGProp_Domain(const TopoDS_Face& theFace) { Init(theFace); }

  void Init(const TopoDS_Face& theFace);
  //! Restarts the walk.
  void Init();
  Standard_Boolean More() const { return myExplorer.More(); }
  const TopoDS_Edge& Value() const;
  void Next();

private:
  TopoDS_Face myFace;
  TopExp_Explorer myExplorer;
};

#endif
