// Faces as files give them, meshed through BRepMesh_IncrementalMesh: every
// face gets a triangulation whose area is the face's (BRepGProp) and whose
// triangles face the way the surface does.
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <GProp_GProps.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace
{
  const double THE_PI = 3.14159265358979323846;
  const double THE_TOLERANCE = 1.0e-7;

  //! A straight side of a planar wire; its pcurve starts theOffset away
  //! from its first vertex, as pcurves computed apart from the 3D curves
  //! do at the rounding level.
  struct Side
  {
    gp_Pnt2d From, To;
    gp_Vec2d Offset;
  };

  //! A face of the XY plane (u = x, v = y) with straight edges; sides that
  //! meet at a point share its vertex, whatever wire they are in.
  TopoDS_Face planarFace(const std::vector<std::vector<Side>>& theWires)
  {
    const BRep_Builder aB;
    TopoDS_Face aFace;
    aB.MakeFace(aFace, new Geom_Plane(gp_Ax3()), THE_TOLERANCE);
    std::map<std::pair<double, double>, TopoDS_Vertex> aVertices;
    const auto aVertex = [&](const gp_Pnt2d& theP) {
      TopoDS_Vertex& aV = aVertices[{theP.X(), theP.Y()}];
      if (aV.IsNull())
        aB.MakeVertex(aV, gp_Pnt(theP.X(), theP.Y(), 0.0), THE_TOLERANCE);
      return aV;
    };
    for (const std::vector<Side>& aSides : theWires)
    {
      TopoDS_Wire aWire;
      aB.MakeWire(aWire);
      for (const Side& aSide : aSides)
      {
        const gp_Vec2d aDir(aSide.From, aSide.To);
        const double aLength = aDir.Magnitude();
        TopoDS_Edge anEdge;
        aB.MakeEdge(anEdge, new Geom_Line(gp_Pnt(aSide.From.X(), aSide.From.Y(), 0.0), gp_Dir(aDir.X(), aDir.Y(), 0.0)),
                    THE_TOLERANCE);
        aB.Add(anEdge, aVertex(aSide.From).Oriented(TopAbs_FORWARD));
        aB.Add(anEdge, aVertex(aSide.To).Oriented(TopAbs_REVERSED));
        const gp_Pnt2d aStart = aSide.From.Translated(aSide.Offset);
        aB.UpdateEdge(anEdge, new Geom2d_Line(aStart, gp_Dir2d(gp_Vec2d(aStart, aSide.To))), aFace, THE_TOLERANCE);
        aB.Range(anEdge, 0.0, aLength);
        aB.Add(aWire, anEdge);
      }
      aB.Add(aFace, aWire);
    }
    return aFace;
  }

  //! A closed polygon of sides through theCorners.
  std::vector<Side> polygon(const std::vector<gp_Pnt2d>& theCorners)
  {
    std::vector<Side> aSides;
    for (size_t i = 0; i < theCorners.size(); ++i)
      aSides.push_back({theCorners[i], theCorners[(i + 1) % theCorners.size()], gp_Vec2d(0.0, 0.0)});
    return aSides;
  }

  //! A cone face bounded by one circle used once: its pcurve runs a whole
  //! turn along v = 0 (rising by theRise) and the face covers nothing.
  TopoDS_Face coneBandOfNoHeight(const double theRise)
  {
    const BRep_Builder aB;
    TopoDS_Face aFace;
    aB.MakeFace(aFace, new Geom_ConicalSurface(gp_Ax3(), 0.5, 1.0), THE_TOLERANCE);
    TopoDS_Vertex aV;
    aB.MakeVertex(aV, gp_Pnt(1.0, 0.0, 0.0), THE_TOLERANCE);
    TopoDS_Edge anEdge;
    aB.MakeEdge(anEdge, new Geom_Circle(gp_Ax2(), 1.0), THE_TOLERANCE);
    aB.Add(anEdge, aV.Oriented(TopAbs_FORWARD));
    aB.Add(anEdge, aV.Oriented(TopAbs_REVERSED));
    aB.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(2.0 * THE_PI, theRise)), aFace, THE_TOLERANCE);
    aB.Range(anEdge, 0.0, 2.0 * THE_PI);
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    aB.Add(aWire, anEdge);
    aB.Add(aFace, aWire);
    return aFace;
  }

  double faceArea(const TopoDS_Face& theFace)
  {
    BRepGProp_Face aFace;
    aFace.Load(theFace);
    if (aFace.NaturalRestriction())
      return BRepGProp_Sinert(aFace, gp_Pnt()).Mass();
    BRepGProp_Domain aDomain;
    aDomain.Init(theFace);
    return BRepGProp_Sinert(aFace, aDomain, gp_Pnt()).Mass();
  }
}

TEST(BRepMesh_Coverage, EveryFaceIsCoveredByTrianglesFacingItsSurface)
{
  const double anEps = 1.0e-12;
  struct Row
  {
    const char* Name;
    std::function<TopoDS_Shape()> Make;
  };
  const Row aRows[] = {
    // The second side's pcurve starts just behind the corner: a node of
    // its own there would make a link crossing the first side.
    {"sharp corner, next pcurve starts a rounding error behind its vertex",
     [=] {
       std::vector<Side> aSides = polygon({gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), gp_Pnt2d(0, 1)});
       aSides[1].Offset = gp_Vec2d(-anEps, -anEps);
       return planarFace({aSides});
     }},
    {"the same corner closing the wire",
     [=] {
       std::vector<Side> aSides = polygon({gp_Pnt2d(10, 0), gp_Pnt2d(0, 1), gp_Pnt2d(0, 0)});
       aSides[0].Offset = gp_Vec2d(-anEps, -anEps);
       return planarFace({aSides});
     }},
    {"hole touching the outline at a vertex, its pcurves a rounding error below it",
     [=] {
       const std::vector<Side> anOuter =
         polygon({gp_Pnt2d(0, 0), gp_Pnt2d(5, 0), gp_Pnt2d(10, 0), gp_Pnt2d(10, 10), gp_Pnt2d(0, 10)});
       std::vector<Side> aHole = polygon({gp_Pnt2d(5, 0), gp_Pnt2d(4, 3), gp_Pnt2d(6, 3)});
       aHole[0].Offset = gp_Vec2d(anEps, -anEps);
       return planarFace({anOuter, aHole});
     }},
    {"tiny edge at a sharp corner",
     [] { return planarFace({polygon({gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), gp_Pnt2d(10, 1.0e-5), gp_Pnt2d(0, 1)})}); }},
    {"band of no height on a cone", [] { return coneBandOfNoHeight(0.0); }},
    {"band of no height on a cone, its pcurve a rounding error off level", [] { return coneBandOfNoHeight(-1.0e-15); }},
    {"sphere: poles and a seam", [] { return BRepPrimAPI_MakeSphere(2.0).Shape(); }},
    {"cone with its apex", [] { return BRepPrimAPI_MakeCone(1.0, 0.0, 2.0).Shape(); }},
    {"cylinder through its seam", [] { return BRepPrimAPI_MakeCylinder(1.0, 3.0).Shape(); }},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    const TopoDS_Shape aShape = aRow.Make();
    IMeshTools_Parameters aParams;
    aParams.Deflection = 1.0e-3;
    aParams.Angle = 0.1;
    const BRepMesh_IncrementalMesh aMesh(aShape, aParams);
    EXPECT_EQ(0, aMesh.NbFailedFaces());
    EXPECT_EQ(0, aMesh.GetStatusFlags() & IMeshData_Failure);
    for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation> aTri = BRep_Tool::Triangulation(aFace, aLoc);
      if (aTri.IsNull())
      {
        ADD_FAILURE() << "a face without triangulation";
        continue;
      }
      const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
      double anArea = 0.0;
      int aNbFlipped = 0;
      for (int i = 1; i <= aTri->NbTriangles(); ++i)
      {
        int aN[3];
        aTri->Triangle(i).Get(aN[0], aN[1], aN[2]);
        const gp_Vec aNormal =
          gp_Vec(aTri->Node(aN[0]), aTri->Node(aN[1])).Crossed(gp_Vec(aTri->Node(aN[0]), aTri->Node(aN[2])));
        anArea += 0.5 * aNormal.Magnitude();
        // The surface's normals at the corners; a pole or apex has none.
        gp_Vec aSurfaceNormal(0.0, 0.0, 0.0);
        for (const int aNode : aN)
        {
          gp_Pnt aP;
          gp_Vec aDU, aDV;
          aSurface->D1(aTri->UVNode(aNode).X(), aTri->UVNode(aNode).Y(), aP, aDU, aDV);
          const gp_Vec aCross = aDU.Crossed(aDV);
          if (aCross.Magnitude() > 1.0e-9 * aDU.Magnitude() * aDV.Magnitude())
            aSurfaceNormal += aCross.Normalized();
        }
        if (aNormal.Dot(aSurfaceNormal) <= 0.0)
          ++aNbFlipped;
      }
      const double anExact = faceArea(aFace);
      EXPECT_NEAR(anArea, anExact, 0.005 * std::abs(anExact) + 1.0e-9);
      EXPECT_EQ(0, aNbFlipped);
    }
  }
}
