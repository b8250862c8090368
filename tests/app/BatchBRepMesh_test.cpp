// B-Rep fixtures of tests/data/brep (made by make_fixtures.cpp there) meshed
// by `zelvora --batch -i X.brep -o X.stl X.brep` at every quality level and
// at absolute deflections 1e-1 to 1e-4: the STL is judged by admesh and by
// our own edge count, the B-Rep written after meshing by the distance of its
// triangles and edge polygons from the geometry.
#include "AppTestTools.h"
#include "MeshChecks.hxx"
#include "SanitizerTestTools.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

using AppTestTools::runZelvora;

namespace
{
  const double THE_PI = 3.14159265358979323846;

  //! Area and volume of a convex fixture moved inwards by d.
  struct Inner
  {
    double Area;
    double Volume;
  };

  struct Fixture
  {
    const char* Name;
    bool IsClosed;
    double Area;   //!< exact, README.md of tests/data/brep
    double Volume; //!< exact, closed fixtures
    std::function<Inner(double)> InnerOf; //!< convex fixtures only
  };

  Inner innerBox(double a, double b, double c, double d)
  {
    a -= 2 * d;
    b -= 2 * d;
    c -= 2 * d;
    return {2 * (a * b + b * c + c * a), a * b * c};
  }
  Inner innerSphere(double r, double d) { return {4 * THE_PI * (r - d) * (r - d), 4 * THE_PI * std::pow(r - d, 3) / 3}; }

  std::vector<Fixture> fixtures()
  {
    const double aConeInradius = 2.0 / (1.0 + std::sqrt(5.0)); // r h / (r + slant) of radius 1, height 2
    return {
      {"box", true, 22.0, 6.0, [](double d) { return innerBox(1, 2, 3, d); }},
      {"cylinder", true, 6 * THE_PI, 2 * THE_PI,
       [](double d) {
         const double r = 1 - d, h = 2 - 2 * d;
         return Inner{2 * THE_PI * r * (r + h), THE_PI * r * r * h};
       }},
      // a cone has an inscribed sphere: moved inwards it is scaled about its centre
      {"cone", true, THE_PI * (std::sqrt(5.0) + 1), 2 * THE_PI / 3,
       [aConeInradius](double d) {
         const double k = (aConeInradius - d) / aConeInradius;
         return Inner{k * k * THE_PI * (std::sqrt(5.0) + 1), k * k * k * 2 * THE_PI / 3};
       }},
      {"sphere", true, 4 * THE_PI, 4 * THE_PI / 3, [](double d) { return innerSphere(1, d); }},
      {"torus", true, 4 * THE_PI * THE_PI, THE_PI * THE_PI, nullptr},
      {"box_with_hole", true, 64 + 2 * THE_PI, 32 - 2 * THE_PI, nullptr},
      // by quadrature in make_fixtures.cpp
      {"bspline_two_holes", false, 11.8717666958332, 0.0, nullptr},
      {"revolved_bspline", true, 49.2613273482954, 14.5098897945659, nullptr},
      {"sphere_single_loop", true, 4 * THE_PI, 4 * THE_PI / 3, [](double d) { return innerSphere(1, d); }},
    };
  }

  struct Level
  {
    const char* Name;
    QStringList Options;
    bool IsFine; //!< left out of sanitized trees
  };

  std::vector<Level> levels()
  {
    std::vector<Level> aLevels;
    for (int q = 0; q <= 4; ++q)
      aLevels.push_back({"quality", {"-q", QString::number(q)}, q >= 3});
    for (const char* aDefl : {"0.1", "0.01", "0.001", "0.0001"})
      aLevels.push_back({"absolute", {"--meshabsdefl", aDefl}, std::string(aDefl) == "0.0001"});
    return aLevels;
  }

  QString fixturePath(const char* theName) { return QString(ZELVORA_TEST_DATA) + "/brep/" + theName + ".brep"; }

  //! The deflection and angle (radians) of the run's "[brepmesh" line.
  bool meshLine(const QString& theOut, double& theDeflection, double& theAngle)
  {
    const QRegularExpressionMatch aMatch =
      QRegularExpression("\\[brepmesh Deflection:  ([-+0-9.eE]+).* Angle: ([-+0-9.eE]+) ").match(theOut);
    if (!aMatch.hasMatch())
      return false;
    theDeflection = aMatch.captured(1).toDouble();
    theAngle = aMatch.captured(2).toDouble() * THE_PI / 180.0;
    return true;
  }

  void PrintTo(const Fixture& theFixture, std::ostream* theStream) { *theStream << theFixture.Name; }

  class BatchBRepMesh : public ::testing::TestWithParam<Fixture>
  {
  };

  //! A fixture meshed at one level: one test each, the finest levels being
  //! the heaviest.
  class BatchBRepMeshLevel : public ::testing::TestWithParam<std::tuple<Fixture, Level>>
  {
  };
}

TEST_P(BatchBRepMeshLevel, EveryLevelWatertightWithinDeflection)
{
  const Fixture& aFix = std::get<0>(GetParam());
  const Level& aLevel = std::get<1>(GetParam());
  if (aLevel.IsFine && SanitizerTestTools::THE_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the finest rows are left to the ordinary tree";
  QTemporaryDir aDir;
  const QString aStl = aDir.path() + "/out.stl", aBRep = aDir.path() + "/out.brep";
  QFile::remove(aStl);
  QFile::remove(aBRep);
  const AppTestTools::RunResult aRun =
    runZelvora(QStringList{"--batch", "-i", fixturePath(aFix.Name), "-o", aStl, aBRep} + aLevel.Options);
  ASSERT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString() << aRun.Err.toStdString();
  double aDefl = 0.0, anAngle = 0.0;
  ASSERT_TRUE(meshLine(aRun.Out, aDefl, anAngle)) << aRun.Out.toStdString();

  // the STL: closed, consistently oriented, no zero-area triangle
  MeshChecks::Mesh aMesh;
  ASSERT_TRUE(MeshChecks::ReadBinaryStl(aStl, aMesh));
  ASSERT_FALSE(aMesh.Triangles.empty());
  const MeshChecks::Closure aClosure = MeshChecks::CheckClosure(aMesh);
  EXPECT_EQ(0, aClosure.NbZeroArea);
  EXPECT_EQ(0, aClosure.NbOverusedEdges);
  EXPECT_EQ(0, aClosure.NbSameWayEdges);
  const double anArea = MeshChecks::Area(aMesh);
  // float coordinates of the STL file
  const double aRounding = 1e-6;
  if (aFix.IsClosed)
  {
    EXPECT_EQ(0, aClosure.NbBorderEdges);
    const double aVolume = MeshChecks::Volume(aMesh);
    EXPECT_LE(std::abs(aVolume - aFix.Volume), aFix.Area * aDefl + aRounding * aFix.Volume) << aVolume;
    if (aFix.InnerOf && aDefl < 0.2)
    {
      const Inner anInner = aFix.InnerOf(aDefl);
      EXPECT_LE(aVolume, aFix.Volume * (1 + aRounding));
      EXPECT_GE(aVolume, anInner.Volume * (1 - aRounding));
      EXPECT_LE(anArea, aFix.Area * (1 + aRounding));
      EXPECT_GE(anArea, anInner.Area * (1 - aRounding));
    }
    const MeshChecks::Admesh anAdmesh = MeshChecks::RunAdmesh(aStl);
    ASSERT_TRUE(anAdmesh.IsRun) << anAdmesh.Output.toStdString();
    EXPECT_EQ(0, anAdmesh.NbDisconnectedFacets);
    EXPECT_EQ(0, anAdmesh.NbBackwardsEdges);
    EXPECT_EQ(0, anAdmesh.NbReversedFacets);
    EXPECT_NEAR(aVolume, anAdmesh.Volume, 1e-4 * aFix.Volume);
  }
  else if (aDefl <= 0.01)
  {
    // open: a band that a lost hole or a doubled patch leaves
    EXPECT_NEAR(aFix.Area, anArea, 0.02 * aFix.Area);
  }

  // the B-Rep written after meshing: every face within the deflection
  // plus its largest edge tolerance, every edge polygon within the
  // deflection of its curve and turning by at most the angle
  TopoDS_Shape aShape;
  ASSERT_TRUE(BRepTools::Read(aShape, TCollection_AsciiString(aBRep.toUtf8().constData()), BRep_Builder()));
  for (TopExp_Explorer aFaceExp(aShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(aFaceExp.Current());
    const double aTol = MeshChecks::MaxEdgeTolerance(aFace);
    const double aDev = MeshChecks::SurfaceDeviation(aFace);
    ASSERT_GE(aDev, 0.0) << "face without triangulation";
    EXPECT_LE(aDev, aDefl + aTol);
    for (TopExp_Explorer anEdgeExp(aFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeExp.Current());
      if (BRep_Tool::Degenerated(anEdge))
        continue;
      const MeshChecks::EdgePolygon aPoly = MeshChecks::CheckEdgePolygon(anEdge, aFace);
      ASSERT_TRUE(aPoly.HasPolygon);
      EXPECT_LE(aPoly.MidpointDeviation, aDefl + BRep_Tool::Tolerance(anEdge));
      EXPECT_LE(aPoly.Turn, anAngle + 1e-9);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BatchBRepMeshLevel, ::testing::Combine(::testing::ValuesIn(fixtures()), ::testing::ValuesIn(levels())),
                         [](const ::testing::TestParamInfo<std::tuple<Fixture, Level>>& theInfo) {
                           const Level& aLevel = std::get<1>(theInfo.param);
                           return std::string(std::get<0>(theInfo.param).Name) + "_" + aLevel.Name + "_"
                                + QString(aLevel.Options.last()).replace('.', '_').toStdString();
                         });

// One and eight threads write the same bytes; a second call without
// cleaning finds every face meshed and changes nothing.
TEST_P(BatchBRepMesh, SameOnAnyThreadCountAndKeptOnASecondCall)
{
  const Fixture& aFix = GetParam();
  QTemporaryDir aDir;
  QByteArray aBytes[2];
  const char* aThreads[2] = {"1", "8"};
  for (int i = 0; i < 2; ++i)
  {
    const QString anOut = aDir.path() + "/out" + aThreads[i] + ".stl";
    const AppTestTools::RunResult aRun =
      runZelvora({"--batch", "-i", fixturePath(aFix.Name), "-o", anOut, "--meshabsdefl", "0.001"},
                 {QString("ZELVORA_THREADS=") + aThreads[i]});
    ASSERT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString();
    QFile aFile(anOut);
    ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
    aBytes[i] = aFile.readAll();
  }
  EXPECT_GT(aBytes[0].size(), 84);
  EXPECT_TRUE(aBytes[0] == aBytes[1]);

  TopoDS_Shape aShape;
  ASSERT_TRUE(BRepTools::Read(aShape, TCollection_AsciiString(fixturePath(aFix.Name).toUtf8().constData()), BRep_Builder()));
  IMeshTools_Parameters aParams;
  aParams.Deflection = 0.01;
  aParams.InParallel = Standard_True;
  BRepMesh_IncrementalMesh aFirst(aShape, aParams);
  EXPECT_EQ(0, aFirst.GetStatusFlags());
  std::vector<quorvane::handle<Poly_Triangulation>> aMeshes;
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aShape, TopAbs_FACE, aFaces);
  for (int f = 1; f <= aFaces.Extent(); ++f)
  {
    TopLoc_Location aLoc;
    aMeshes.push_back(BRep_Tool::Triangulation(TopoDS::Face(aFaces(f)), aLoc));
    ASSERT_FALSE(aMeshes.back().IsNull());
  }
  aParams.CleanModel = Standard_False;
  BRepMesh_IncrementalMesh aSecond(aShape, aParams);
  EXPECT_FALSE(aSecond.IsModified());
  EXPECT_EQ(0, aSecond.GetStatusFlags());
  for (int f = 1; f <= aFaces.Extent(); ++f)
  {
    TopLoc_Location aLoc;
    EXPECT_EQ(aMeshes[f - 1], BRep_Tool::Triangulation(TopoDS::Face(aFaces(f)), aLoc)) << "face " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BatchBRepMesh, ::testing::ValuesIn(fixtures()),
                         [](const ::testing::TestParamInfo<Fixture>& theInfo) { return std::string(theInfo.param.Name); });
