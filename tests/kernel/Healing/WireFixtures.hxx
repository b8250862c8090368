#ifndef ShapeFix_WireFixtures_HeaderFile
#define ShapeFix_WireFixtures_HeaderFile

// Small wires on the plane z = 0 for the wire analysis and fix tests.

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TopoDS.hxx>

#include <vector>

namespace WireFixtures
{
  //! The plane z = 0, whose (u, v) are (x, y).
  inline TopoDS_Face planeFace()
  {
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0e-7);
    return aFace;
  }

  //! A straight edge of the plane from theA to theB with its pcurve, built
  //! directly so that edges below the precision can be made too.
  inline TopoDS_Edge planeEdge(const TopoDS_Vertex& theA, const TopoDS_Vertex& theB, const TopoDS_Face& theFace)
  {
    const gp_Pnt aA = BRep_Tool::Pnt(theA), aB = BRep_Tool::Pnt(theB);
    const gp_Dir aDir(aB.XYZ() - aA.XYZ());
    BRep_Builder aBuilder;
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge(anEdge, new Geom_Line(aA, aDir), 1.0e-7);
    aBuilder.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(aA.X(), aA.Y()), gp_Dir2d(aDir.X(), aDir.Y())), theFace,
                        1.0e-7);
    aBuilder.Add(anEdge, theA.Oriented(TopAbs_FORWARD));
    aBuilder.Add(anEdge, theB.Oriented(TopAbs_REVERSED));
    aBuilder.Range(anEdge, 0.0, aA.Distance(aB));
    return anEdge;
  }

  inline TopoDS_Vertex vertex(const double theX, const double theY)
  {
    TopoDS_Vertex aV;
    BRep_Builder().MakeVertex(aV, gp_Pnt(theX, theY, 0.0), 1.0e-7);
    return aV;
  }

  //! The closed polygon through thePoints on the plane, edges sharing vertices.
  inline std::vector<TopoDS_Edge> polygon(const std::vector<gp_Pnt2d>& thePoints, const TopoDS_Face& theFace)
  {
    std::vector<TopoDS_Vertex> aVs;
    for (const gp_Pnt2d& aP : thePoints)
      aVs.push_back(vertex(aP.X(), aP.Y()));
    std::vector<TopoDS_Edge> anEdges;
    for (size_t i = 0; i < aVs.size(); ++i)
      anEdges.push_back(planeEdge(aVs[i], aVs[(i + 1) % aVs.size()], theFace));
    return anEdges;
  }

  inline quorvane::handle<ShapeExtend_WireData> wireData(const std::vector<TopoDS_Edge>& theEdges)
  {
    quorvane::handle<ShapeExtend_WireData> aData = new ShapeExtend_WireData();
    for (const TopoDS_Edge& anEdge : theEdges)
      aData->Add(anEdge);
    return aData;
  }

  inline const std::vector<gp_Pnt2d> THE_SQUARE = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}


#endif
