#include "Selection_TestTools.hxx"

#include <SelectMgr_SelectingVolumeManager.hxx>
#include <Select3D_SensitiveGroup.hxx>
#include <Select3D_SensitivePoly.hxx>
#include <Select3D_SensitiveSegment.hxx>
#include <Select3D_SensitiveTriangulation.hxx>

#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace SelectionTest;

namespace
{
  //! A triangulation of theNbTris random small triangles scattered in a
  //! 200-unit cube around the origin.
  quorvane::handle<Poly_Triangulation> randomTriangles(const int theNbTris, const unsigned theSeed)
  {
    std::mt19937 aGen(theSeed);
    std::uniform_real_distribution<double> aPos(-100.0, 100.0), anOff(-12.0, 12.0);
    NCollection_Array1<gp_Pnt> aNodes(1, theNbTris * 3);
    Poly_Array1OfTriangle aTris(1, theNbTris);
    for (int i = 0; i < theNbTris; ++i)
    {
      const gp_Pnt aBase(aPos(aGen), aPos(aGen), aPos(aGen));
      for (int k = 0; k < 3; ++k)
        aNodes.SetValue(3 * i + k + 1, gp_Pnt(aBase.X() + anOff(aGen), aBase.Y() + anOff(aGen), aBase.Z() + anOff(aGen)));
      aTris.SetValue(i + 1, Poly_Triangle(3 * i + 1, 3 * i + 2, 3 * i + 3));
    }
    return new Poly_Triangulation(aNodes, aTris);
  }

  SelectMgr_SelectingVolumeManager pointVolume(const CameraPtr& theCam, const gp_Pnt2d& thePixel)
  {
    SelectMgr_SelectingVolumeManager aMgr;
    aMgr.SetCamera(theCam);
    aMgr.SetWindowSize(THE_WIDTH, THE_HEIGHT);
    aMgr.InitPointSelectingVolume(thePixel);
    aMgr.BuildSelectingVolume();
    return aMgr;
  }

  SelectMgr_SelectingVolumeManager boxVolume(const CameraPtr& theCam, const gp_Pnt2d& theMin, const gp_Pnt2d& theMax,
                                             const bool theToAllowOverlap)
  {
    SelectMgr_SelectingVolumeManager aMgr;
    aMgr.SetCamera(theCam);
    aMgr.SetWindowSize(THE_WIDTH, THE_HEIGHT);
    aMgr.InitBoxSelectingVolume(theMin, theMax);
    aMgr.AllowOverlapDetection(theToAllowOverlap);
    aMgr.BuildSelectingVolume();
    return aMgr;
  }
}

TEST(Select3D_SensitiveSet, HierarchyAgreesWithBruteForce)
{
  const int aNbTris = 3000;
  quorvane::handle<Poly_Triangulation> aTrg = randomTriangles(aNbTris, 7);
  gp_Trsf aPlacement;
  aPlacement.SetRotation(gp_Ax1(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(1.0, 1.0, 0.0)), 0.4);
  aPlacement.SetTranslationPart(gp_Vec(5.0, -3.0, 2.0));

  std::mt19937 aGen(11);
  std::uniform_real_distribution<double> aPixX(0.0, THE_WIDTH - 1.0), aPixY(0.0, THE_HEIGHT - 1.0);
  for (const Graphic3d_Camera::Projection aProj :
       {Graphic3d_Camera::Projection_Orthographic, Graphic3d_Camera::Projection_Perspective})
  {
    CameraPtr aCam = makeCamera(aProj);
    for (const bool isPlaced : {false, true})
    {
      const TopLoc_Location aLoc = isPlaced ? TopLoc_Location(aPlacement) : TopLoc_Location();
      quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner();
      quorvane::handle<Select3D_SensitiveTriangulation> aSet =
        new Select3D_SensitiveTriangulation(anOwner, aTrg, aLoc);
      ASSERT_EQ(aSet->Size(), aNbTris);
      EXPECT_EQ(aSet->HasInitLocation(), isPlaced);
      const gp_GTrsf anInv = aSet->InvInitLocation();

      int aNbHits = 0;
      for (int aPick = 0; aPick < 150; ++aPick)
      {
        const SelectMgr_SelectingVolumeManager aWorld = pointVolume(aCam, gp_Pnt2d(aPixX(aGen), aPixY(aGen)));
        SelectMgr_SelectingVolumeManager aMgr = aWorld.ScaleAndTransform(-1, anInv);

        // brute force: every triangle, the nearest hit
        double aBestDepth = RealLast();
        int aBestTri = -1;
        std::map<int, double> aHitDepths;
        for (int aTri = 1; aTri <= aNbTris; ++aTri)
        {
          int aN1, aN2, aN3;
          aTrg->Triangle(aTri).Get(aN1, aN2, aN3);
          SelectBasics_PickResult aRes;
          if (!aMgr.Overlaps(aTrg->Node(aN1), aTrg->Node(aN2), aTrg->Node(aN3), Select3D_TOS_INTERIOR, aRes))
            continue;
          aHitDepths[aTri] = aRes.Depth();
          if (aRes.Depth() < aBestDepth)
          {
            aBestDepth = aRes.Depth();
            aBestTri = aTri;
          }
        }

        SelectBasics_PickResult aResult;
        const bool isMatched = aSet->Matches(aMgr, aResult) != Standard_False;
        ASSERT_EQ(isMatched, aBestTri > 0) << projName(aProj) << " pick " << aPick;
        if (!isMatched)
          continue;
        ++aNbHits;
        EXPECT_NEAR(aResult.Depth(), aBestDepth, 1.0e-9) << " pick " << aPick;
        // the detected triangle is one hit at that depth (two may tie)
        const auto aDetected = aHitDepths.find(aSet->LastDetectedTriangleIndex());
        ASSERT_TRUE(aDetected != aHitDepths.end()) << " pick " << aPick;
        EXPECT_NEAR(aDetected->second, aBestDepth, 1.0e-9) << " pick " << aPick;
      }
      EXPECT_GT(aNbHits, 20) << "the scene must be hit often enough to mean something";

      // rectangles: with overlap, any crossing triangle; without, any triangle wholly inside
      for (int aPick = 0; aPick < 40; ++aPick)
      {
        const gp_Pnt2d aA(aPixX(aGen), aPixY(aGen)), aB(aPixX(aGen), aPixY(aGen));
        for (const bool isOverlap : {true, false})
        {
          SelectMgr_SelectingVolumeManager aMgr =
            boxVolume(aCam, aA, aB, isOverlap).ScaleAndTransform(-1, anInv);
          bool isAny = false;
          for (int aTri = 1; aTri <= aNbTris && !isAny; ++aTri)
          {
            int aN[3];
            aTrg->Triangle(aTri).Get(aN[0], aN[1], aN[2]);
            if (isOverlap)
            {
              SelectBasics_PickResult aRes;
              isAny = aMgr.Overlaps(aTrg->Node(aN[0]), aTrg->Node(aN[1]), aTrg->Node(aN[2]), Select3D_TOS_INTERIOR,
                                    aRes);
            }
            else
              isAny = aMgr.Overlaps(aTrg->Node(aN[0])) && aMgr.Overlaps(aTrg->Node(aN[1]))
                   && aMgr.Overlaps(aTrg->Node(aN[2]));
          }
          SelectBasics_PickResult aResult;
          EXPECT_EQ(aSet->Matches(aMgr, aResult) != Standard_False, isAny)
            << projName(aProj) << " rect " << aPick << (isOverlap ? " overlap" : " inside");
        }
      }
    }
  }
}

TEST(Select3D_SensitiveSet, EmptyAndRebuiltSets)
{
  CameraPtr aCam = makeCamera(Graphic3d_Camera::Projection_Orthographic);
  quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner();
  SelectMgr_SelectingVolumeManager aMgr = pointVolume(aCam, toPixel(aCam, gp_Pnt(0.0, 0.0, 0.0)));

  // nothing to pick in an empty group or triangulation
  quorvane::handle<Select3D_SensitiveGroup> aGroup = new Select3D_SensitiveGroup(anOwner);
  SelectBasics_PickResult aResult;
  EXPECT_FALSE(aGroup->Matches(aMgr, aResult));
  EXPECT_FALSE(aGroup->BoundingBox().IsValid());
  quorvane::handle<Select3D_SensitiveTriangulation> anEmpty =
    new Select3D_SensitiveTriangulation(anOwner, new Poly_Triangulation(), TopLoc_Location());
  EXPECT_FALSE(anEmpty->Matches(aMgr, aResult));

  // a group emptied and refilled picks its new content once marked dirty
  aGroup->Add(new Select3D_SensitiveSegment(anOwner, gp_Pnt(50.0, -5.0, 0.0), gp_Pnt(50.0, 5.0, 0.0)));
  EXPECT_FALSE(aGroup->Matches(aMgr, aResult));
  aGroup->Clear();
  EXPECT_TRUE(aGroup->OwnerId() == anOwner) << "emptying keeps the owner";
  aGroup->Add(new Select3D_SensitiveSegment(anOwner, gp_Pnt(-5.0, 0.0, 0.0), gp_Pnt(5.0, 0.0, 0.0)));
  aGroup->MarkDirty();
  EXPECT_TRUE(aGroup->Matches(aMgr, aResult));
  EXPECT_NEAR(aResult.Depth(), 499.0, 1.0e-9);

  // a group that must match all: a rectangle around one of two segments fails
  quorvane::handle<Select3D_SensitiveGroup> anAll = new Select3D_SensitiveGroup(anOwner, Standard_True);
  anAll->Add(new Select3D_SensitiveSegment(anOwner, gp_Pnt(-5.0, 0.0, 0.0), gp_Pnt(5.0, 0.0, 0.0)));
  anAll->Add(new Select3D_SensitiveSegment(anOwner, gp_Pnt(60.0, 0.0, 0.0), gp_Pnt(70.0, 0.0, 0.0)));
  SelectMgr_SelectingVolumeManager aRect =
    boxVolume(aCam, toPixel(aCam, gp_Pnt(-20.0, -20.0, 0.0)), toPixel(aCam, gp_Pnt(20.0, 20.0, 0.0)), true);
  EXPECT_FALSE(anAll->Matches(aRect, aResult));
  anAll->SetMatchType(Standard_False);
  EXPECT_TRUE(anAll->Matches(aRect, aResult));

  // a polyline without overlap detection must lie wholly inside
  TColgp_Array1OfPnt aPnts(1, 12);
  for (int i = 1; i <= 12; ++i)
    aPnts.SetValue(i, gp_Pnt(-15.0 + 2.0 * i, std::sin(i) * 5.0, 0.0));
  quorvane::handle<Select3D_SensitivePoly> aPoly = new Select3D_SensitivePoly(anOwner, aPnts);
  SelectMgr_SelectingVolumeManager aAround =
    boxVolume(aCam, toPixel(aCam, gp_Pnt(-20.0, -20.0, 0.0)), toPixel(aCam, gp_Pnt(20.0, 20.0, 0.0)), false);
  SelectMgr_SelectingVolumeManager aHalf =
    boxVolume(aCam, toPixel(aCam, gp_Pnt(-20.0, -20.0, 0.0)), toPixel(aCam, gp_Pnt(0.0, 20.0, 0.0)), false);
  EXPECT_TRUE(aPoly->Matches(aAround, aResult));
  EXPECT_FALSE(aPoly->Matches(aHalf, aResult));
}
