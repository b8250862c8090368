// Planar faces whose edges carry no curve on the plane (as files often give
// them): the mesher takes the 3D curves in the plane's coordinates.
#include "BRepMesh_TestTools.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace
{
  //! A planar face on theNormal through the loop of edges (used in theUses'
  //! orientations), none with a curve on the plane.
  TopoDS_Face planarFace(const gp_Pnt& theOrigin, const gp_Dir& theNormal, const std::vector<TopoDS_Edge>& theUses)
  {
    BRep_Builder aB;
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    for (const TopoDS_Edge& anEdge : theUses)
      aB.Add(aWire, anEdge);
    aWire.Closed(Standard_True);
    TopoDS_Face aFace;
    aB.MakeFace(aFace, new Geom_Plane(theOrigin, theNormal), 1e-7);
    aB.Add(aFace, aWire);
    return aFace;
  }

  //! The unit cube of 6 planar faces, outward, edges with 3D lines only.
  TopoDS_Shape cubeWithoutPCurves()
  {
    TopoDS_Vertex aV[8];
    for (int i = 0; i < 8; ++i)
      BRep_Builder().MakeVertex(aV[i], gp_Pnt(i & 1, (i >> 1) & 1, (i >> 2) & 1), 1e-7);
    std::map<std::pair<int, int>, TopoDS_Edge> anEdges;
    const auto aUse = [&](int a, int b) {
      const auto aKey = std::make_pair(std::min(a, b), std::max(a, b));
      if (anEdges.count(aKey) == 0)
        anEdges[aKey] = BRepBuilderAPI_MakeEdge(aV[aKey.first], aV[aKey.second]).Edge();
      return TopoDS::Edge(anEdges[aKey].Oriented(a < b ? TopAbs_FORWARD : TopAbs_REVERSED));
    };
    // corners counter-clockwise about each outward normal
    const int aLoops[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {1, 3, 7, 5}, {3, 2, 6, 7}, {2, 0, 4, 6}};
    const gp_Dir aNormals[6] = {-gp::DZ(), gp::DZ(), -gp::DY(), gp::DX(), gp::DY(), -gp::DX()};
    BRep_Builder aB;
    TopoDS_Shell aShell;
    aB.MakeShell(aShell);
    for (int f = 0; f < 6; ++f)
    {
      std::vector<TopoDS_Edge> aUses;
      for (int k = 0; k < 4; ++k)
        aUses.push_back(aUse(aLoops[f][k], aLoops[f][(k + 1) % 4]));
      aB.Add(aShell, planarFace(BRep_Tool::Pnt(aV[aLoops[f][0]]), aNormals[f], aUses));
    }
    return aShell;
  }
}

TEST(BRepMesh_PlanarPCurves, FacesWithoutCurvesOnThePlane)
{
  struct Row
  {
    const char* Name;
    TopoDS_Shape Shape;
    int NbTriangles; // -1: the face fails
  };
  // a circle on z = 0 and one tilted out of it
  const TopoDS_Edge aFlat = BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 1.0)).Edge();
  const TopoDS_Edge aTilted =
    BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp::Origin(), gp_Dir(0.0, 0.3, 1.0)), 1.0)).Edge();
  const Row aRows[] = {
    {"cube: two triangles per side", cubeWithoutPCurves(), 12},
    {"disk", planarFace(gp::Origin(), gp::DZ(), {aFlat}), 0},
    {"circle out of the plane", planarFace(gp::Origin(), gp::DZ(), {aTilted}), -1},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    IMeshTools_Parameters aParams;
    aParams.Deflection = 0.01;
    BRepMesh_IncrementalMesh aMesher(aRow.Shape, aParams);
    int aNbTriangles = 0;
    for (TopExp_Explorer anExp(aRow.Shape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation> aTris = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
      aNbTriangles += aTris.IsNull() ? 0 : aTris->NbTriangles();
    }
    if (aRow.NbTriangles < 0)
    {
      EXPECT_EQ(IMeshData_Failure, aMesher.GetStatusFlags() & IMeshData_Failure);
      EXPECT_EQ(0, aNbTriangles);
      continue;
    }
    EXPECT_EQ(IMeshData_NoError, aMesher.GetStatusFlags());
    if (aRow.NbTriangles > 0)
    {
      EXPECT_EQ(aRow.NbTriangles, aNbTriangles);
    }
    // The disk: within the deflection of the circle, all of it covered.
    if (aRow.NbTriangles == 0)
    {
      const TopoDS_Face aDisk = TopoDS::Face(TopExp_Explorer(aRow.Shape, TopAbs_FACE).Current());
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation> aTris = BRep_Tool::Triangulation(aDisk, aLoc);
      ASSERT_FALSE(aTris.IsNull());
      double anArea = 0.0;
      for (int t = 1; t <= aTris->NbTriangles(); ++t)
      {
        int n[3];
        aTris->Triangle(t).Get(n[0], n[1], n[2]);
        const gp_Vec aCross = gp_Vec(aTris->Node(n[0]), aTris->Node(n[1])).Crossed(gp_Vec(aTris->Node(n[0]), aTris->Node(n[2])));
        EXPECT_GT(aCross.Z(), 0.0) << "triangle " << t << " faces away from the plane's normal";
        anArea += 0.5 * aCross.Magnitude();
      }
      for (int i = 1; i <= aTris->NbNodes(); ++i)
      {
        EXPECT_NEAR(aTris->Node(i).X(), aTris->UVNode(i).X(), 1e-12);
        EXPECT_NEAR(aTris->Node(i).Y(), aTris->UVNode(i).Y(), 1e-12);
      }
      // inscribed polygon: short of pi by at most the deflection times the perimeter
      EXPECT_LE(anArea, M_PI);
      EXPECT_GE(anArea, M_PI - 2.0 * M_PI * 0.01);
      EXPECT_FALSE(BRep_Tool::PolygonOnTriangulation(aFlat, aTris, aLoc).IsNull());
    }
  }
}
