#ifndef BRepBuilderAPI_MakePolygon_HeaderFile
#define BRepBuilderAPI_MakePolygon_HeaderFile

#include <BRepBuilderAPI_MakeShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt.hxx>

//! A wire of straight edges through points or vertices in order. A point
//! within BRepBuilderAPI::Precision() of the last one (a vertex the same as
//! the last) is not added (Added() false). Done from two distinct points
//! on. Close() joins the last point to the first by an edge, or takes the
//! first vertex as the last when they coincide; a polygon of two points
//! closes as it is (no second edge back).
class BRepBuilderAPI_MakePolygon : public BRepBuilderAPI_MakeShape
{
public:
  BRepBuilderAPI_MakePolygon();
  BRepBuilderAPI_MakePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2);
  BRepBuilderAPI_MakePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                             const Standard_Boolean theClose = Standard_False);
  BRepBuilderAPI_MakePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3, const gp_Pnt& theP4,
                             const Standard_Boolean theClose = Standard_False);
  BRepBuilderAPI_MakePolygon(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2);
  BRepBuilderAPI_MakePolygon(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2, const TopoDS_Vertex& theV3,
                             const Standard_Boolean theClose = Standard_False);
  BRepBuilderAPI_MakePolygon(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2, const TopoDS_Vertex& theV3,
                             const TopoDS_Vertex& theV4, const Standard_Boolean theClose = Standard_False);

  void Add(const gp_Pnt& theP);
  void Add(const TopoDS_Vertex& theV);
  //! Whether the last Add made a new vertex.
  Standard_Boolean Added() const { return myAdded; }
  void Close();

  //! The first and last vertices; null before the first Add.
  const TopoDS_Vertex& FirstVertex() const { return myFirstVertex; }
  const TopoDS_Vertex& LastVertex() const { return myLastVertex; }
  //! The last edge made; StdFail_NotDone "BRepBuilderAPI_MakePolygon::Edge() - not done".
  const TopoDS_Edge& Edge() const;
  //! The wire; StdFail_NotDone "BRepBuilderAPI_MakePolygon::Wire() - not done".
  const TopoDS_Wire& Wire();
  operator TopoDS_Edge() const { return Edge(); }
  operator TopoDS_Wire() { return Wire(); }

private:
  Standard_Boolean myAdded = Standard_False;
  TopoDS_Vertex myFirstVertex;
  TopoDS_Vertex myLastVertex;
  TopoDS_Edge myEdge;
};

#endif
