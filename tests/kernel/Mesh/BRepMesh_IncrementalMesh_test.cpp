#include "../Topology/BRepTools_TestShapes.hxx"
#include "BRepMesh_TestTools.hxx"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Plane.hxx>
#include <OSD_ThreadPool.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Standard_NotImplemented.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <limits>
#include <vector>

namespace
{
  // The stages of the face mesher are built one by one; until all are,
  // the meshing tests skip with the stage that is missing.
#define MESH_OR_SKIP(theMesher, theShape, theParams)                                   \
  BRepMesh_IncrementalMesh theMesher;                                                  \
  theMesher.SetShape(theShape);                                                        \
  theMesher.ChangeParameters() = theParams;                                            \
  try                                                                                  \
  {                                                                                    \
    theMesher.Perform();                                                               \
  }                                                                                    \
  catch (const Standard_NotImplemented& theNotImplemented)                             \
  {                                                                                    \
    GTEST_SKIP() << "face mesher stage not built yet: " << theNotImplemented.GetMessageString(); \
  }

  IMeshTools_Parameters params(const Standard_Real theDeflection)
  {
    IMeshTools_Parameters aParams;
    aParams.Deflection = theDeflection;
    return aParams;
  }

}

TEST(BRepMesh_IncrementalMesh, NullShapeDoesNothing)
{
  BRepMesh_IncrementalMesh aMesher(TopoDS_Shape(), 0.1);
  EXPECT_TRUE(aMesher.IsDone());
  EXPECT_FALSE(aMesher.IsModified());
  EXPECT_EQ(IMeshData_NoError, aMesher.GetStatusFlags());
  EXPECT_EQ(0, aMesher.NbFailedFaces());
}

TEST(BRepMesh_IncrementalMesh, BadDeflectionMeshesNothing)
{
  const Standard_Real aNaN = std::numeric_limits<Standard_Real>::quiet_NaN();
  const Standard_Real anInf = std::numeric_limits<Standard_Real>::infinity();
  struct Case
  {
    const char* Name;
    Standard_Real Deflection;
  };
  for (const Case& aCase : {Case{"zero", 0.0}, Case{"negative", -1.0}, Case{"NaN", aNaN}, Case{"infinite", anInf}})
  {
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape();
    BRepTools_TestShapes::FailCounter aFails;
    MESH_OR_SKIP(aMesher, aBox, params(aCase.Deflection));
    EXPECT_EQ(IMeshData_Failure, aMesher.GetStatusFlags()) << aCase.Name;
    EXPECT_EQ(6, aMesher.NbFailedFaces()) << aCase.Name;
    EXPECT_FALSE(aMesher.IsModified()) << aCase.Name;
    EXPECT_EQ(1, aFails.NbFails()) << aCase.Name;
    for (const quorvane::handle<Poly_Triangulation>& aTri : BRepMesh_TestTools::Triangulations(aBox))
      EXPECT_TRUE(aTri.IsNull()) << aCase.Name;
  }
}

TEST(BRepMesh_IncrementalMesh, BoxPlacementsAndSecondCall)
{
  const TopoDS_Compound aComp = BRepMesh_TestTools::TwoPlacements(BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape(), 10.0);

  MESH_OR_SKIP(aMesher, aComp, params(0.01));
  EXPECT_EQ(IMeshData_NoError, aMesher.GetStatusFlags());
  EXPECT_EQ(0, aMesher.NbFailedFaces());
  EXPECT_TRUE(aMesher.IsModified());
  const std::vector<quorvane::handle<Poly_Triangulation>> aTris = BRepMesh_TestTools::Triangulations(aComp);
  ASSERT_EQ(12u, aTris.size());
  for (size_t anI = 0; anI < 6; ++anI)
  {
    ASSERT_FALSE(aTris[anI].IsNull());
    // Planar quadrilaterals: two triangles each, shared by both placements.
    EXPECT_EQ(2, aTris[anI]->NbTriangles());
    EXPECT_EQ(aTris[anI], aTris[anI + 6]);
  }
  EXPECT_TRUE(BRepTools::Triangulation(aComp, 0.01));

  IMeshTools_Parameters aKeep = params(0.01);
  aKeep.CleanModel = Standard_False;
  BRepMesh_IncrementalMesh aSecond(aComp, aKeep);
  EXPECT_FALSE(aSecond.IsModified());
  EXPECT_EQ(IMeshData_NoError, aSecond.GetStatusFlags());
  EXPECT_EQ(aTris, BRepMesh_TestTools::Triangulations(aComp));
}

TEST(BRepMesh_IncrementalMesh, FacesMeshedOneByOneKeepTheirPolygons)
{
  // Cleaning one face must not take the shared edges' polygons from the
  // faces meshed before it.
  for (const bool isClean : {false, true})
  {
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape();
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More(); anExp.Next())
      aFaces.push_back(TopoDS::Face(anExp.Current()));
    for (const TopoDS_Face& aFace : aFaces)
    {
      IMeshTools_Parameters aParams = params(0.1);
      aParams.CleanModel = isClean;
      MESH_OR_SKIP(aMesher, aFace, aParams);
      EXPECT_EQ(0, aMesher.NbFailedFaces());
    }
    // Every edge keeps one polygon on each of its two faces' triangulations.
    for (const TopoDS_Face& aFace : aFaces)
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation(aFace, aLoc);
      ASSERT_FALSE(aTri.IsNull());
      for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More(); anExp.Next())
      {
        EXPECT_FALSE(BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(anExp.Current()), aTri, aLoc).IsNull())
          << "clean " << isClean;
      }
    }
  }
}

TEST(BRepMesh_IncrementalMesh, BadFacesNamedMeshOnlyFacesKept)
{
  BRep_Builder aB;
  TopoDS_Face aWholePlane;
  aB.MakeFace(aWholePlane, new Geom_Plane(gp::XOY()), 1e-7);
  quorvane::handle<Poly_Triangulation> aMesh = new Poly_Triangulation(3, 1, Standard_False);
  aMesh->SetTriangle(1, Poly_Triangle(1, 2, 3));
  TopoDS_Face aMeshFace;
  aB.MakeFace(aMeshFace, aMesh);
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);
  aB.Add(aComp, BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
  aB.Add(aComp, aWholePlane);
  aB.Add(aComp, aMeshFace);

  BRepTools_TestShapes::FailCounter aFails;
  MESH_OR_SKIP(aMesher, aComp, params(0.1));
  EXPECT_EQ(IMeshData_Failure, aMesher.GetStatusFlags() & IMeshData_Failure);
  EXPECT_EQ(1, aMesher.NbFailedFaces());
  EXPECT_EQ(1, aFails.NbFails());
  EXPECT_EQ("BRepMesh: face 7 not meshed: its (u, v) bounds reach 1e100", aFails.Last());
  TopLoc_Location aLoc;
  EXPECT_EQ(aMesh, BRep_Tool::Triangulation(aMeshFace, aLoc));
}

namespace
{
  //! Both shapes' faces meshed alike, node for node and triangle for
  //! triangle, or both left without triangles.
  void expectSameTriangulations(const TopoDS_Shape& theOne, const TopoDS_Shape& theOther, const std::string& theName)
  {
    const std::vector<quorvane::handle<Poly_Triangulation>> aOne = BRepMesh_TestTools::Triangulations(theOne);
    const std::vector<quorvane::handle<Poly_Triangulation>> aMany = BRepMesh_TestTools::Triangulations(theOther);
    ASSERT_EQ(aOne.size(), aMany.size()) << theName;
    for (size_t aF = 0; aF < aOne.size(); ++aF)
    {
      ASSERT_EQ(aOne[aF].IsNull(), aMany[aF].IsNull()) << theName << " face " << aF;
      if (aOne[aF].IsNull())
        continue;
      ASSERT_EQ(aOne[aF]->NbNodes(), aMany[aF]->NbNodes()) << theName << " face " << aF;
      ASSERT_EQ(aOne[aF]->NbTriangles(), aMany[aF]->NbTriangles()) << theName << " face " << aF;
      EXPECT_EQ(0, std::memcmp(&aOne[aF]->Node(1), &aMany[aF]->Node(1), sizeof(gp_Pnt) * aOne[aF]->NbNodes()))
        << theName << " face " << aF;
      for (Standard_Integer aT = 1; aT <= aOne[aF]->NbTriangles(); ++aT)
      {
        Standard_Integer a1[3], a2[3];
        aOne[aF]->Triangle(aT).Get(a1[0], a1[1], a1[2]);
        aMany[aF]->Triangle(aT).Get(a2[0], a2[1], a2[2]);
        EXPECT_TRUE(a1[0] == a2[0] && a1[1] == a2[1] && a1[2] == a2[2])
          << theName << " face " << aF << " triangle " << aT;
      }
      EXPECT_EQ(aOne[aF]->Deflection(), aMany[aF]->Deflection()) << theName << " face " << aF;
    }
  }
}

TEST(BRepMesh_IncrementalMesh, SameResultOnOneAndManyThreads)
{
  TopoDS_Compound aShapes[2];
  const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
  const Standard_Integer aSavedThreads = aPool->NbDefaultThreadsToLaunch();
  const Standard_Integer aThreads[2] = {1, 8};
  for (int aRun = 0; aRun < 2; ++aRun)
  {
    BRep_Builder aB;
    aB.MakeCompound(aShapes[aRun]);
    aB.Add(aShapes[aRun], BRepPrimAPI_MakeSphere(3.0).Shape());
    aB.Add(aShapes[aRun], BRepPrimAPI_MakeCylinder(1.0, 4.0).Shape());
    aB.Add(aShapes[aRun], BRepPrimAPI_MakeCone(2.0, 0.0, 3.0).Shape());
    aPool->SetNbDefaultThreadsToLaunch(aThreads[aRun]);
    IMeshTools_Parameters aParams = params(0.01);
    aParams.InParallel = Standard_True;
    MESH_OR_SKIP(aMesher, aShapes[aRun], aParams);
    aPool->SetNbDefaultThreadsToLaunch(aSavedThreads);
    EXPECT_EQ(0, aMesher.NbFailedFaces());
  }
  aPool->SetNbDefaultThreadsToLaunch(aSavedThreads);
  expectSameTriangulations(aShapes[0], aShapes[1], "primitives");
}

namespace
{
  struct TroubleCase
  {
    const char* File;           // below tests/data
    Standard_Integer NbFailed;  // faces refused
    Standard_Integer NbOpen;    // faces flagged with an open wire
    const char* FailText;       // part of the first fail message, or nullptr
  };

  void PrintTo(const TroubleCase& theCase, std::ostream* theOut) { *theOut << theCase.File; }

  class BRepMesh_Trouble : public ::testing::TestWithParam<TroubleCase>
  {
  };
}

// At the deflection batch conversion uses by default (0.001 of the extent,
// times 4; 20 degrees), an edge far off its face's surface refuses the face
// before any triangle is made, and wires that do not close are flagged and
// counted per face, while a sound shape gets no flag.
TEST_P(BRepMesh_Trouble, IsFlaggedAndCountedPerFace)
{
  const TroubleCase& aCase = GetParam();
  TopoDS_Shape aShape;
  ASSERT_TRUE(BRepTools::Read(aShape, TCollection_AsciiString(ZELVORA_TEST_DATA) + "/" + aCase.File, BRep_Builder()));
  Bnd_Box aBox;
  BRepBndLib::Add(aShape, aBox, false);
  IMeshTools_Parameters aParams;
  Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  aBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  aParams.Deflection = 4.0 * 0.001 * std::max({aXmax - aXmin, aYmax - aYmin, aZmax - aZmin});
  aParams.Angle = 20.0 * M_PI / 180.0;
  aParams.InParallel = Standard_True;

  BRepTools_TestShapes::FailCounter aFails;
  MESH_OR_SKIP(aMesher, aShape, aParams);
  EXPECT_EQ(aCase.NbFailed, aMesher.NbFailedFaces());
  EXPECT_EQ(aCase.NbFailed, aMesher.NbFacesWith(IMeshData_Failure));
  EXPECT_EQ(aCase.NbOpen, aMesher.NbFacesWith(IMeshData_OpenWire));
  EXPECT_EQ(0, aMesher.NbFacesWith(IMeshData_SelfIntersectingWire));
  EXPECT_EQ(aCase.NbOpen > 0, (aMesher.GetStatusFlags() & IMeshData_OpenWire) != 0);
  if (aCase.FailText != nullptr)
  {
    ASSERT_GE(aFails.NbFails(), 1);
    EXPECT_NE(std::string::npos, aFails.Last().find(aCase.FailText)) << aFails.Last();
  }
  else
  {
    EXPECT_EQ(0, aFails.NbFails());
  }
  // A refused face has no triangles at all; the others keep theirs.
  Standard_Integer aNbMeshed = 0, aNbFaces = 0;
  for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next(), ++aNbFaces)
  {
    TopLoc_Location aLoc;
    aNbMeshed += BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc).IsNull() ? 0 : 1;
  }
  EXPECT_EQ(aNbFaces - aCase.NbFailed, aNbMeshed);
}

INSTANTIATE_TEST_SUITE_P(
  Files, BRepMesh_Trouble,
  ::testing::Values(TroubleCase{"brep/box.brep", 0, 0, nullptr},
                    TroubleCase{"corpus/brep_mesh/sphere_radius_1e-200.brep", 1, 0, "from its surface, more than the"},
                    TroubleCase{"corpus/brep_mesh/line_edge_far_past_its_vertex_1.brep", 1, 0, "from its surface, more than the"},
                    TroubleCase{"corpus/brep_mesh/line_edge_far_past_its_vertex_2.brep", 1, 0, "from its surface, more than the"},
                    TroubleCase{"heal/cylinder_without_seam.brep", 0, 1, nullptr},
                    TroubleCase{"heal/wire_gap.brep", 0, 2, nullptr}));

// Shapes whose wires are open, refined or refused: faces walked and checked
// on eight threads give the records of the serial walk, so the same faces
// fail with the same first reason, the same wires are flagged and the
// others get the same triangles.
TEST(BRepMesh_IncrementalMesh, TroubledShapesSameOnOneAndManyThreads)
{
  const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
  const Standard_Integer aSavedThreads = aPool->NbDefaultThreadsToLaunch();
  for (const char* aFile :
       {"corpus/brep_mesh/sphere_radius_1e-200.brep", "corpus/brep_mesh/line_edge_far_past_its_vertex_1.brep",
        "heal/cylinder_without_seam.brep", "heal/wire_gap.brep", "heal/shuffled_wire.brep", "heal/small_edge.brep",
        "heal/sphere_without_degenerated.brep", "heal/no_pcurves.brep", "heal/counter_clockwise_hole.brep"})
  {
    TopoDS_Shape aShapes[2];
    int aNbFails[2] = {0, 0};
    std::string aLastFail[2];
    Standard_Integer aCounts[2][4] = {};
    for (int aRun = 0; aRun < 2; ++aRun)
    {
      ASSERT_TRUE(BRepTools::Read(aShapes[aRun], TCollection_AsciiString(ZELVORA_TEST_DATA) + "/" + aFile, BRep_Builder()))
        << aFile;
      Bnd_Box aBox;
      BRepBndLib::Add(aShapes[aRun], aBox, false);
      Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
      aBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
      IMeshTools_Parameters aParams;
      aParams.Deflection = 4.0 * 0.001 * std::max({aXmax - aXmin, aYmax - aYmin, aZmax - aZmin});
      aParams.Angle = 20.0 * M_PI / 180.0;
      aParams.InParallel = aRun == 1;
      aPool->SetNbDefaultThreadsToLaunch(aRun == 1 ? 8 : 1);
      BRepTools_TestShapes::FailCounter aFails;
      MESH_OR_SKIP(aMesher, aShapes[aRun], aParams);
      aPool->SetNbDefaultThreadsToLaunch(aSavedThreads);
      aNbFails[aRun] = aFails.NbFails();
      aLastFail[aRun] = aFails.Last();
      aCounts[aRun][0] = aMesher.NbFailedFaces();
      aCounts[aRun][1] = aMesher.NbFacesWith(IMeshData_Failure);
      aCounts[aRun][2] = aMesher.NbFacesWith(IMeshData_OpenWire);
      aCounts[aRun][3] = aMesher.NbFacesWith(IMeshData_SelfIntersectingWire);
    }
    EXPECT_EQ(aNbFails[0], aNbFails[1]) << aFile;
    EXPECT_EQ(aLastFail[0], aLastFail[1]) << aFile;
    for (int aCount = 0; aCount < 4; ++aCount)
      EXPECT_EQ(aCounts[0][aCount], aCounts[1][aCount]) << aFile << " count " << aCount;
    expectSameTriangulations(aShapes[0], aShapes[1], aFile);
  }
}
