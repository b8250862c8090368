#include <NavigationLinePrs.h>
#include <VelkAnimationCamera.h>

#include <Graphic3d_Buffer.hxx>
#include <Graphic3d_BoundBuffer.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_Presentation.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
  //! Exposes the computation into a fresh structure.
  class TestLine : public NavigationLinePrs
  {
  public:
    quorvane::handle<Prs3d_Presentation> compute(int theMode = 0)
    {
      static const quorvane::handle<Graphic3d_StructureManager> THE_MGR =
        new Graphic3d_StructureManager(new Graphic3d_NullDriver());
      quorvane::handle<Prs3d_Presentation> aPrs = new Prs3d_Presentation(THE_MGR);
      Compute(quorvane::handle<PrsMgr_PresentationManager>(), aPrs, theMode);
      return aPrs;
    }
  };

  //! What the line drew.
  struct LineStats
  {
    int NbGroups = 0;
    int NbPoints = 0;          //!< vertices of point arrays
    int NbPolylineVertices = 0;
    std::vector<int> Strips;   //!< vertices of each strip bound
    int NbDisks = 0;           //!< triangle arrays
    std::vector<float> Z;      //!< heights of the strip and point vertices
  };

  LineStats statsOf(const quorvane::handle<Prs3d_Presentation>& thePrs)
  {
    LineStats aStats;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(thePrs->Groups()); aGroupIter.More(); aGroupIter.Next())
    {
      ++aStats.NbGroups;
      for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroupIter.Value()->Elements()); anIter.More();
           anIter.Next())
      {
        const Graphic3d_Group::Element& anElem = anIter.Value();
        if (anElem.Kind != Graphic3d_Group::ElementKind_Array)
          continue;
        const int aNbVerts = anElem.Attributes->NbElements;
        const auto addHeights = [&]() {
          for (int aVert = 0; aVert < aNbVerts; ++aVert)
            aStats.Z.push_back(reinterpret_cast<const Graphic3d_Vec3*>(anElem.Attributes->AttributeValue(0, aVert))->z());
        };
        switch (anElem.ArrayType)
        {
          case Graphic3d_TOPA_POINTS:
            aStats.NbPoints += aNbVerts;
            addHeights();
            break;
          case Graphic3d_TOPA_POLYLINES:
            aStats.NbPolylineVertices += aNbVerts;
            break;
          case Graphic3d_TOPA_TRIANGLESTRIPS:
            for (int aBound = 0; aBound < anElem.Bounds->NbBounds; ++aBound)
              aStats.Strips.push_back(anElem.Bounds->Bounds[aBound]);
            addHeights();
            break;
          case Graphic3d_TOPA_TRIANGLES:
            ++aStats.NbDisks;
            break;
          default:
            break;
        }
      }
    }
    return aStats;
  }

  //! A key whose eye goes from theFrom to theTo (each looking along +Y).
  quorvane::handle<VelkAnimationCamera> key(const gp_Pnt& theFrom, const gp_Pnt& theTo, double theHeight = 0.0)
  {
    quorvane::handle<VelkAnimationCamera> aKey = new VelkAnimationCamera("CAM", quorvane::handle<V3d_View>());
    for (int anEnd = 0; anEnd < 2; ++anEnd)
    {
      quorvane::handle<Graphic3d_Camera> aCam = new Graphic3d_Camera();
      const gp_Pnt& anEye = anEnd == 0 ? theFrom : theTo;
      aCam->SetEyeAndCenter(anEye, anEye.Translated(gp_Vec(0.0, 1.0, 0.0)));
      anEnd == 0 ? aKey->SetCameraStart(aCam) : aKey->SetCameraEnd(aCam);
    }
    aKey->SetStartEyeHeight(theHeight);
    aKey->SetEndEyeHeight(theHeight);
    return aKey;
  }
} // namespace

TEST(NavigationLinePrs, RibbonAlongLevelStepsDisksWhereTheCameraTurnsOrClimbs)
{
  const gp_Pnt aP0(0, 0, 2), aP1(1, 0, 2), aP2(2, 0, 2), aP3(2, 0, 5), aP4(3, 0, 5.1);
  struct Case
  {
    const char* Name;
    std::vector<quorvane::handle<VelkAnimationCamera>> Keys;
    int NbGroups;
    std::vector<int> Strips;
    int NbDisks;
  };
  const std::vector<Case> aCases = {
    {"NoKeys", {}, 0, {}, 0},
    {"OnlyTurns", {key(aP0, aP0)}, 1, {}, 1},
    {"TwoLevelSteps", {key(aP0, aP1), key(aP1, aP2)}, 1, {8}, 0},
    {"ClimbBetween", {key(aP0, aP1), key(aP2, aP3), key(aP3, aP4)}, 1, {4, 4}, 1},
    {"SlopeWithinTenDegrees", {key(aP0, gp_Pnt(1, 0, 2.17))}, 1, {4}, 0},
    {"SlopeBeyondTenDegrees", {key(aP0, gp_Pnt(1, 0, 2.18))}, 1, {}, 1},
    {"TurnsBetween", {key(aP0, aP1), key(aP1, aP1), key(aP1, aP2)}, 1, {4, 4}, 1},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<TestLine> aLine = new TestLine();
    aLine->Animation = new VelkAnimation();
    for (const quorvane::handle<VelkAnimationCamera>& aKey : aCase.Keys)
      aLine->Animation->Add(aKey);
    const LineStats aStats = statsOf(aLine->compute());
    EXPECT_EQ(aStats.NbGroups, aCase.NbGroups);
    EXPECT_EQ(aStats.Strips, aCase.Strips);
    EXPECT_EQ(aStats.NbDisks, aCase.NbDisks);
    EXPECT_EQ(aStats.NbPoints, 0) << "points are off by default";
  }
}

TEST(NavigationLinePrs, PointsAndPolylineRunThroughTheFirstStartAndEveryEnd)
{
  quorvane::handle<TestLine> aLine = new TestLine();
  aLine->ToShowPoints = true;
  aLine->ToShowPolyline = true;
  aLine->ToShowRibbon = false;
  aLine->Animation = new VelkAnimation();
  aLine->Animation->Add(key(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)));
  aLine->Animation->Add(key(gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0)));
  aLine->Animation->Add(key(gp_Pnt(1, 1, 0), gp_Pnt(1, 1, 3)));
  const LineStats aStats = statsOf(aLine->compute());
  EXPECT_EQ(aStats.NbGroups, 2);
  EXPECT_EQ(aStats.NbPoints, 4);
  EXPECT_EQ(aStats.NbPolylineVertices, 4);
  EXPECT_TRUE(aStats.Strips.empty());

  EXPECT_EQ(statsOf(aLine->compute(1)).NbGroups, 0) << "display mode 0 only";
  EXPECT_FALSE(aLine->AcceptDisplayMode(1));
}

TEST(NavigationLinePrs, EyeHeightsPutThePathOnTheFloor)
{
  struct Case
  {
    const char* Name;
    double Height;
    float Z;
  };
  const Case aCases[] = {{"Walking", 1.5, 0.5f}, {"NotWalking", 0.0, 2.0f}, {"NegativeIgnored", -1.0, 2.0f}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<TestLine> aLine = new TestLine();
    aLine->ToShowPoints = true;
    aLine->Animation = new VelkAnimation();
    aLine->Animation->Add(key(gp_Pnt(0, 0, 2), gp_Pnt(1, 0, 2), aCase.Height));
    const LineStats aStats = statsOf(aLine->compute());
    ASSERT_EQ(aStats.Z.size(), 2u + 4u);
    for (float aZ : aStats.Z)
      EXPECT_FLOAT_EQ(aZ, aCase.Z);
  }
}
