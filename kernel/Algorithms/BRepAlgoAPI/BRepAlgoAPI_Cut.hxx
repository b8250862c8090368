#ifndef BRepAlgoAPI_Cut_HeaderFile
#define BRepAlgoAPI_Cut_HeaderFile

#include <BRepBuilderAPI_MakeShape.hxx>
#include <TCollection_AsciiString.hxx>

//! The part of a planar face outside a tool. Supported: the object a
//! planar face (bounded by wires of line edges, holes included, or without
//! wires for the whole plane) or a compound of such faces; the tool a convex
//! solid bounded by planar faces (reversed: its matter is all but the body,
//! so the part inside the body is kept), or a half-space given as one
//! unbounded planar face, alone or as the only face of a solid (the matter
//! behind its normal, in front of it when REVERSED). The result is exact
//! (polygons cut by planes): a face, a compound of faces, or an empty
//! compound when nothing remains. A whole plane whose remaining part would
//! be unbounded, and any other operands, give HasErrors(), ErrorText() and a
//! null shape; the constructor never raises.
class BRepAlgoAPI_Cut : public BRepBuilderAPI_MakeShape
{
public:
  BRepAlgoAPI_Cut(const TopoDS_Shape& theObject, const TopoDS_Shape& theTool);

  Standard_Boolean HasErrors() const { return !myError.IsEmpty(); }
  //! Why the cut was refused (empty when it was made).
  const TCollection_AsciiString& ErrorText() const { return myError; }

private:
  TCollection_AsciiString myError;
};

#endif
