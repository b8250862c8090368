#ifndef BRepBuilderAPI_MakeEdge_HeaderFile
#define BRepBuilderAPI_MakeEdge_HeaderFile

#include <BRepBuilderAPI_EdgeError.hxx>
#include <BRepBuilderAPI_MakeShape.hxx>
#include <BRepLib_MakeEdge.hxx>

//! An edge on a curve: BRepLib_MakeEdge's forms and rules (vertices, ends at
//! |t| of 1e100 or more without vertex, plane curves on surfaces), with
//! BRepBuilderAPI::Precision() as precision.
class BRepBuilderAPI_MakeEdge : public BRepBuilderAPI_MakeShape
{
public:
  BRepBuilderAPI_MakeEdge() = default;
  BRepBuilderAPI_MakeEdge(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2);
  BRepBuilderAPI_MakeEdge(const gp_Pnt& theP1, const gp_Pnt& theP2);
  BRepBuilderAPI_MakeEdge(const gp_Lin& theL);
  BRepBuilderAPI_MakeEdge(const gp_Lin& theL, const Standard_Real theP1, const Standard_Real theP2);
  BRepBuilderAPI_MakeEdge(const gp_Lin& theL, const gp_Pnt& theP1, const gp_Pnt& theP2);
  BRepBuilderAPI_MakeEdge(const gp_Lin& theL, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2);
  BRepBuilderAPI_MakeEdge(const gp_Circ& theC);
  BRepBuilderAPI_MakeEdge(const gp_Circ& theC, const Standard_Real theP1, const Standard_Real theP2);
  BRepBuilderAPI_MakeEdge(const gp_Circ& theC, const gp_Pnt& theP1, const gp_Pnt& theP2);
  BRepBuilderAPI_MakeEdge(const gp_Circ& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2);
  BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC);
  BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theP1,
                          const Standard_Real theP2);
  BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP1, const gp_Pnt& theP2);
  BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                          const TopoDS_Vertex& theV2);
  BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP1, const gp_Pnt& theP2,
                          const Standard_Real theP1Param, const Standard_Real theP2Param);
  BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1,
                          const TopoDS_Vertex& theV2, const Standard_Real theP1, const Standard_Real theP2);
  BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS);
  BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS,
                          const Standard_Real theP1, const Standard_Real theP2);
  BRepBuilderAPI_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS,
                          const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2, const Standard_Real theP1,
                          const Standard_Real theP2);

  void Init(const quorvane::handle<Geom_Curve>& theC);
  void Init(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theP1, const Standard_Real theP2);
  void Init(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2);
  void Init(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
            const Standard_Real theP1, const Standard_Real theP2);

  BRepBuilderAPI_EdgeError Error() const;
  //! The edge; StdFail_NotDone "BRepBuilderAPI_MakeEdge::Edge() - not done".
  const TopoDS_Edge& Edge();
  operator TopoDS_Edge() { return Edge(); }
  //! The vertices at p1 and p2 (null at an infinite end); StdFail_NotDone
  //! "BRepBuilderAPI_MakeEdge::Vertex1() - not done" ("...::Vertex2() ...").
  const TopoDS_Vertex& Vertex1() const;
  const TopoDS_Vertex& Vertex2() const;

private:
  //! Takes the outcome of the inner maker.
  void update();

  BRepLib_MakeEdge myMakeEdge;
};

#endif
