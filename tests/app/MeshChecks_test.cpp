// The judges of the B-Rep meshing table on meshes whose faults are known.
#include "MeshChecks.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopoDS_Wire.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  const double THE_PI = 3.14159265358979323846;

  //! The unit cube [0, 1]^3, 12 triangles facing outwards.
  std::vector<std::array<std::array<double, 3>, 3>> cube()
  {
    const std::array<double, 3> p[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const int aQuads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    std::vector<std::array<std::array<double, 3>, 3>> aTris;
    for (const auto& q : aQuads)
    {
      aTris.push_back({p[q[0]], p[q[1]], p[q[2]]});
      aTris.push_back({p[q[0]], p[q[2]], p[q[3]]});
    }
    return aTris;
  }

  MeshChecks::Mesh meshOf(const std::vector<std::array<std::array<double, 3>, 3>>& theTris)
  {
    MeshChecks::Mesh aMesh;
    for (const auto& aTri : theTris)
      aMesh.Add(aTri);
    return aMesh;
  }

  //! Writes theTris as a binary STL file.
  void writeStl(const QString& thePath, const std::vector<std::array<std::array<double, 3>, 3>>& theTris)
  {
    QByteArray aData(80, ' ');
    const std::uint32_t aCount = std::uint32_t(theTris.size());
    aData.append(reinterpret_cast<const char*>(&aCount), 4);
    for (const auto& aTri : theTris)
    {
      const auto n = MeshChecks::cross(MeshChecks::sub(aTri[1], aTri[0]), MeshChecks::sub(aTri[2], aTri[0]));
      const double aLen = MeshChecks::norm(n);
      for (int c = 0; c < 3; ++c)
      {
        const float aValue = float(aLen > 0.0 ? n[c] / aLen : 0.0);
        aData.append(reinterpret_cast<const char*>(&aValue), 4);
      }
      for (const auto& aP : aTri)
        for (int c = 0; c < 3; ++c)
        {
          const float aValue = float(aP[c]);
          aData.append(reinterpret_cast<const char*>(&aValue), 4);
        }
      aData.append(2, '\0');
    }
    QFile aFile(thePath);
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    aFile.write(aData);
  }
}

// A closed cube passes every judge; a flipped triangle, a missing one and a
// triangle of no area are each found, by us and by admesh.
TEST(MeshChecks, ClosureAndVolumeOfKnownMeshes)
{
  struct Row
  {
    const char* Name;
    std::function<void(std::vector<std::array<std::array<double, 3>, 3>>&)> Spoil;
    int NbBorder, NbSameWay, NbOverused, NbZeroArea;
    bool IsAdmeshClean;
  };
  const Row aRows[] = {
    {"closed", [](auto&) {}, 0, 0, 0, 0, true},
    {"flipped", [](auto& t) { std::swap(t[4][1], t[4][2]); }, 0, 3, 0, 0, false},
    {"gap", [](auto& t) { t.erase(t.begin() + 7); }, 3, 0, 0, 0, false},
    // a needle on an edge of the cube: that edge is used four times
    {"zero area", [](auto& t) { t.push_back({t[0][0], t[0][1], t[0][1]}); }, 0, 0, 1, 1, true},
  };
  QTemporaryDir aDir;
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    auto aTris = cube();
    aRow.Spoil(aTris);
    const MeshChecks::Mesh aMesh = meshOf(aTris);
    const MeshChecks::Closure aClosure = MeshChecks::CheckClosure(aMesh);
    EXPECT_EQ(aRow.NbBorder, aClosure.NbBorderEdges);
    EXPECT_EQ(aRow.NbSameWay, aClosure.NbSameWayEdges);
    EXPECT_EQ(aRow.NbZeroArea, aClosure.NbZeroArea);
    EXPECT_EQ(aRow.NbOverused, aClosure.NbOverusedEdges);
    EXPECT_EQ(aRow.NbBorder + aRow.NbSameWay + aRow.NbOverused == 0, aClosure.IsWatertight());

    const QString aPath = aDir.path() + "/cube.stl";
    writeStl(aPath, aTris);
    MeshChecks::Mesh aRead;
    ASSERT_TRUE(MeshChecks::ReadBinaryStl(aPath, aRead));
    EXPECT_EQ(aMesh.Nodes.size(), aRead.Nodes.size());
    const MeshChecks::Admesh anAdmesh = MeshChecks::RunAdmesh(aPath);
    ASSERT_TRUE(anAdmesh.IsRun) << anAdmesh.Output.toStdString();
    const bool isClean =
      anAdmesh.NbDisconnectedFacets == 0 && anAdmesh.NbBackwardsEdges == 0 && anAdmesh.NbReversedFacets == 0;
    EXPECT_EQ(aRow.IsAdmeshClean, isClean) << anAdmesh.Output.toStdString();
    if (aRow.IsAdmeshClean)
    {
      EXPECT_NEAR(1.0, MeshChecks::Volume(aMesh), 1e-12);
      EXPECT_NEAR(6.0, MeshChecks::Area(aMesh), 1e-12);
      EXPECT_NEAR(1.0, anAdmesh.Volume, 1e-5);
    }
  }
  // not an STL file
  const QString aText = aDir.path() + "/text.stl";
  QFile aFile(aText);
  ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
  aFile.write("solid t\nendsolid t\n");
  aFile.close();
  MeshChecks::Mesh aNone;
  EXPECT_FALSE(MeshChecks::ReadBinaryStl(aText, aNone));
}

// A node lifted off a plane by h: the worst of the 7 points is the one two
// thirds of the way to it, 2h/3 off. At a sphere's pole the node's u means
// nothing: the deviation does not depend on the u stored there.
TEST(MeshChecks, SurfaceDeviationOfKnownTriangles)
{
  BRep_Builder aB;
  const double h = 0.03;
  quorvane::handle<Poly_Triangulation> aLifted = new Poly_Triangulation(3, 1, Standard_True);
  const gp_Pnt2d aUV[3] = {gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(0, 1)};
  for (int i = 0; i < 3; ++i)
  {
    aLifted->SetUVNode(i + 1, aUV[i]);
    aLifted->SetNode(i + 1, gp_Pnt(aUV[i].X(), aUV[i].Y(), i == 2 ? h : 0.0));
  }
  aLifted->SetTriangle(1, Poly_Triangle(1, 2, 3));
  TopoDS_Face aPlane;
  aB.MakeFace(aPlane, new Geom_Plane(gp::XOY()), 1e-7);
  aB.UpdateFace(aPlane, aLifted);
  EXPECT_NEAR(2.0 * h / 3.0, MeshChecks::SurfaceDeviation(aPlane), 1e-15);

  // A fan of 64 triangles around the north pole from the latitude pi/2 - 0.1.
  const quorvane::handle<Geom_SphericalSurface> aSphere = new Geom_SphericalSurface(gp_Ax3(), 1.0);
  double aDeviations[2] = {0.0, 0.0};
  const double aPoleU[2] = {0.0, 17.0};
  for (int aRun = 0; aRun < 2; ++aRun)
  {
    const int n = 64;
    quorvane::handle<Poly_Triangulation> aFan = new Poly_Triangulation(n + 2, n, Standard_True);
    aFan->SetUVNode(1, gp_Pnt2d(aPoleU[aRun], THE_PI / 2));
    aFan->SetNode(1, gp_Pnt(0, 0, 1));
    for (int i = 0; i <= n; ++i)
    {
      const gp_Pnt2d anUV(2.0 * THE_PI * i / n, THE_PI / 2 - 0.1);
      aFan->SetUVNode(i + 2, anUV);
      aFan->SetNode(i + 2, aSphere->Value(anUV.X(), anUV.Y()));
    }
    for (int i = 0; i < n; ++i)
      aFan->SetTriangle(i + 1, Poly_Triangle(1, i + 2, i + 3));
    TopoDS_Face aCap;
    aB.MakeFace(aCap, aSphere, 1e-7);
    aB.UpdateFace(aCap, aFan);
    aDeviations[aRun] = MeshChecks::SurfaceDeviation(aCap);
  }
  EXPECT_GT(aDeviations[0], 0.0);
  EXPECT_LT(aDeviations[0], 0.01);
  EXPECT_DOUBLE_EQ(aDeviations[0], aDeviations[1]);
}

// A full circle of radius r cut in n chords: each chord's midpoint is
// r (1 - cos(pi / n)) off the circle and consecutive chords turn by 2 pi / n.
TEST(MeshChecks, EdgePolygonOfACircle)
{
  const double r = 2.0;
  const int n = 12;
  BRep_Builder aB;
  const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(gp::XOY());
  TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), r)).Edge();
  aB.UpdateEdge(aCircle, new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), r), aPlane, TopLoc_Location(), 1e-7);
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, aCircle);
  TopoDS_Face aDisk;
  aB.MakeFace(aDisk, aPlane, 1e-7);
  aB.Add(aDisk, aWire);

  quorvane::handle<Poly_Triangulation> aFan = new Poly_Triangulation(n + 1, n, Standard_True);
  aFan->SetNode(1, gp_Pnt(0, 0, 0));
  aFan->SetUVNode(1, gp_Pnt2d(0, 0));
  TColStd_Array1OfInteger aNodes(1, n + 1);
  TColStd_Array1OfReal aParams(1, n + 1);
  for (int i = 0; i < n; ++i)
  {
    const double t = 2.0 * THE_PI * i / n;
    aFan->SetNode(i + 2, gp_Pnt(r * std::cos(t), r * std::sin(t), 0));
    aFan->SetUVNode(i + 2, gp_Pnt2d(r * std::cos(t), r * std::sin(t)));
    aFan->SetTriangle(i + 1, Poly_Triangle(1, i + 2, i + 1 < n ? i + 3 : 2));
    aNodes.SetValue(i + 1, i + 2);
    aParams.SetValue(i + 1, t);
  }
  aNodes.SetValue(n + 1, 2);
  aParams.SetValue(n + 1, 2.0 * THE_PI);
  aB.UpdateFace(aDisk, aFan);
  EXPECT_FALSE(MeshChecks::CheckEdgePolygon(aCircle, aDisk).HasPolygon);
  aB.UpdateEdge(aCircle, new Poly_PolygonOnTriangulation(aNodes, aParams), aFan, TopLoc_Location());
  const MeshChecks::EdgePolygon aPoly = MeshChecks::CheckEdgePolygon(aCircle, aDisk);
  ASSERT_TRUE(aPoly.HasPolygon);
  EXPECT_NEAR(r * (1.0 - std::cos(THE_PI / n)), aPoly.MidpointDeviation, 1e-9);
  EXPECT_NEAR(2.0 * THE_PI / n, aPoly.Turn, 1e-9);
  EXPECT_EQ(0.0, MeshChecks::SurfaceDeviation(aDisk));
}
