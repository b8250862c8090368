#ifndef BRepBuilderAPI_MakeVertex_HeaderFile
#define BRepBuilderAPI_MakeVertex_HeaderFile

#include <BRepBuilderAPI_MakeShape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

//! A new vertex at a point with tolerance BRepBuilderAPI::Precision(). Not
//! done for a NaN or infinite point.
class BRepBuilderAPI_MakeVertex : public BRepBuilderAPI_MakeShape
{
public:
  explicit BRepBuilderAPI_MakeVertex(const gp_Pnt& theP);

  //! The vertex; StdFail_NotDone "BRepBuilderAPI_MakeVertex::Vertex() - not done".
  const TopoDS_Vertex& Vertex();
  operator TopoDS_Vertex() { return Vertex(); }
};

#endif
