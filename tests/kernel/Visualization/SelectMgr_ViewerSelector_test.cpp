#include "Selection_TestTools.hxx"

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_ClipPlane.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_SequenceOfHClipPlane.hxx>
#include <Select3D_SensitiveBox.hxx>
#include <Select3D_SensitiveFace.hxx>
#include <Select3D_SensitiveGroup.hxx>
#include <Select3D_SensitivePoint.hxx>
#include <Select3D_SensitiveSegment.hxx>
#include <Select3D_SensitiveTriangle.hxx>
#include <Select3D_SensitiveTriangulation.hxx>
#include <Standard_OutOfRange.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace SelectionTest;

namespace
{
  typedef quorvane::handle<SelectMgr_EntityOwner> OwnerPtr;

  //! Kinds of area sensitives covering the square [x0, x1] x [y0, y1] at height z.
  enum AreaKind
  {
    Area_Triangles,
    Area_Face,
    Area_Box,
    Area_Triangulation
  };

  quorvane::handle<Select3D_SensitiveEntity> makeArea(const AreaKind theKind, const OwnerPtr& theOwner,
                                                     const double theX0, const double theY0, const double theX1,
                                                     const double theY1, const double theZ)
  {
    const gp_Pnt aP[4] = {gp_Pnt(theX0, theY0, theZ), gp_Pnt(theX1, theY0, theZ), gp_Pnt(theX1, theY1, theZ),
                          gp_Pnt(theX0, theY1, theZ)};
    switch (theKind)
    {
      case Area_Triangles:
      {
        quorvane::handle<Select3D_SensitiveGroup> aGroup = new Select3D_SensitiveGroup(theOwner, Standard_False);
        aGroup->Add(new Select3D_SensitiveTriangle(theOwner, aP[0], aP[1], aP[2]));
        aGroup->Add(new Select3D_SensitiveTriangle(theOwner, aP[0], aP[2], aP[3]));
        return aGroup;
      }
      case Area_Face:
      {
        TColgp_Array1OfPnt aPnts(1, 4);
        for (int i = 0; i < 4; ++i)
          aPnts.SetValue(i + 1, aP[i]);
        return new Select3D_SensitiveFace(theOwner, aPnts, Select3D_TOS_INTERIOR);
      }
      case Area_Box:
        return new Select3D_SensitiveBox(theOwner, theX0, theY0, theZ - 0.5, theX1, theY1, theZ + 0.5);
      case Area_Triangulation:
      {
        // placed by a location: the nodes are at height 0
        NCollection_Array1<gp_Pnt> aNodes(1, 4);
        for (int i = 0; i < 4; ++i)
          aNodes.SetValue(i + 1, gp_Pnt(aP[i].X(), aP[i].Y(), 0.0));
        Poly_Array1OfTriangle aTris(1, 2);
        aTris.SetValue(1, Poly_Triangle(1, 2, 3));
        aTris.SetValue(2, Poly_Triangle(1, 3, 4));
        gp_Trsf aTrsf;
        aTrsf.SetTranslation(gp_Vec(0.0, 0.0, theZ));
        return new Select3D_SensitiveTriangulation(theOwner, new Poly_Triangulation(aNodes, aTris),
                                                   TopLoc_Location(aTrsf));
      }
    }
    return quorvane::handle<Select3D_SensitiveEntity>();
  }

  //! An object with one owner of priority thePriority, whose mode-0
  //! selection is one area sensitive.
  quorvane::handle<TestObject> makeAreaObject(const AreaKind theKind, const double theX0, const double theY0,
                                              const double theX1, const double theY1, const double theZ,
                                              const int thePriority = 0)
  {
    quorvane::handle<TestObject> anObj = new TestObject();
    anObj->SetFill([=](const quorvane::handle<SelectMgr_Selection>& theSel, int, TestObject* theObj) {
      OwnerPtr anOwner = new SelectMgr_EntityOwner(quorvane::handle<SelectMgr_SelectableObject>(theObj), thePriority);
      theSel->Add(makeArea(theKind, anOwner, theX0, theY0, theX1, theY1, theZ));
    });
    return anObj;
  }

  struct Scene
  {
    quorvane::handle<SelectMgr_ViewerSelector> Selector = new SelectMgr_ViewerSelector();
    quorvane::handle<SelectMgr_SelectionManager> Manager = new SelectMgr_SelectionManager(Selector);

    void add(const quorvane::handle<SelectMgr_SelectableObject>& theObj) { activate(Manager, theObj); }

    void pickAt(const CameraPtr& theCam, const gp_Pnt& thePnt)
    {
      const gp_Pnt2d aPix = toPixel(theCam, thePnt);
      Selector->Pick(int(std::lround(aPix.X())), int(std::lround(aPix.Y())), theCam, THE_WIDTH, THE_HEIGHT);
    }
    //! Rectangle selection covering the world rectangle [x0, x1] x [y0, y1] at z = 0.
    void pickRect(const CameraPtr& theCam, const double theX0, const double theY0, const double theX1,
                  const double theY1)
    {
      const gp_Pnt2d aA = toPixel(theCam, gp_Pnt(theX0, theY0, 0.0));
      const gp_Pnt2d aB = toPixel(theCam, gp_Pnt(theX1, theY1, 0.0));
      Selector->Pick(int(std::lround(aA.X())), int(std::lround(aA.Y())), int(std::lround(aB.X())),
                     int(std::lround(aB.Y())), theCam, THE_WIDTH, THE_HEIGHT);
    }
    bool isPicked(const quorvane::handle<SelectMgr_SelectableObject>& theObj) const
    {
      for (int i = 1; i <= Selector->NbPicked(); ++i)
        if (Selector->Picked(i)->IsSameSelectable(theObj))
          return true;
      return false;
    }
  };

}

TEST(SelectMgr_ViewerSelector, PointPickReturnsTheNearestOwnerAndItsDepth)
{
  const AreaKind aKinds[] = {Area_Triangles, Area_Face, Area_Box, Area_Triangulation};
  const char* aKindNames[] = {"triangles", "face", "box", "triangulation"};
  for (const Graphic3d_Camera::Projection aProj : THE_PROJECTIONS)
  {
    for (int aKindIdx = 0; aKindIdx < 4; ++aKindIdx)
    {
      const std::string aName = std::string(projName(aProj)) + " " + aKindNames[aKindIdx];
      CameraPtr aCam = makeCamera(aProj);
      Scene aScene;
      // the near square is smaller: around (30, 20) only the far one is seen
      quorvane::handle<TestObject> aFar = makeAreaObject(aKinds[aKindIdx], -40.0, -40.0, 40.0, 40.0, 0.0);
      quorvane::handle<TestObject> aNear = makeAreaObject(aKinds[aKindIdx], -10.0, -10.0, 10.0, 10.0, 50.0);
      aScene.add(aFar);
      aScene.add(aNear);

      aScene.pickAt(aCam, gp_Pnt(0.0, 0.0, 50.0));
      ASSERT_EQ(aScene.Selector->NbPicked(), 2) << aName;
      EXPECT_TRUE(aScene.Selector->Picked(1)->IsSameSelectable(aNear)) << aName;
      EXPECT_TRUE(aScene.Selector->Picked(2)->IsSameSelectable(aFar)) << aName;
      // depth from the near plane (z = 499) along the ray through the middle
      const double aBoxHalf = aKinds[aKindIdx] == Area_Box ? 0.5 : 0.0;
      EXPECT_NEAR(aScene.Selector->PickedData(1).Depth, 449.0 - aBoxHalf, 1.0e-6) << aName;
      EXPECT_NEAR(aScene.Selector->PickedData(2).Depth, 499.0 - aBoxHalf, 1.0e-6) << aName;
      EXPECT_TRUE(aScene.Selector->PickedPoint(1).IsEqual(gp_Pnt(0.0, 0.0, 50.0 + aBoxHalf), 1.0e-6)) << aName;
      EXPECT_TRUE(aScene.Selector->OnePicked() == aScene.Selector->Picked(1)) << aName;

      aScene.pickAt(aCam, gp_Pnt(30.0, 20.0, 0.0));
      ASSERT_EQ(aScene.Selector->NbPicked(), 1) << aName;
      EXPECT_TRUE(aScene.Selector->Picked(1)->IsSameSelectable(aFar)) << aName;
      // the point is where the ray through the (rounded) pixel hits
      EXPECT_TRUE(aScene.Selector->PickedPoint(1).IsEqual(gp_Pnt(30.0, 20.0, aBoxHalf), 1.0)) << aName;

      aScene.pickAt(aCam, gp_Pnt(60.0, 60.0, 0.0));
      EXPECT_EQ(aScene.Selector->NbPicked(), 0) << aName;
      EXPECT_TRUE(aScene.Selector->OnePicked().IsNull()) << aName;
      EXPECT_THROW(aScene.Selector->PickedData(1), Standard_OutOfRange) << aName;
    }
  }
}

TEST(SelectMgr_ViewerSelector, PriorityDecidesOnlyBetweenEquallyDeepHits)
{
  struct Case
  {
    const char* name;
    double zLow;
    int priorityLow;
    double zHigh;
    int priorityHigh;
    bool isHighFirst; // whether the object at zHigh ranks first
  };
  const Case aCases[] = {
    {"same depth, higher priority wins", 0.0, 5, 0.0, 2, false},
    {"same depth, other order", 0.0, 2, 0.0, 5, true},
    {"within tolerance, priority wins", 0.0, 9, 0.01, 1, false},
    {"clearly nearer wins over priority", 0.0, 9, 20.0, 1, true},
  };
  for (const Graphic3d_Camera::Projection aProj : THE_PROJECTIONS)
  {
    for (const Case& aCase : aCases)
    {
      CameraPtr aCam = makeCamera(aProj);
      Scene aScene;
      quorvane::handle<TestObject> aLow =
        makeAreaObject(Area_Face, -20.0, -20.0, 20.0, 20.0, aCase.zLow, aCase.priorityLow);
      quorvane::handle<TestObject> aHigh =
        makeAreaObject(Area_Face, -20.0, -20.0, 20.0, 20.0, aCase.zHigh, aCase.priorityHigh);
      aScene.add(aLow);
      aScene.add(aHigh);
      aScene.pickAt(aCam, gp_Pnt(0.0, 0.0, 0.0));
      ASSERT_EQ(aScene.Selector->NbPicked(), 2) << aCase.name;
      EXPECT_TRUE(aScene.Selector->Picked(1)->IsSameSelectable(aCase.isHighFirst ? aHigh : aLow))
        << projName(aProj) << " " << aCase.name;
    }
  }
}

TEST(SelectMgr_ViewerSelector, RectangleSelectionWithAndWithoutOverlap)
{
  for (const Graphic3d_Camera::Projection aProj : THE_PROJECTIONS)
  {
    CameraPtr aCam = makeCamera(aProj);
    Scene aScene;
    // selection rectangle [-50, 50] x [-30, 30] in the plane z = 0
    quorvane::handle<TestObject> anInside = makeAreaObject(Area_Triangulation, -20.0, -10.0, 0.0, 10.0, 0.0);
    quorvane::handle<TestObject> aCrossing = makeAreaObject(Area_Triangles, 40.0, -10.0, 60.0, 10.0, 0.0);
    quorvane::handle<TestObject> anOutside = makeAreaObject(Area_Face, 70.0, 40.0, 80.0, 50.0, 0.0);
    quorvane::handle<TestObject> aSegment = new TestObject(
      [](const quorvane::handle<SelectMgr_Selection>& theSel, int, TestObject* theObj) {
        // crosses the whole rectangle without an end inside
        OwnerPtr anOwner = new SelectMgr_EntityOwner(quorvane::handle<SelectMgr_SelectableObject>(theObj));
        theSel->Add(new Select3D_SensitiveSegment(anOwner, gp_Pnt(-90.0, 0.0, 0.0), gp_Pnt(90.0, 5.0, 0.0)));
      });
    for (const auto& anObj : {anInside, aCrossing, anOutside, aSegment})
      aScene.add(anObj);

    aScene.Selector->AllowOverlapDetection(Standard_False);
    aScene.pickRect(aCam, -50.0, -30.0, 50.0, 30.0);
    EXPECT_EQ(aScene.Selector->NbPicked(), 1) << projName(aProj);
    EXPECT_TRUE(aScene.isPicked(anInside)) << projName(aProj);

    aScene.Selector->AllowOverlapDetection(Standard_True);
    aScene.pickRect(aCam, -50.0, -30.0, 50.0, 30.0);
    EXPECT_EQ(aScene.Selector->NbPicked(), 3) << projName(aProj);
    EXPECT_TRUE(aScene.isPicked(anInside)) << projName(aProj);
    EXPECT_TRUE(aScene.isPicked(aCrossing)) << projName(aProj);
    EXPECT_TRUE(aScene.isPicked(aSegment)) << projName(aProj);
    EXPECT_FALSE(aScene.isPicked(anOutside)) << projName(aProj);

    // corners given the other way round select the same
    aScene.pickRect(aCam, 50.0, 30.0, -50.0, -30.0);
    EXPECT_EQ(aScene.Selector->NbPicked(), 3) << projName(aProj);
  }
}

TEST(SelectMgr_ViewerSelector, PolylineSelection)
{
  for (const Graphic3d_Camera::Projection aProj : THE_PROJECTIONS)
  {
    CameraPtr aCam = makeCamera(aProj);
    Scene aScene;
    // an L-shaped polygon: the lower left arm and the upper left arm
    const gp_Pnt aCorners[] = {gp_Pnt(-80.0, -60.0, 0.0), gp_Pnt(80.0, -60.0, 0.0), gp_Pnt(80.0, -20.0, 0.0),
                               gp_Pnt(-40.0, -20.0, 0.0), gp_Pnt(-40.0, 60.0, 0.0), gp_Pnt(-80.0, 60.0, 0.0)};
    TColgp_Array1OfPnt2d aPolyline(1, 6);
    for (int i = 0; i < 6; ++i)
      aPolyline.SetValue(i + 1, toPixel(aCam, aCorners[i]));

    quorvane::handle<TestObject> aLowerArm = makeAreaObject(Area_Face, 40.0, -50.0, 60.0, -30.0, 0.0);
    quorvane::handle<TestObject> anUpperArm = makeAreaObject(Area_Box, -70.0, 30.0, -50.0, 50.0, 0.0);
    quorvane::handle<TestObject> aNotch = makeAreaObject(Area_Triangles, 0.0, 20.0, 40.0, 50.0, 0.0);
    quorvane::handle<TestObject> aCrossing = makeAreaObject(Area_Triangulation, -60.0, -10.0, -20.0, 10.0, 0.0);
    for (const auto& anObj : {aLowerArm, anUpperArm, aNotch, aCrossing})
      aScene.add(anObj);

    aScene.Selector->AllowOverlapDetection(Standard_False);
    aScene.Selector->Pick(aPolyline, aCam, THE_WIDTH, THE_HEIGHT);
    EXPECT_EQ(aScene.Selector->NbPicked(), 2) << projName(aProj);
    EXPECT_TRUE(aScene.isPicked(aLowerArm)) << projName(aProj);
    EXPECT_TRUE(aScene.isPicked(anUpperArm)) << projName(aProj);

    aScene.Selector->AllowOverlapDetection(Standard_True);
    aScene.Selector->Pick(aPolyline, aCam, THE_WIDTH, THE_HEIGHT);
    EXPECT_EQ(aScene.Selector->NbPicked(), 3) << projName(aProj);
    EXPECT_TRUE(aScene.isPicked(aCrossing)) << projName(aProj);
    EXPECT_FALSE(aScene.isPicked(aNotch)) << projName(aProj);

    // fewer than three distinct points select nothing
    TColgp_Array1OfPnt2d aLine(1, 3);
    aLine.SetValue(1, gp_Pnt2d(10.0, 10.0));
    aLine.SetValue(2, gp_Pnt2d(300.0, 200.0));
    aLine.SetValue(3, gp_Pnt2d(10.0, 10.0));
    aScene.Selector->Pick(aLine, aCam, THE_WIDTH, THE_HEIGHT);
    EXPECT_EQ(aScene.Selector->NbPicked(), 0) << projName(aProj);
  }
}

TEST(SelectMgr_ViewerSelector, PixelToleranceWidensPointPicks)
{
  CameraPtr aCam = makeCamera(Graphic3d_Camera::Projection_Orthographic);
  Scene aScene;
  quorvane::handle<TestObject> aLine = new TestObject(
    [](const quorvane::handle<SelectMgr_Selection>& theSel, int, TestObject* theObj) {
      OwnerPtr anOwner = new SelectMgr_EntityOwner(quorvane::handle<SelectMgr_SelectableObject>(theObj));
      theSel->Add(new Select3D_SensitiveSegment(anOwner, gp_Pnt(-50.0, 0.0, 0.0), gp_Pnt(50.0, 0.0, 0.0)));
    });
  aScene.add(aLine);
  // 200 units over 300 pixels: 4 pixels above the line is y = 8/3
  const double aPixel = 200.0 / THE_HEIGHT;
  aScene.pickAt(aCam, gp_Pnt(0.0, 4.0 * aPixel, 0.0));
  EXPECT_EQ(aScene.Selector->NbPicked(), 0) << "default tolerance of 2 pixels";
  aScene.Selector->SetPixelTolerance(5);
  EXPECT_EQ(aScene.Selector->PixelTolerance(), 5);
  aScene.pickAt(aCam, gp_Pnt(0.0, 4.0 * aPixel, 0.0));
  EXPECT_EQ(aScene.Selector->NbPicked(), 1) << "tolerance 5";
  aScene.Selector->SetPixelTolerance(-1);
  aScene.Manager->SetSelectionSensitivity(aLine, 0, 6);
  aScene.pickAt(aCam, gp_Pnt(0.0, 4.0 * aPixel, 0.0));
  EXPECT_EQ(aScene.Selector->NbPicked(), 1) << "selection sensitivity 6";
}

// Without a tolerance of its own the selector uses the widest sensitivity
// of the entities loaded (a selection switched off stays loaded): it
// follows objects coming and going, checked against a plain table.
TEST(SelectMgr_ViewerSelector, PixelToleranceFollowsTheLoadedEntities)
{
  Scene aScene;
  std::mt19937 aRandom(41);
  std::map<quorvane::handle<TestObject>, int> aLoaded; // object -> widest factor of its mode 0
  const auto aWidest = [&aLoaded]() {
    int aMax = 0;
    for (const auto& anEntry : aLoaded)
      aMax = std::max(aMax, anEntry.second);
    return aMax;
  };
  int aNbRemoved = 0;
  for (int aStep = 0; aStep < 400; ++aStep)
  {
    const unsigned anOp = aRandom() % 5;
    if (anOp <= 1 || aLoaded.empty())
    {
      // three points: the middle one gives the object its sensitivity
      const int aFactor = 1 + int(aRandom() % 12);
      quorvane::handle<TestObject> anObj = new TestObject(
        [aFactor](const quorvane::handle<SelectMgr_Selection>& theSel, int, TestObject* theObj) {
          OwnerPtr anOwner = new SelectMgr_EntityOwner(quorvane::handle<SelectMgr_SelectableObject>(theObj));
          for (int aPnt = 0; aPnt < 3; ++aPnt)
          {
            quorvane::handle<Select3D_SensitivePoint> aPoint =
              new Select3D_SensitivePoint(anOwner, gp_Pnt(double(aPnt), 0.0, 0.0));
            aPoint->SetSensitivityFactor(aPnt == 1 ? aFactor : 1);
            theSel->Add(aPoint);
          }
        });
      aScene.add(anObj);
      aLoaded[anObj] = aFactor;
    }
    else
    {
      auto anIt = aLoaded.begin();
      std::advance(anIt, aRandom() % aLoaded.size());
      switch (anOp)
      {
        case 2:
        case 3:
          aScene.Manager->Remove(anIt->first);
          aLoaded.erase(anIt);
          ++aNbRemoved;
          break;
        default:
          aScene.Manager->Deactivate(anIt->first, 0);
          break;
      }
    }
    ASSERT_EQ(aScene.Selector->PixelTolerance(), aWidest()) << "step " << aStep;
  }
  ASSERT_GT(aNbRemoved, 50);
  ASSERT_GT(aWidest(), 0);
  aScene.Selector->Clear();
  EXPECT_EQ(aScene.Selector->PixelTolerance(), 0);
}

TEST(SelectMgr_ViewerSelector, ObjectsMoveActivateAndDeactivate)
{
  for (const Graphic3d_Camera::Projection aProj : THE_PROJECTIONS)
  {
    CameraPtr aCam = makeCamera(aProj);
    Scene aScene;
    quorvane::handle<TestObject> anObj = makeAreaObject(Area_Triangulation, -10.0, -10.0, 10.0, 10.0, 0.0);
    aScene.add(anObj);
    aScene.pickAt(aCam, gp_Pnt(0.0, 0.0, 0.0));
    EXPECT_EQ(aScene.Selector->NbPicked(), 1) << projName(aProj);

    gp_Trsf aMove;
    aMove.SetTranslation(gp_Vec(50.0, 30.0, 0.0));
    anObj->SetLocalTransformation(aMove);
    aScene.pickAt(aCam, gp_Pnt(0.0, 0.0, 0.0));
    EXPECT_EQ(aScene.Selector->NbPicked(), 0) << projName(aProj) << " old place";
    aScene.pickAt(aCam, gp_Pnt(50.0, 30.0, 0.0));
    ASSERT_EQ(aScene.Selector->NbPicked(), 1) << projName(aProj) << " new place";
    EXPECT_TRUE(aScene.Selector->PickedPoint(1).IsEqual(gp_Pnt(50.0, 30.0, 0.0), 1.0)) << projName(aProj);

    aScene.Manager->Deactivate(anObj);
    EXPECT_FALSE(aScene.Manager->IsActivated(anObj));
    aScene.pickAt(aCam, gp_Pnt(50.0, 30.0, 0.0));
    EXPECT_EQ(aScene.Selector->NbPicked(), 0) << projName(aProj) << " deactivated";
    aScene.Manager->Activate(anObj, 0);
    aScene.pickAt(aCam, gp_Pnt(50.0, 30.0, 0.0));
    EXPECT_EQ(aScene.Selector->NbPicked(), 1) << projName(aProj) << " activated again";
    EXPECT_EQ(anObj->NbComputed, 1) << "activation reuses the computed selection";

    // an entity switched off stays registered but is not picked
    anObj->Selection(0)->Entities().First()->ResetSelectionActiveStatus();
    aScene.pickAt(aCam, gp_Pnt(50.0, 30.0, 0.0));
    EXPECT_EQ(aScene.Selector->NbPicked(), 0) << projName(aProj) << " entity off";

    aScene.Manager->Remove(anObj);
    EXPECT_FALSE(aScene.Selector->Contains(anObj));
  }
}

TEST(SelectMgr_ViewerSelector, RecomputedSelectionsArePickedAsRecomputed)
{
  CameraPtr aCam = makeCamera(Graphic3d_Camera::Projection_Perspective);
  Scene aScene;
  double anX = 0.0;
  quorvane::handle<TestObject> anObj = new TestObject(
    [&anX](const quorvane::handle<SelectMgr_Selection>& theSel, int, TestObject* theObj) {
      OwnerPtr anOwner = new SelectMgr_EntityOwner(quorvane::handle<SelectMgr_SelectableObject>(theObj));
      theSel->Add(new Select3D_SensitivePoint(anOwner, gp_Pnt(anX, 0.0, 0.0)));
    });
  aScene.add(anObj);
  aScene.pickAt(aCam, gp_Pnt(0.0, 0.0, 0.0));
  EXPECT_EQ(aScene.Selector->NbPicked(), 1);

  anX = 40.0;
  aScene.Manager->RecomputeSelection(anObj);
  EXPECT_EQ(anObj->NbComputed, 2) << "an active selection is computed at once";
  aScene.pickAt(aCam, gp_Pnt(0.0, 0.0, 0.0));
  EXPECT_EQ(aScene.Selector->NbPicked(), 0);
  aScene.pickAt(aCam, gp_Pnt(40.0, 0.0, 0.0));
  EXPECT_EQ(aScene.Selector->NbPicked(), 1);

  // an inactive one waits for its activation
  aScene.Manager->Deactivate(anObj);
  anX = -40.0;
  aScene.Manager->RecomputeSelection(anObj);
  EXPECT_EQ(anObj->NbComputed, 2);
  aScene.Manager->Activate(anObj, 0);
  EXPECT_EQ(anObj->NbComputed, 3);
  aScene.pickAt(aCam, gp_Pnt(-40.0, 0.0, 0.0));
  EXPECT_EQ(aScene.Selector->NbPicked(), 1);
}

TEST(SelectMgr_ViewerSelector, ScreenPersistentObjectsPickWhereTheyAreDrawn)
{
  for (const Graphic3d_Camera::Projection aProj : THE_PROJECTIONS)
  {
    CameraPtr aCam = makeCamera(aProj);
    Scene aScene;
    // a 20 x 20 pixel square whose lower left corner is 10 pixels in from the lower right corner
    quorvane::handle<TestObject> aBadge = makeAreaObject(Area_Face, -30.0, 10.0, -10.0, 30.0, 0.0);
    aBadge->SetTransformPersistence(
      new Graphic3d_TransformPers(Graphic3d_TMF_2d, Aspect_TOTP_RIGHT_LOWER, Graphic3d_Vec2i(0, 0)));
    quorvane::handle<TestObject> aFloor = makeAreaObject(Area_Face, -500.0, -500.0, 500.0, 500.0, 0.0);
    aScene.add(aBadge);
    aScene.add(aFloor);

    for (const double aZoom : {1.0, 3.0})
    {
      aCam->SetScale(aCam->Scale() * aZoom);
      aScene.Selector->Pick(THE_WIDTH - 20, THE_HEIGHT - 20, aCam, THE_WIDTH, THE_HEIGHT);
      EXPECT_TRUE(aScene.isPicked(aBadge)) << projName(aProj) << " zoom " << aZoom;
      aScene.Selector->Pick(THE_WIDTH - 50, THE_HEIGHT - 20, aCam, THE_WIDTH, THE_HEIGHT);
      EXPECT_FALSE(aScene.isPicked(aBadge)) << projName(aProj) << " zoom " << aZoom;
    }
  }
}

TEST(SelectMgr_ViewerSelector, ClippedHitsAreDropped)
{
  struct Case
  {
    const char* name;
    bool isViewPlane;           // a plane of the view, else of the near object
    std::vector<double> planes; // equations (a, b, c, d) of one chain
    int nbPicked;
    bool isFarFirst;
  };
  const Case aCases[] = {
    {"view plane keeps z < 25", true, {0.0, 0.0, -1.0, 25.0}, 1, true},
    {"object plane keeps z < 25", false, {0.0, 0.0, -1.0, 25.0}, 1, true},
    {"view plane keeps z > 25", true, {0.0, 0.0, 1.0, -25.0}, 1, false},
    {"chain cuts only the slab 20 < z < 30", true, {0.0, 0.0, -1.0, 20.0, 0.0, 0.0, 1.0, -30.0}, 2, false},
    {"chain cuts the slab 40 < z < 60", true, {0.0, 0.0, -1.0, 40.0, 0.0, 0.0, 1.0, -60.0}, 1, true},
  };
  for (const Graphic3d_Camera::Projection aProj : THE_PROJECTIONS)
  {
    for (const Case& aCase : aCases)
    {
      CameraPtr aCam = makeCamera(aProj);
      Scene aScene;
      quorvane::handle<TestObject> aFar = makeAreaObject(Area_Face, -40.0, -40.0, 40.0, 40.0, 0.0);
      quorvane::handle<TestObject> aNear = makeAreaObject(Area_Face, -10.0, -10.0, 10.0, 10.0, 50.0);
      aScene.add(aFar);
      aScene.add(aNear);

      quorvane::handle<Graphic3d_ClipPlane> aHead, aPrev;
      for (size_t i = 0; i + 3 < aCase.planes.size(); i += 4)
      {
        quorvane::handle<Graphic3d_ClipPlane> aPlane = new Graphic3d_ClipPlane(
          Graphic3d_Vec4d(aCase.planes[i], aCase.planes[i + 1], aCase.planes[i + 2], aCase.planes[i + 3]));
        if (aHead.IsNull())
          aHead = aPlane;
        else
          aPrev->SetChainNextPlane(aPlane);
        aPrev = aPlane;
      }
      if (aCase.isViewPlane)
      {
        quorvane::handle<Graphic3d_SequenceOfHClipPlane> aPlanes = new Graphic3d_SequenceOfHClipPlane();
        aPlanes->Append(aHead);
        aScene.Selector->SetViewClipPlanes(aPlanes);
      }
      else
        aNear->AddClipPlane(aHead);

      aScene.pickAt(aCam, gp_Pnt(0.0, 0.0, 0.0));
      ASSERT_EQ(aScene.Selector->NbPicked(), aCase.nbPicked) << projName(aProj) << " " << aCase.name;
      EXPECT_TRUE(aScene.Selector->Picked(1)->IsSameSelectable(aCase.isFarFirst ? aFar : aNear))
        << projName(aProj) << " " << aCase.name;

      // a plane switched off cuts nothing
      aHead->SetOn(Standard_False);
      aScene.pickAt(aCam, gp_Pnt(0.0, 0.0, 0.0));
      EXPECT_EQ(aScene.Selector->NbPicked(), 2) << projName(aProj) << " " << aCase.name << " off";
    }
  }
}

TEST(SelectMgr_ViewerSelector, ViewPicksUseItsCameraWindowAndLayers)
{
  quorvane::handle<Graphic3d_GraphicDriver> aDriver = new Graphic3d_NullDriver();
  quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(aDriver);
  quorvane::handle<V3d_View> aView = aViewer->CreateView();
  Scene aScene;
  quorvane::handle<TestObject> aFar = makeAreaObject(Area_Face, -40.0, -40.0, 40.0, 40.0, 0.0);
  quorvane::handle<TestObject> aNear = makeAreaObject(Area_Face, -10.0, -10.0, 10.0, 10.0, 50.0);
  aScene.add(aFar);
  aScene.add(aNear);

  // no window: nothing to pick in
  aScene.Selector->Pick(THE_WIDTH / 2, THE_HEIGHT / 2, aView);
  EXPECT_EQ(aScene.Selector->NbPicked(), 0);

  aView->SetWindow(new Aspect_NeutralWindow(THE_WIDTH, THE_HEIGHT));
  aView->Camera()->Copy(makeCamera(Graphic3d_Camera::Projection_Perspective));
  const gp_Pnt2d aPix = toPixel(aView->Camera(), gp_Pnt(0.0, 0.0, 0.0));
  aScene.Selector->Pick(int(std::lround(aPix.X())), int(std::lround(aPix.Y())), aView);
  ASSERT_EQ(aScene.Selector->NbPicked(), 2);
  EXPECT_TRUE(aScene.Selector->Picked(1)->IsSameSelectable(aNear));

  // a layer drawn over the depth of the others comes first whatever its depth
  aFar->SetZLayer(Graphic3d_ZLayerId_Topmost);
  aScene.Selector->Pick(int(std::lround(aPix.X())), int(std::lround(aPix.Y())), aView);
  ASSERT_EQ(aScene.Selector->NbPicked(), 2);
  EXPECT_TRUE(aScene.Selector->Picked(1)->IsSameSelectable(aFar));
  // the top layer shares the default depth: depth decides
  aFar->SetZLayer(Graphic3d_ZLayerId_Top);
  aScene.Selector->Pick(int(std::lround(aPix.X())), int(std::lround(aPix.Y())), aView);
  EXPECT_TRUE(aScene.Selector->Picked(1)->IsSameSelectable(aNear));

  // the view's clipping planes apply to its picks
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> aPlanes = new Graphic3d_SequenceOfHClipPlane();
  aPlanes->Append(new Graphic3d_ClipPlane(Graphic3d_Vec4d(0.0, 0.0, -1.0, 25.0)));
  aView->SetClipPlanes(aPlanes);
  aScene.Selector->Pick(int(std::lround(aPix.X())), int(std::lround(aPix.Y())), aView);
  ASSERT_EQ(aScene.Selector->NbPicked(), 1);
  EXPECT_TRUE(aScene.Selector->Picked(1)->IsSameSelectable(aFar));
}

TEST(SelectMgr_ViewerSelector, BackgroundBuildersPrepareTheTreesBeforeThePick)
{
  CameraPtr aCam = makeCamera(Graphic3d_Camera::Projection_Orthographic);
  Scene aScene;
  aScene.Selector->SetToPrebuildBVH(Standard_True, 2);
  EXPECT_TRUE(aScene.Selector->ToPrebuildBVH());
  std::vector<quorvane::handle<TestObject>> anObjects;
  for (int i = 0; i < 8; ++i)
  {
    anObjects.push_back(makeAreaObject(Area_Triangulation, -90.0 + 20.0 * i, -5.0, -75.0 + 20.0 * i, 5.0, 0.0));
    aScene.add(anObjects.back());
  }
  aScene.Selector->WaitForBVHBuild();
  for (const quorvane::handle<TestObject>& anObj : anObjects)
  {
    quorvane::handle<Select3D_SensitiveSet> aSet =
      quorvane::handle<Select3D_SensitiveSet>::DownCast(anObj->Selection(0)->Entities().First()->BaseSensitive());
    ASSERT_FALSE(aSet.IsNull());
    EXPECT_FALSE(aSet->IsDirty());
    EXPECT_FALSE(aSet->GetBVHTree().IsNull());
  }
  aScene.pickAt(aCam, gp_Pnt(-80.0 + 20.0 * 3, 0.0, 0.0));
  ASSERT_EQ(aScene.Selector->NbPicked(), 1);
  EXPECT_TRUE(aScene.Selector->Picked(1)->IsSameSelectable(anObjects[3]));

  // switched off, loading builds nothing ahead: the pick builds what it needs
  aScene.Selector->SetToPrebuildBVH(Standard_False);
  quorvane::handle<TestObject> aLate = makeAreaObject(Area_Triangulation, -5.0, 20.0, 5.0, 30.0, 0.0);
  aScene.add(aLate);
  quorvane::handle<Select3D_SensitiveSet> aLateSet =
    quorvane::handle<Select3D_SensitiveSet>::DownCast(aLate->Selection(0)->Entities().First()->BaseSensitive());
  EXPECT_TRUE(aLateSet->GetBVHTree().IsNull());
  aScene.pickAt(aCam, gp_Pnt(0.0, 25.0, 0.0));
  EXPECT_EQ(aScene.Selector->NbPicked(), 1);
  EXPECT_FALSE(aLateSet->GetBVHTree().IsNull());
}
