#include "DocumentTestTools.h"
#include "../kernel/Service/Service_TestTools.hxx"

#include <MeshData_MergeNodesTool.h>
#include <MeshData_MeshDecimation.h>

#include <Message.hxx>
#include <OSD_ThreadPool.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <tuple>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace DocumentTest;

namespace
{
  typedef NCollection_Vec3<float> Vec3f;

  //! Pushes triangles of three corners each; returns how many were accepted.
  int pushAll(MeshData_MergeNodesTool& theTool, const std::vector<std::array<Vec3f, 3>>& theTris)
  {
    int aNbAccepted = 0;
    for (const std::array<Vec3f, 3>& aTri : theTris)
    {
      theTool.myTriNodes[0] = aTri[0];
      theTool.myTriNodes[1] = aTri[1];
      theTool.myTriNodes[2] = aTri[2];
      if (!theTool.pushTriangle())
        break;
      ++aNbAccepted;
    }
    return aNbAccepted;
  }

  int mergedNodeCount(const MeshData_MergeSmoothAngle theMode, const std::vector<std::array<Vec3f, 3>>& theTris)
  {
    MeshData_Data aMesh(MeshData_Data::AllocStrategy_Dynamic, false);
    MeshData_MergeNodesTool aTool(&aMesh, theMode, int(theTris.size()));
    EXPECT_EQ(int(theTris.size()), pushAll(aTool, theTris));
    EXPECT_EQ(int(theTris.size()), aMesh.myElements.Length());
    EXPECT_EQ(aTool.NbNodes(), aMesh.myPositions.Length());
    return aMesh.myPositions.Length();
  }

  //! Two triangles on the edge (0,0,0)-(1,0,0) whose normals make theDegrees.
  std::vector<std::array<Vec3f, 3>> hinge(const double theDegrees)
  {
    const double aRad = theDegrees * M_PI / 180.0;
    return { { Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0.5f, 1, 0) },
             { Vec3f(1, 0, 0), Vec3f(0, 0, 0), Vec3f(0.5f, float(-std::cos(aRad)), float(std::sin(aRad))) } };
  }

  const MeshData_MergeSmoothAngle THE_MODES[5] = { MeshData_MergeSmoothAngle_NoMerge, MeshData_MergeSmoothAngle_20,
                                                   MeshData_MergeSmoothAngle_45, MeshData_MergeSmoothAngle_60,
                                                   MeshData_MergeSmoothAngle_Any };
}

TEST(MeshData_MergeNodesTool, SharesNodesByPositionAndAngle)
{
  struct Case
  {
    const char* Name;
    std::vector<std::array<Vec3f, 3>> Tris;
    int Nodes[5]; // per mode 0..4
  };
  const Case aCases[] = {
    { "coplanar pair", hinge(0.0), { 6, 4, 4, 4, 4 } },
    { "10 degrees", hinge(10.0), { 6, 4, 4, 4, 4 } },
    { "30 degrees", hinge(30.0), { 6, 6, 4, 4, 4 } },
    { "50 degrees", hinge(50.0), { 6, 6, 6, 4, 4 } },
    { "90 degrees", hinge(90.0), { 6, 6, 6, 6, 4 } },
    { "opposite winding of one triangle",
      { { Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0) }, { Vec3f(0, 0, 0), Vec3f(0, 1, 0), Vec3f(1, 0, 0) } },
      { 6, 3, 3, 3, 3 } },
    { "degenerate triangles never merge by angle",
      { { Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(2, 0, 0) }, { Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(2, 0, 0) } },
      { 6, 6, 6, 6, 3 } },
    { "signed zero positions stay apart",
      { { Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0) }, { Vec3f(-0.0f, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0) } },
      { 6, 4, 4, 4, 4 } },
    { "NaN positions never merge",
      { { Vec3f(std::nanf(""), 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0) },
        { Vec3f(std::nanf(""), 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0) } },
      { 6, 6, 6, 6, 4 } },
  };
  for (const Case& aCase : aCases)
    for (int aMode = 0; aMode < 5; ++aMode)
    {
      SCOPED_TRACE(std::string(aCase.Name) + ", mode " + std::to_string(aMode));
      EXPECT_EQ(aCase.Nodes[aMode], mergedNodeCount(THE_MODES[aMode], aCase.Tris));
    }
}

// Random triangles over a small pool of grid points, checked against what
// merging must guarantee: every corner's node sits at the corner, a node is
// shared only by triangles whose normals are within the mode's angle of the
// triangle that made it, and position-only merging makes exactly one node
// per distinct position, numbered in order of first use.
TEST(MeshData_MergeNodesTool, RandomSoupKeepsMergeGuarantees)
{
  std::mt19937 aRng(7);
  std::uniform_int_distribution<int> aPick(0, 5);
  std::vector<std::array<Vec3f, 3>> aSoup;
  for (int i = 0; i < 3000; ++i)
  {
    std::array<Vec3f, 3> aTri;
    for (Vec3f& aCorner : aTri)
      aCorner = Vec3f(float(aPick(aRng)), float(aPick(aRng)), float(aPick(aRng) % 2));
    aSoup.push_back(aTri);
  }

  for (int aMode = 1; aMode < 5; ++aMode)
  {
    SCOPED_TRACE(aMode);
    MeshData_Data aMesh(MeshData_Data::AllocStrategy_Dynamic, false);
    MeshData_MergeNodesTool aTool(&aMesh, THE_MODES[aMode], int(aSoup.size()));
    ASSERT_EQ(int(aSoup.size()), pushAll(aTool, aSoup));

    std::vector<Vec3f> aCreatorNormal(size_t(aMesh.myPositions.Length()));
    std::vector<bool> isCreated(aCreatorNormal.size(), false);
    std::vector<Vec3f> aDistinct;
    for (size_t t = 0; t < aSoup.size(); ++t)
    {
      const NCollection_Vec4<int>& anElem = aMesh.myElements[int(t)];
      Vec3f aNormal = Vec3f::Cross(aSoup[t][1] - aSoup[t][0], aSoup[t][2] - aSoup[t][0]);
      if (aNormal.Modulus() > 0.0f)
        aNormal.Normalize();
      for (int k = 0; k < 3; ++k)
      {
        ASSERT_EQ(aSoup[t][k], aMesh.myPositions[anElem[k]]);
        if (std::find(aDistinct.begin(), aDistinct.end(), aSoup[t][k]) == aDistinct.end())
          aDistinct.push_back(aSoup[t][k]);
        if (!isCreated[size_t(anElem[k])])
        {
          isCreated[size_t(anElem[k])] = true;
          aCreatorNormal[size_t(anElem[k])] = aNormal;
        }
        else if (aMode < 4)
        {
          EXPECT_GE(std::abs(aNormal.Dot(aCreatorNormal[size_t(anElem[k])])),
                    MeshData_MergeNodesTool::SmoothCosine(aMode) - 1e-6f);
        }
      }
    }
    if (aMode == 4)
    {
      ASSERT_EQ(int(aDistinct.size()), aMesh.myPositions.Length());
      for (int i = 0; i < aMesh.myPositions.Length(); ++i)
        EXPECT_EQ(aDistinct[size_t(i)], aMesh.myPositions[i]);
    }
  }
}

TEST(MeshData_MergeNodesTool, IndicesNormalAndUnitFactor)
{
  MeshData_Data aMesh(MeshData_Data::AllocStrategy_Dynamic, false);
  MeshData_MergeNodesTool aTool(&aMesh, MeshData_MergeSmoothAngle_45, 0);
  aTool.myUnitFactor = 1000.0;
  pushAll(aTool, hinge(0.0));
  EXPECT_EQ(NCollection_Vec4<int>(1, 0, 3, -1), aTool.TriIndices());
  EXPECT_EQ(Vec3f(0, 0, 1), aTool.TriNormal());
  ASSERT_EQ(4, aMesh.myPositions.Length());
  EXPECT_EQ(Vec3f(1000.0f, 0, 0), aMesh.myPositions[1]);
  EXPECT_EQ(Vec3f(500.0f, -1000.0f, 0), aMesh.myPositions[3]);
  EXPECT_EQ(NCollection_Vec4<int>(0, 1, 2, -1), aMesh.myElements[0]);
  EXPECT_TRUE(aMesh.myNormals.IsEmpty());
  EXPECT_TRUE(aMesh.myUVs.IsEmpty());
}

TEST(MeshData_MergeNodesTool, MemoryLimitRefusesAndReportsOnce)
{
  struct Case
  {
    const char* Name;
    MeshData_MergeSmoothAngle Mode;
    int Expected;      // constructor estimate
    int Accepted;
    const char* Text;
  };
  // 1 MiB at 120 bytes per item: mode 0 adds four items per triangle, so
  // 2185 triangles make 1048800 bytes; mode 4 on a strip of triangles
  // sharing nodes adds about two.
  const Case aCases[] = {
    { "no merging", MeshData_MergeSmoothAngle_NoMerge, 0, 2185,
      "STL file contains more than 2185 elements and 6555 vertices\nwhich does not fit into 1 MiB limit.\nMesh data will be truncated!" },
    { "estimate larger than the mesh is shown", MeshData_MergeSmoothAngle_NoMerge, 50000, 2185,
      "STL file contains more than 50000 elements and 6555 vertices\nwhich does not fit into 1 MiB limit." },
    { "merged strip", MeshData_MergeSmoothAngle_Any, 0, 4369,
      "STL file contains more than 4369 elements and 4371 vertices" },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    std::vector<std::array<Vec3f, 3>> aStrip;
    for (int i = 0; i < 5000; ++i)
      aStrip.push_back({ Vec3f(float(i), float(i % 2), 0), Vec3f(float(i + 1), float((i + 1) % 2), 0),
                         Vec3f(float(i + 2), float(i % 2), 0) });

    ServiceTest::MessageCatcher aCatcher;
    MeshData_Data aMesh(MeshData_Data::AllocStrategy_Dynamic, false);
    MeshData_MergeNodesTool aTool(&aMesh, aCase.Mode, aCase.Expected);
    aTool.myMemoryLimit = 1048576;
    EXPECT_EQ(aCase.Accepted, pushAll(aTool, aStrip));
    EXPECT_EQ(aCase.Accepted, aMesh.myElements.Length());
    ASSERT_EQ(1u, aCatcher.Messages().size()) << aCatcher.AllText();
    EXPECT_TRUE(aCatcher.Has(Message_Fail, aCase.Text)) << aCatcher.AllText();

    // Further pushes keep refusing without touching the mesh.
    EXPECT_FALSE(aTool.pushTriangle());
    EXPECT_EQ(aCase.Accepted, aMesh.myElements.Length());
  }
}

namespace
{
  //! A compound of the given faces.
  TopoDS_Shape compoundOf(const std::vector<TopoDS_Shape>& theFaces)
  {
    BRep_Builder aBuilder;
    TopoDS_Compound aComp;
    aBuilder.MakeCompound(aComp);
    for (const TopoDS_Shape& aFace : theFaces)
      aBuilder.Add(aComp, aFace);
    return aComp;
  }

  //! A face with a plain kernel triangulation of a triangle at height theZ.
  TopoDS_Face kernelFace(const double theZ)
  {
    quorvane::handle<Poly_Triangulation> aTris = new Poly_Triangulation(3, 1, Standard_False);
    aTris->SetNode(1, gp_Pnt(0, 0, theZ));
    aTris->SetNode(2, gp_Pnt(1, 0, theZ));
    aTris->SetNode(3, gp_Pnt(0, 1, theZ));
    aTris->SetTriangle(1, Poly_Triangle(1, 2, 3));
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, aTris);
    return aFace;
  }

  TopoDS_Face bareFace()
  {
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace);
    return aFace;
  }

  TopoDS_Face quadFace(const float theZ)
  {
    return MeshData_Data::MakeFace(
      MakeMesh({ { 5, 0, theZ }, { 6, 0, theZ }, { 6, 1, theZ }, { 5, 1, theZ } }, { Quad(0, 1, 2, 3) }));
  }
}

TEST(MeshData_MergeNodesTool, MergeNodesOfShape)
{
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(0, 0, 100));
  const TopoDS_Shape aDistinct = compoundOf({ quadFace(0.0f), kernelFace(7.0) });
  // The same quad twice, once moved: locations are not applied, so its nodes coincide.
  const TopoDS_Shape aRepeated = compoundOf({ quadFace(0.0f), quadFace(0.0f).Moved(TopLoc_Location(aMove)) });

  struct Case
  {
    const char* Name;
    TopoDS_Shape Shape;
    MeshData_MergeSmoothAngle Mode;
    bool Force;
    int Nodes;    // -1: null result
    int Elements;
  };
  const Case aCases[] = {
    { "nothing to merge", aDistinct, MeshData_MergeSmoothAngle_Any, false, -1, 0 },
    { "forced copy splits quadrangles", aDistinct, MeshData_MergeSmoothAngle_Any, true, 7, 3 },
    { "no merging gives three nodes per triangle", aDistinct, MeshData_MergeSmoothAngle_NoMerge, false, 9, 3 },
    { "repeated face merges", aRepeated, MeshData_MergeSmoothAngle_Any, false, 4, 4 },
    { "repeated face merges by angle", aRepeated, MeshData_MergeSmoothAngle_20, false, 4, 4 },
    { "a face without mesh", compoundOf({ bareFace() }), MeshData_MergeSmoothAngle_Any, true, -1, 0 },
    { "empty container", compoundOf({ MeshData_Data::MakeFace(MakeMesh({}, {})) }), MeshData_MergeSmoothAngle_Any, true, -1, 0 },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<MeshData_Data> aResult = MeshData_MergeNodesTool::MergeNodes(aCase.Shape, aCase.Mode, aCase.Force);
    if (aCase.Nodes < 0)
    {
      EXPECT_TRUE(aResult.IsNull());
      continue;
    }
    ASSERT_FALSE(aResult.IsNull());
    EXPECT_EQ(aCase.Nodes, aResult->myPositions.Length());
    EXPECT_EQ(aCase.Elements, aResult->myElements.Length());
    Standard_Integer aNbTris = 0, aNbQuads = 0;
    aResult->NbElements(aNbTris, aNbQuads);
    EXPECT_EQ(0, aNbQuads);
    EXPECT_EQ(0, aResult->myId);
    for (const NCollection_Vec4<int>& anElem : aResult->myElements)
      for (int i = 0; i < 3; ++i)
        EXPECT_LT(anElem[i], aResult->myPositions.Length());
  }

  // Merged nodes sit in a block of their own size.
  const quorvane::handle<MeshData_Data> aMerged =
    MeshData_MergeNodesTool::MergeNodes(aRepeated, MeshData_MergeSmoothAngle_Any, false);
  EXPECT_EQ(4, aMerged->myPositions.Increment());

  // The forced copy keeps the quadrangle's diagonal split (a, b, c), (a, c, d).
  const quorvane::handle<MeshData_Data> aCopy =
    MeshData_MergeNodesTool::MergeNodes(aDistinct, MeshData_MergeSmoothAngle_Any, true);
  EXPECT_EQ(NCollection_Vec4<int>(0, 1, 2, -1), aCopy->myElements[0]);
  EXPECT_EQ(NCollection_Vec4<int>(0, 2, 3, -1), aCopy->myElements[1]);
  EXPECT_EQ(Vec3f(0, 0, 7), aCopy->myPositions[4]);
}

TEST(MeshData_MergeNodesTool, MergeNodesRejectsBadKernelIndices)
{
  quorvane::handle<Poly_Triangulation> aTris = new Poly_Triangulation(3, 1, Standard_False);
  aTris->SetTriangle(1, Poly_Triangle(1, 2, 4));
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, aTris);
  EXPECT_THROW(MeshData_MergeNodesTool::MergeNodes(aFace, MeshData_MergeSmoothAngle_Any, true), Standard_OutOfRange);
}

TEST(MeshData_MeshDecimation, ParametersAreChecked)
{
  MeshData_MeshDecimation aParams;
  EXPECT_EQ(0.5, aParams.TargetSizeRatio());
  EXPECT_DOUBLE_EQ(0.2617993877991494, aParams.FeatureAngle());
  EXPECT_DOUBLE_EQ(1.3089969389957472, aParams.SplitAngle());
  EXPECT_EQ(32, aParams.IntParameter());

  struct Case
  {
    const char* Name;
    void (MeshData_MeshDecimation::*Setter)(double);
    double Value;
    const char* Error; // null: accepted
  };
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const Case aCases[] = {
    { "ratio 1", &MeshData_MeshDecimation::SetTargetSizeRatio, 1.0, "MeshData_MeshDecimation::SetTargetSizeRatio() - invalid ratio" },
    { "ratio 0", &MeshData_MeshDecimation::SetTargetSizeRatio, 0.0, "MeshData_MeshDecimation::SetTargetSizeRatio() - invalid ratio" },
    { "ratio NaN", &MeshData_MeshDecimation::SetTargetSizeRatio, aNaN, "MeshData_MeshDecimation::SetTargetSizeRatio() - invalid ratio" },
    { "ratio upper bound", &MeshData_MeshDecimation::SetTargetSizeRatio, 0.9999999, nullptr },
    { "ratio lower bound", &MeshData_MeshDecimation::SetTargetSizeRatio, 1e-7, nullptr },
    { "feature angle negative", &MeshData_MeshDecimation::SetFeatureAngle, -0.001, "MeshData_MeshDecimation::SetFeatureAngle() - invalid angle" },
    { "feature angle pi", &MeshData_MeshDecimation::SetFeatureAngle, 3.141592653589793, nullptr },
    { "feature angle above pi", &MeshData_MeshDecimation::SetFeatureAngle, 3.15, "MeshData_MeshDecimation::SetFeatureAngle() - invalid angle" },
    { "split angle 0", &MeshData_MeshDecimation::SetSplitAngle, 0.0, nullptr },
    { "split angle 4", &MeshData_MeshDecimation::SetSplitAngle, 4.0, "MeshData_MeshDecimation::SetSplitAngle() - invalid angle" },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MeshData_MeshDecimation aDecim;
    if (aCase.Error == nullptr)
    {
      EXPECT_NO_THROW((aDecim.*aCase.Setter)(aCase.Value));
      continue;
    }
    try
    {
      (aDecim.*aCase.Setter)(aCase.Value);
      ADD_FAILURE() << "no exception";
    }
    catch (const Standard_ProgramError& theError)
    {
      EXPECT_STREQ(aCase.Error, theError.GetMessageString());
    }
    EXPECT_EQ(0.5, aDecim.TargetSizeRatio());
    EXPECT_DOUBLE_EQ(0.2617993877991494, aDecim.FeatureAngle());
  }
  aParams.SetTargetSizeRatio(0.25);
  EXPECT_EQ(0.25, aParams.TargetSizeRatio());
}

TEST(MeshData_MeshDecimation, PerformReportsUnavailable)
{
  ServiceTest::MessageCatcher aCatcher;
  MeshData_MeshDecimation aDecim;
  EXPECT_TRUE(aDecim.Perform(TopoDS_Shape()).IsNull());
  EXPECT_TRUE(aCatcher.Messages().empty());
  EXPECT_TRUE(aDecim.Perform(quadFace(0.0f)).IsNull());
  EXPECT_TRUE(aCatcher.Has(Message_Fail, "Decimation tool is unavailable!"));
}

namespace
{
  //! The triangle soup of the batch tests, the same on every call.
  std::vector<std::array<Vec3f, 3>> batchSoup()
  {
    std::mt19937 aRng(11);
    std::uniform_int_distribution<int> aPick(0, 60);
    std::uniform_int_distribution<int> aWide(0, 999);
    std::uniform_int_distribution<int> aKind(0, 99);
    std::vector<std::array<Vec3f, 3>> aSoup;
    const float aNaN = std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < 140000; ++i)
    {
      // Every other triangle from a small pool of positions (long chains of
      // nodes at one position), the others from a wide one (tables that grow).
      std::array<Vec3f, 3> aTri;
      for (Vec3f& aCorner : aTri)
        aCorner = i % 2 == 0 ? Vec3f(float(aPick(aRng)), float(aPick(aRng) % 7), float(aPick(aRng) % 3) * 0.5f)
                             : Vec3f(float(aWide(aRng)), float(aWide(aRng) % 100), 0.25f);
      const int aCase = aKind(aRng);
      if (aCase == 0)
        aTri[1][aPick(aRng) % 3] = aNaN;
      else if (aCase == 1)
        aTri[2] = aTri[0];
      else if (aCase == 2)
        std::swap(aTri[1], aTri[2]);
      else if (aCase == 3 && aTri[0].y() == 0.0f)
        aTri[0].y() = -0.0f;
      else if (aCase == 4 && !aSoup.empty())
        aTri = aSoup[size_t(aPick(aRng)) % aSoup.size()];
      aSoup.push_back(aTri);
    }
    return aSoup;
  }

  //! Whether the memory limit refuses a triangle, and the merge mode (an
  //! index in THE_MODES): one test each, spread over the cores by ctest.
  class BatchesMergeAsOneByOne : public ::testing::TestWithParam<std::tuple<bool, int>>
  {
  };
} // namespace

// Batches are merged by several threads at once: the mesh must be exactly
// the one that pushing the triangles one by one makes (same nodes, same
// numbering), whatever the thread count, with corners that are not numbers,
// signed zeros, repeated, degenerate and flipped triangles, over several
// batches, and with the memory limit refusing a triangle inside a batch.
TEST_P(BatchesMergeAsOneByOne, PerModeAndLimit)
{
  const std::vector<std::array<Vec3f, 3>> aSoup = batchSoup();
  std::vector<Vec3f> aCorners;
  for (const std::array<Vec3f, 3>& aTri : aSoup)
    aCorners.insert(aCorners.end(), aTri.begin(), aTri.end());

  const auto sameBits = [](const Vec3f& theA, const Vec3f& theB) { return std::memcmp(&theA, &theB, sizeof(Vec3f)) == 0; };
  const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
  const bool isLimited = std::get<0>(GetParam());
  const int aMode = std::get<1>(GetParam());
  SCOPED_TRACE(isLimited ? "limit inside the second batch" : "no limit");
  SCOPED_TRACE(aMode);
  // A limit that some triangle near the 100,000th reaches.
  uint64_t aLimit = ~uint64_t(0);
  if (isLimited)
  {
    MeshData_Data aFull(MeshData_Data::AllocStrategy_Dynamic, false);
    MeshData_MergeNodesTool aFullTool(&aFull, THE_MODES[aMode], int(aSoup.size()));
    pushAll(aFullTool, aSoup);
    aLimit = uint64_t(100000 + aFullTool.NbNodes() / 2) * MeshData_MergeNodesTool::THE_BYTES_PER_ITEM;
  }
  // Without an estimate the tables start small and grow many times.
  const int anExpected = isLimited ? int(aSoup.size()) : 0;
  MeshData_Data aRef(MeshData_Data::AllocStrategy_Dynamic, false);
  MeshData_MergeNodesTool aRefTool(&aRef, THE_MODES[aMode], anExpected);
  // Unscaled nodes keep their keys in the mesh, scaled ones in the tool.
  const double aFactor = isLimited ? 2.5 : 1.0;
  aRefTool.myUnitFactor = aFactor;
  aRefTool.myMemoryLimit = aLimit;
  const int aNbRefAccepted = pushAll(aRefTool, aSoup);
  if (isLimited)
  {
    ASSERT_GT(aNbRefAccepted, 70006);
    ASSERT_LT(aNbRefAccepted, 140006);
  }

  for (const int aNbThreads : { 1, 2, 3, 8 })
  {
    SCOPED_TRACE(aNbThreads);
    aPool->SetNbDefaultThreadsToLaunch(aNbThreads);
    MeshData_Data aMesh(MeshData_Data::AllocStrategy_Dynamic, false);
    MeshData_MergeNodesTool aTool(&aMesh, THE_MODES[aMode], anExpected);
    aTool.myUnitFactor = aFactor;
    aTool.myMemoryLimit = aLimit;
    // A few triangles alone first, then batches of uneven sizes.
    bool isAccepted = aTool.PushTriangles(aCorners.data(), 5);
    for (size_t aFirst = 5; isAccepted && aFirst < aSoup.size(); aFirst += 70001)
      isAccepted = aTool.PushTriangles(aCorners.data() + aFirst * 3,
                                       int(std::min<size_t>(70001, aSoup.size() - aFirst)));
    aPool->SetNbDefaultThreadsToLaunch(-1);
    EXPECT_EQ(!isLimited, isAccepted);
    ASSERT_EQ(aRef.myElements.Length(), aMesh.myElements.Length());
    ASSERT_EQ(aRef.myPositions.Length(), aMesh.myPositions.Length());
    ASSERT_EQ(aRefTool.NbNodes(), aTool.NbNodes());
    int aNbDiffering = 0;
    for (int i = 0; i < aRef.myElements.Length(); ++i)
      aNbDiffering += aRef.myElements[i] == aMesh.myElements[i] ? 0 : 1;
    for (int i = 0; i < aRef.myPositions.Length(); ++i)
      aNbDiffering += sameBits(aRef.myPositions[i], aMesh.myPositions[i]) ? 0 : 1;
    EXPECT_EQ(0, aNbDiffering);
    EXPECT_EQ(aRefTool.TriIndices(), aTool.TriIndices());
  }
}

INSTANTIATE_TEST_SUITE_P(MeshData_MergeNodesTool, BatchesMergeAsOneByOne,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, 5)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& theInfo) {
                           return std::string(std::get<0>(theInfo.param) ? "limit_inside_the_second_batch"
                                                                          : "no_limit")
                                + "_mode_" + std::to_string(std::get<1>(theInfo.param));
                         });
