#include <ClippingPrs.h>

#include "../ImportExport/ImportExportTestTools.h"
#include "SanitizerTestTools.h"

#include <VelkContext.h>
#include <ZelDocument.h>

#include <AIS_ViewController.hxx>
#include <Aspect_NeutralWindow.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Image_PixMap.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Prs3d_Presentation.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <StdPrs_ShadedShape.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace
{
  //! Box, area and winding of a drawn face, read from its triangulation.
  struct FaceGeom
  {
    bool IsNull = true;
    Bnd_Box Box;
    double Area = 0.0;
    gp_XYZ AreaNormal; //!< twice the area, along the winding's normal
    bool HasBoundary = false;
  };

  FaceGeom faceGeom(const TopoDS_Shape& theShape)
  {
    FaceGeom aGeom;
    TopExp_Explorer aFaceIter(theShape, TopAbs_FACE);
    if (!aFaceIter.More())
      return aGeom;
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
    if (aTris.IsNull())
      return aGeom;
    aGeom.IsNull = false;
    for (int aNode = 1; aNode <= aTris->NbNodes(); ++aNode)
      aGeom.Box.Add(aTris->Node(aNode));
    for (int aTri = 1; aTri <= aTris->NbTriangles(); ++aTri)
    {
      int n1 = 0, n2 = 0, n3 = 0;
      aTris->Triangle(aTri).Get(n1, n2, n3);
      const gp_XYZ aCross = (aTris->Node(n2).XYZ() - aTris->Node(n1).XYZ()).Crossed(aTris->Node(n3).XYZ() - aTris->Node(n1).XYZ());
      aGeom.AreaNormal += aCross;
      aGeom.Area += 0.5 * aCross.Modulus();
    }
    aGeom.HasBoundary = !StdPrs_ShadedShape::FillFaceBoundaries(theShape).IsNull();
    return aGeom;
  }

  void expectPnt(const gp_Pnt& theActual, const gp_Pnt& theExpected, double theTol = 1e-9)
  {
    EXPECT_NEAR(theActual.X(), theExpected.X(), theTol);
    EXPECT_NEAR(theActual.Y(), theExpected.Y(), theTol);
    EXPECT_NEAR(theActual.Z(), theExpected.Z(), theTol);
  }

  //! Signed distance of thePnt from the plane along its normal.
  double distance(const quorvane::handle<Graphic3d_ClipPlane>& thePlane, const gp_Pnt& thePnt)
  {
    const gp_Pln& aPln = thePlane->ToPlane();
    return gp_Vec(aPln.Location(), thePnt).Dot(gp_Vec(aPln.Axis().Direction()));
  }

  Bnd_Box makeBox(const gp_Pnt& theMin, const gp_Pnt& theMax)
  {
    Bnd_Box aBox;
    aBox.Add(theMin);
    aBox.Add(theMax);
    return aBox;
  }

  class OtherObject : public AIS_InteractiveObject
  {
  protected:
    void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
                 const Standard_Integer) override {}
    void ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer) override {}
  };

  //! A scene box of -5..5 seen in a 400 x 400 orthographic view from (0, -20, 20)
  //! with Z up: the plane z = 0 is seen obliquely, and a pointer move of 10
  //! pixels up is a move of 1 along Z.
  struct ClipScene
  {
    quorvane::handle<V3d_Viewer> Viewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<VelkContext> Ctx = new VelkContext(Viewer);
    quorvane::handle<V3d_View> View = Viewer->CreateView();
    quorvane::handle<ClippingConfig> Config = new ClippingConfig();
    quorvane::handle<ClippingPrs> Prs = new ClippingPrs(Config);

    ClipScene()
    {
      View->SetWindow(new Aspect_NeutralWindow(400, 400));
      const quorvane::handle<Graphic3d_Camera>& aCam = View->Camera();
      aCam->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
      aCam->SetEye(gp_Pnt(0.0, -20.0, 20.0));
      aCam->SetCenter(gp_Pnt(0.0, 0.0, 0.0));
      aCam->SetUp(gp_Dir(0.0, 1.0, 1.0));
      aCam->SetScale(40.0 * std::sqrt(2.0));
      aCam->SetZRange(1.0, 100.0);
      Config->SetSceneBndBox(makeBox(gp_Pnt(-5, -5, -5), gp_Pnt(5, 5, 5)));
    }

    void Show(bool theToSelect = true) { Prs->Display(Ctx, View, theToSelect); }

    FaceGeom Face(int theIndex) const { return faceGeom(Prs->PlanesData().Value(theIndex).Shape); }

    //! Detects what lies under the pixel, then drags from it to theTo through DragObject.
    void DragTo(const NCollection_Vec2<int>& theFrom, const NCollection_Vec2<int>& theTo, bool theToStop = true)
    {
      Ctx->MoveTo(theFrom.x(), theFrom.y(), View, false);
      Prs->DragObject(quorvane::handle<ZelDocument>(), Ctx, View, Prs, theFrom, theFrom, AIS_DragAction_Start);
      Prs->DragObject(quorvane::handle<ZelDocument>(), Ctx, View, Prs, theFrom, theTo, AIS_DragAction_Update);
      if (theToStop)
      {
        Prs->DragObject(quorvane::handle<ZelDocument>(), Ctx, View, Prs, theFrom, theTo, AIS_DragAction_Stop);
        Show();
      }
    }

    double PlaneCoord(int thePlane, int theComp) const { return Config->Plane(thePlane)->ToPlane().Location().Coord(theComp); }
  };

  //! Hands drags of draggable objects to them, as the application item does.
  class DragController : public AIS_ViewController
  {
  public:
    void OnObjectDragged(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView,
                         AIS_DragAction theAction) override
    {
      const quorvane::handle<VelkContext> aCtx = quorvane::handle<VelkContext>::DownCast(theCtx);
      if (theAction == AIS_DragAction_Start)
      {
        myDragObject.Nullify();
        if (theCtx->HasDetected() && dynamic_cast<VelkDraggablePresentation*>(theCtx->DetectedInteractive().get()) != nullptr)
          myDragObject = theCtx->DetectedInteractive();
      }
      VelkDraggablePresentation* aDraggable = dynamic_cast<VelkDraggablePresentation*>(myDragObject.get());
      if (aDraggable == nullptr)
        return;
      const NCollection_Vec2<int> aFrom(myGL.Dragging.PointStart.x(), myGL.Dragging.PointStart.y());
      const NCollection_Vec2<int> aTo(myGL.Dragging.PointTo.x(), myGL.Dragging.PointTo.y());
      aDraggable->DragObject(quorvane::handle<ZelDocument>(), aCtx, theView, myDragObject, aFrom,
                             theAction == AIS_DragAction_Start ? aFrom : aTo, theAction);
      if (theAction == AIS_DragAction_Stop || theAction == AIS_DragAction_Abort)
        myDragObject.Nullify();
    }

    void Frame(const ClipScene& theScene)
    {
      FlushViewEvents(theScene.Ctx, theScene.View, true);
      ChangeInputBuffer(AIS_ViewInputBufferType_GL).Reset();
      theScene.Prs->Display(theScene.Ctx, theScene.View, ToSelect);
    }

    bool ToSelect = true;
  };
} // namespace

TEST(ClippingPrs, FacesOfThePlanes)
{
  struct Expected
  {
    gp_Pnt Min, Max;
    double Area; // 0: no face
  };
  struct Case
  {
    const char* Name;
    std::function<void(ClippingConfig&)> Setup;
    std::vector<Expected> Faces;
  };
  const double aDiag = 14.0 * std::sqrt(2.0);
  const Case THE_CASES[] = {
    {"one plane: the display box's square",
     [](ClippingConfig& theConfig) { theConfig.SetDirection(gp_Dir(0, 0, 1)); },
     {{gp_Pnt(-7, -7, 0), gp_Pnt(7, 7, 0), 196.0}}},
    {"two independent planes keep what the other keeps",
     [](ClippingConfig& theConfig) { theConfig.SetDirections(false, gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)); },
     {{gp_Pnt(0, 0, -7), gp_Pnt(0, 7, 7), 98.0}, {gp_Pnt(0, 0, -7), gp_Pnt(7, 0, 7), 98.0}}},
    {"two chained planes keep what the other clips",
     [](ClippingConfig& theConfig) { theConfig.SetDirections(true, gp_Dir(-1, 0, 0), gp_Dir(0, 1, 0)); },
     {{gp_Pnt(0, -7, -7), gp_Pnt(0, 0, 7), 98.0}, {gp_Pnt(0, 0, -7), gp_Pnt(7, 0, 7), 98.0}}},
    {"three chained planes bound the removed corner",
     [](ClippingConfig& theConfig) { theConfig.SetDirections(true, gp_Dir(1, 0, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1)); },
     {{gp_Pnt(0, -7, -7), gp_Pnt(0, 0, 0), 49.0},
      {gp_Pnt(-7, 0, -7), gp_Pnt(0, 0, 0), 49.0},
      {gp_Pnt(-7, -7, 0), gp_Pnt(0, 0, 0), 49.0}}},
    {"an oblique plane",
     [](ClippingConfig& theConfig) { theConfig.SetDirection(gp_Dir(1, 1, 0)); },
     {{gp_Pnt(-7, -7, -7), gp_Pnt(7, 7, 7), aDiag * 14.0}}},
    {"a plane outside the display box",
     [](ClippingConfig& theConfig)
     {
       theConfig.SetDirection(gp_Dir(0, 0, 1));
       theConfig.Plane(0)->SetEquation(gp_Pln(gp_Pnt(0, 0, 8), gp_Dir(0, 0, 1)));
     },
     {{gp_Pnt(), gp_Pnt(), 0.0}}},
    {"two planes at one place, turned against each other",
     [](ClippingConfig& theConfig) { theConfig.SetDirections(false, gp_Dir(1, 1, 0), gp_Dir(-1, -1, 0)); },
     {{gp_Pnt(-7, -7, -7), gp_Pnt(7, 7, 7), aDiag * 14.0}, {gp_Pnt(-7, -7, -7), gp_Pnt(7, 7, 7), aDiag * 14.0}}},
    {"box clipping: the clip box's rectangles",
     [](ClippingConfig& theConfig) { theConfig.SetBoxClipping(false, gp_Pnt(-2, -1, -3), gp_Pnt(2, 1, 3)); },
     {{gp_Pnt(2, -1, -3), gp_Pnt(2, 1, 3), 12.0},
      {gp_Pnt(-2, -1, -3), gp_Pnt(-2, 1, 3), 12.0},
      {gp_Pnt(-2, 1, -3), gp_Pnt(2, 1, 3), 24.0},
      {gp_Pnt(-2, -1, -3), gp_Pnt(2, -1, 3), 24.0},
      {gp_Pnt(-2, -1, 3), gp_Pnt(2, 1, 3), 8.0},
      {gp_Pnt(-2, -1, -3), gp_Pnt(2, 1, -3), 8.0}}},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ClipScene aScene;
    aCase.Setup(*aScene.Config);
    aScene.Show();
    ASSERT_EQ(aScene.Prs->PlanesData().Size(), int(aCase.Faces.size()));
    EXPECT_FALSE(aScene.Prs->ToRecompute());
    EXPECT_EQ(aScene.Ctx->DisplayStatus(aScene.Prs), AIS_DS_Displayed);
    for (int aFace = 0; aFace < int(aCase.Faces.size()); ++aFace)
    {
      SCOPED_TRACE(aFace);
      const Expected& anExpected = aCase.Faces[aFace];
      const FaceGeom aGeom = aScene.Face(aFace);
      if (anExpected.Area == 0.0)
      {
        EXPECT_TRUE(aGeom.IsNull);
        continue;
      }
      ASSERT_FALSE(aGeom.IsNull);
      expectPnt(aGeom.Box.CornerMin(), anExpected.Min);
      expectPnt(aGeom.Box.CornerMax(), anExpected.Max);
      EXPECT_NEAR(aGeom.Area, anExpected.Area, 1e-9);
      EXPECT_TRUE(aGeom.HasBoundary);
      // wound around the plane's normal
      const gp_Dir aNormal = aScene.Prs->PlanesData().Value(aFace).Plane->Pln().Axis().Direction();
      EXPECT_GT(aGeom.AreaNormal.Dot(aNormal.XYZ()), 0.0);
    }
  }
}

TEST(ClippingPrs, FacesOfRandomPlanesLieWhereTheyShow)
{
  // every corner of a face lies on its plane, inside the display box, kept by the independent
  // planes and clipped by the other planes of its chain; a face is convex and wound around its normal
  std::mt19937 aRandom(25);
  std::uniform_real_distribution<double> aUnit(-1.0, 1.0);
  auto randomDir = [&]()
  {
    gp_XYZ aDir(aUnit(aRandom), aUnit(aRandom), aUnit(aRandom));
    return aDir.Modulus() < 0.1 ? gp_Dir(0, 0, 1) : gp_Dir(aDir);
  };
  int aNbFaces = 0;
  // each of the six kinds (one to three planes, chained or not) as often
  // as the build's speed allows
  const int aNbTrials = SanitizerTestTools::THE_ADDRESS_SANITIZER ? 60 : 200;
  for (int aTrial = 0; aTrial < aNbTrials; ++aTrial)
  {
    SCOPED_TRACE(aTrial);
    ClipScene aScene;
    const int aNbPlanes = 1 + aTrial % 3;
    const bool toChain = (aTrial / 3) % 2 == 1;
    const gp_Dir aDirs[3] = {randomDir(), randomDir(), randomDir()};
    if (aNbPlanes == 1)
      aScene.Config->SetDirection(aDirs[0]);
    else if (aNbPlanes == 2)
      aScene.Config->SetDirections(toChain, aDirs[0], aDirs[1]);
    else
      aScene.Config->SetDirections(toChain, aDirs[0], aDirs[1], aDirs[2]);
    for (int aPlane = 0; aPlane < aNbPlanes; ++aPlane)
      aScene.Config->Plane(aPlane)->SetEquation(
        gp_Pln(gp_Pnt(3.0 * aUnit(aRandom), 3.0 * aUnit(aRandom), 3.0 * aUnit(aRandom)), aDirs[aPlane]));
    aScene.Show();
    ASSERT_EQ(aScene.Prs->PlanesData().Size(), aNbPlanes);

    const Bnd_Box& aDisplay = aScene.Config->DisplayBox();
    for (int aFace = 0; aFace < aNbPlanes; ++aFace)
    {
      const ClippingPrs::PlaneData& anEntry = aScene.Prs->PlanesData().Value(aFace);
      if (anEntry.Shape.IsNull())
        continue;
      ++aNbFaces;
      const gp_Pln aPln = aScene.Config->Plane(aFace)->ToPlane();
      const NCollection_Sequence<gp_Pnt>& aPolygon = anEntry.Polygon;
      ASSERT_GE(aPolygon.Length(), 3);
      for (int aCorner = 1; aCorner <= aPolygon.Length(); ++aCorner)
      {
        const gp_Pnt& aPnt = aPolygon.Value(aCorner);
        EXPECT_LT(aPln.Distance(aPnt), 1e-9);
        for (int aDim = 1; aDim <= 3; ++aDim)
        {
          EXPECT_GE(aPnt.Coord(aDim), aDisplay.CornerMin().Coord(aDim) - 1e-9);
          EXPECT_LE(aPnt.Coord(aDim), aDisplay.CornerMax().Coord(aDim) + 1e-9);
        }
        for (int anOther = 0; anOther < aNbPlanes; ++anOther)
        {
          if (anOther == aFace)
            continue;
          // kept by an independent plane; inside what a plane of the same chain clips
          const double aSide = distance(aScene.Config->Plane(anOther), aPnt);
          if (toChain)
            EXPECT_LE(aSide, 1e-9);
          else
            EXPECT_GE(aSide, -1e-9);
        }
        // convex, turning left around the normal at every corner
        const gp_Pnt& aNext = aPolygon.Value(aCorner % aPolygon.Length() + 1);
        const gp_Pnt& aNextNext = aPolygon.Value((aCorner + 1) % aPolygon.Length() + 1);
        EXPECT_GE(gp_Vec(aPnt, aNext).Crossed(gp_Vec(aNext, aNextNext)).Dot(gp_Vec(aPln.Axis().Direction())), -1e-9);
      }
      // the drawn triangles cover the polygon exactly once
      const FaceGeom aGeom = aScene.Face(aFace);
      EXPECT_NEAR(aGeom.AreaNormal.Modulus() * 0.5, aGeom.Area, 1e-9 * (1.0 + aGeom.Area));
    }
  }
  EXPECT_GT(aNbFaces, aNbTrials);
}

TEST(ClippingPrs, InTheContextOnlyWithPlanesSceneAndNotHidden)
{
  struct Case
  {
    const char* Name;
    std::function<void(ClipScene&)> Break;
    std::function<void(ClipScene&)> Mend;
  };
  const Case THE_CASES[] = {
    {"no active plane", [](ClipScene& theScene) { theScene.Config->SetNbPlanes(0, true); },
     [](ClipScene& theScene) { theScene.Config->SetDirection(gp_Dir(0, 0, 1)); }},
    {"void scene box", [](ClipScene& theScene) { theScene.Config->SetSceneBndBox(Bnd_Box()); },
     [](ClipScene& theScene) { theScene.Config->SetSceneBndBox(makeBox(gp_Pnt(-5, -5, -5), gp_Pnt(5, 5, 5))); }},
    {"hidden", [](ClipScene& theScene) { theScene.Prs->myToHide = true; },
     [](ClipScene& theScene) { theScene.Prs->myToHide = false; }},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ClipScene aScene;
    aScene.Config->SetDirection(gp_Dir(0, 0, 1));
    aScene.Show();
    ASSERT_EQ(aScene.Ctx->DisplayStatus(aScene.Prs), AIS_DS_Displayed);

    aCase.Break(aScene);
    aScene.Show();
    EXPECT_EQ(aScene.Ctx->DisplayStatus(aScene.Prs), AIS_DS_None);
    EXPECT_TRUE(aScene.Prs->ToRecompute());

    aCase.Mend(aScene);
    aScene.Show();
    EXPECT_EQ(aScene.Ctx->DisplayStatus(aScene.Prs), AIS_DS_Displayed);
    EXPECT_FALSE(aScene.Prs->ToRecompute());
    EXPECT_FALSE(aScene.Face(0).IsNull);
  }

  // the object is infinite and in the top layer, and keeps the view's planes off itself
  ClipScene aScene;
  EXPECT_TRUE(aScene.Prs->IsInfinite());
  EXPECT_EQ(aScene.Prs->ZLayer(), Graphic3d_ZLayerId_Top);
  ASSERT_FALSE(aScene.Prs->ClipPlanes().IsNull());
  EXPECT_TRUE(aScene.Prs->ClipPlanes()->IsEmpty());
  EXPECT_TRUE(aScene.Prs->ClipPlanes()->ToOverrideGlobal());
  EXPECT_FALSE(aScene.Prs->AcceptDisplayMode(1));
}

TEST(ClippingPrs, OneEntryPerPlaneOfAGrowingUserSequence)
{
  ClipScene aScene;
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> aStored = new Graphic3d_SequenceOfHClipPlane();
  aScene.Config->SetUserDefined(aStored);
  aScene.Show();
  EXPECT_EQ(aScene.Ctx->DisplayStatus(aScene.Prs), AIS_DS_None);

  aStored->Append(new Graphic3d_ClipPlane(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))));
  aStored->Append(new Graphic3d_ClipPlane(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0))));
  aScene.Show();
  ASSERT_EQ(aScene.Prs->PlanesData().Size(), 2);
  EXPECT_NEAR(aScene.Face(0).Area, 14.0 * 7.0, 1e-9);
  EXPECT_NEAR(aScene.Face(1).Area, 14.0 * 7.0, 1e-9);

  // a chain behind the second element and a switched-off element count too
  aStored->Value(2)->SetChainNextPlane(new Graphic3d_ClipPlane(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0))));
  quorvane::handle<Graphic3d_ClipPlane> anOff = new Graphic3d_ClipPlane(gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(0, 0, -1)));
  anOff->SetOn(false);
  aStored->Append(anOff);
  aScene.Show();
  ASSERT_EQ(aScene.Prs->PlanesData().Size(), 4);
  EXPECT_FALSE(aScene.Face(2).IsNull);
  EXPECT_TRUE(aScene.Face(3).IsNull);

  // planes taken away shrink the table
  aStored->Remove(anOff);
  aStored->Remove(aStored->Value(2));
  aScene.Show();
  ASSERT_EQ(aScene.Prs->PlanesData().Size(), 1);
  EXPECT_NEAR(aScene.Face(0).Area, 196.0, 1e-9);
}

TEST(ClippingPrs, RebuildsOnlyWhatChanged)
{
  ClipScene aScene;
  aScene.Config->SetDirection(gp_Dir(0, 0, 1));
  aScene.Show();
  const TopoDS_Shape aFirst = aScene.Prs->PlanesData().Value(0).Shape;
  const quorvane::handle<ClippingPrs::ClippingPlnOwner> anOwner = aScene.Prs->PlanesData().Value(0).Owner;
  aScene.Show();
  EXPECT_TRUE(aScene.Prs->PlanesData().Value(0).Shape.IsSame(aFirst));

  aScene.Config->SetClipPlanePosition(0.5);
  aScene.Show();
  EXPECT_FALSE(aScene.Prs->PlanesData().Value(0).Shape.IsSame(aFirst));
  EXPECT_NEAR(aScene.Face(0).Box.CornerMin().Z(), 2.5, 1e-9);
  // the owner outlives rebuilds of the same number of planes
  EXPECT_EQ(aScene.Prs->PlanesData().Value(0).Owner, anOwner);

  // a new document takes every object out of the context: the unchanged faces come back
  aScene.Ctx->ClearDocument();
  ASSERT_EQ(aScene.Ctx->DisplayStatus(aScene.Prs), AIS_DS_None);
  aScene.Show();
  EXPECT_EQ(aScene.Ctx->DisplayStatus(aScene.Prs), AIS_DS_Displayed);
  EXPECT_TRUE(aScene.Ctx->MainPrsMgr()->HasPresentation(aScene.Prs, 0));
}

TEST(ClippingPrs, PickedOnlyWhenDraggable)
{
  for (const bool toSelect : {false, true})
  {
    SCOPED_TRACE(toSelect);
    ClipScene aScene;
    aScene.Config->SetDirection(gp_Dir(0, 0, 1));
    aScene.Show(toSelect);
    TColStd_ListOfInteger aModes;
    aScene.Ctx->ActivatedModes(aScene.Prs, aModes);
    EXPECT_EQ(aModes.Extent(), toSelect ? 1 : 0);
    aScene.Ctx->MoveTo(200, 200, aScene.View, false);
    if (!toSelect)
    {
      EXPECT_FALSE(aScene.Ctx->HasDetected());
      continue;
    }
    ASSERT_TRUE(aScene.Ctx->HasDetected());
    EXPECT_EQ(aScene.Ctx->DetectedOwner(), aScene.Prs->PlanesData().Value(0).Owner);
    // beyond the face's corners nothing is there
    aScene.Ctx->MoveTo(5, 5, aScene.View, false);
    EXPECT_FALSE(aScene.Ctx->HasDetected());

    // switching dragging off and on again follows without a rebuild
    aScene.Show(false);
    aModes.Clear();
    aScene.Ctx->ActivatedModes(aScene.Prs, aModes);
    EXPECT_EQ(aModes.Extent(), 0);
  }
}

TEST(ClippingPrs, DrawnFacesAndHighlights)
{
  ClipScene aScene;
  aScene.Config->SetDirections(false, gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  aScene.Show();
  const quorvane::handle<Prs3d_Presentation> aStruct = aScene.Ctx->MainPrsMgr()->Presentation(aScene.Prs, 0);
  ASSERT_FALSE(aStruct.IsNull());
  ASSERT_FALSE(aStruct->Groups().IsEmpty());
  EXPECT_TRUE(aStruct->IsInfinite());
  double aBox[6] = {};
  aStruct->Groups().First()->MinMaxValues(aBox[0], aBox[1], aBox[2], aBox[3], aBox[4], aBox[5]);
  EXPECT_NEAR(aBox[0], -7.0, 1e-9);
  EXPECT_NEAR(aBox[5], 7.0, 1e-9);

  auto interiorColors = [&]()
  {
    std::vector<Quantity_NameOfColor> aColors;
    const quorvane::handle<Prs3d_Presentation> aCurrent = aScene.Ctx->MainPrsMgr()->Presentation(aScene.Prs, 0);
    for (Graphic3d_SequenceOfGroup::Iterator anIter(aCurrent->Groups()); anIter.More(); anIter.Next())
    {
      const quorvane::handle<Graphic3d_Aspects>& anAspects = anIter.Value()->Aspects();
      if (!anAspects.IsNull() && anAspects->InteriorStyle() == Aspect_IS_SOLID)
        aColors.push_back(anAspects->InteriorColor().Name());
    }
    return aColors;
  };
  std::vector<Quantity_NameOfColor> aColors = interiorColors();
  ASSERT_EQ(aColors.size(), 2u);
  EXPECT_NE(aColors[0], Quantity_NOC_ORANGE);

  // hovering draws the face in the topmost layer, highlighted with the dynamic style
  aScene.Ctx->MoveTo(230, 200, aScene.View, false);
  ASSERT_TRUE(aScene.Ctx->HasDetected());
  const quorvane::handle<Prs3d_Presentation>& aHover = aScene.Prs->GetHilightPresentation(aScene.Ctx->MainPrsMgr());
  EXPECT_EQ(aHover->GetZLayer(), Graphic3d_ZLayerId_Topmost);
  EXPECT_FALSE(aHover->Groups().IsEmpty());
  EXPECT_TRUE(aHover->IsHighlighted());

  // while dragged, the plane is drawn orange
  aScene.DragTo(NCollection_Vec2<int>(230, 200), NCollection_Vec2<int>(230, 190), false);
  ASSERT_EQ(aScene.Prs->DraggedPlane(), aScene.Config->Plane(0));
  aColors = interiorColors();
  EXPECT_EQ(std::count(aColors.begin(), aColors.end(), Quantity_NOC_ORANGE), 1);

  // an owner whose selectable is no clipping presentation draws nothing and says so
  IETest::MessageRecorder aMessages;
  quorvane::handle<ClippingPrs::ClippingPlnOwner> aStray = new ClippingPrs::ClippingPlnOwner(aScene.Prs, 5);
  const quorvane::handle<OtherObject> anOther = new OtherObject();
  aStray->SetSelectable(anOther);
  aScene.Ctx->MainPrsMgr()->BeginImmediateDraw();
  aStray->HilightWithColor(aScene.Ctx->MainPrsMgr(), aScene.Prs->DynamicHilightAttributes());
  ASSERT_EQ(aMessages.Texts().size(), 1u);
  EXPECT_EQ(aMessages.Count("Internal Error within ClippingPrs::ClippingPlnOwner::HilightWithColor()!", Message_Fail), 1);
}

TEST(ClippingPrs, DraggingMovesThePlaneAlongItsNormal)
{
  struct Case
  {
    const char* Name;
    std::function<void(ClippingConfig&)> Setup;
    NCollection_Vec2<int> From, To;
    int Plane, Comp;    // the coordinate of the plane's point that is checked
    double Expected;
  };
  const Case THE_CASES[] = {
    {"up by 30 pixels", [](ClippingConfig& theConfig) { theConfig.SetDirection(gp_Dir(0, 0, 1)); },
     {200, 200}, {200, 170}, 0, 3, 3.0},
    {"2 pixels are no drag", [](ClippingConfig& theConfig) { theConfig.SetDirection(gp_Dir(0, 0, 1)); },
     {200, 200}, {201, 198}, 0, 3, 0.0},
    {"stopped at the plane box", [](ClippingConfig& theConfig) { theConfig.SetDirection(gp_Dir(0, 0, 1)); },
     {200, 200}, {200, 20}, 0, 3, 5.1},
    {"sideways moves nothing", [](ClippingConfig& theConfig) { theConfig.SetDirection(gp_Dir(0, 0, 1)); },
     {200, 200}, {260, 200}, 0, 3, 0.0},
    {"a box face dragged past its opposite swaps with it",
     [](ClippingConfig& theConfig) { theConfig.SetBoxClipping(false, gp_Pnt(-4, -4, 0), gp_Pnt(4, 4, 2)); },
     {200, 180}, {200, 220}, 4, 3, 0.0},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ClipScene aScene;
    aCase.Setup(*aScene.Config);
    aScene.Show();
    aScene.DragTo(aCase.From, aCase.To);
    EXPECT_NEAR(aScene.PlaneCoord(aCase.Plane, aCase.Comp), aCase.Expected, 1e-6);
    EXPECT_TRUE(aScene.Prs->DraggedPlane().IsNull());
    EXPECT_FALSE(aScene.Prs->ToRecompute());
  }

  // the box case in full: the top face at z = 2 dragged down to z = -2 lies below the bottom at 0
  ClipScene aScene;
  aScene.Config->SetBoxClipping(false, gp_Pnt(-4, -4, 0), gp_Pnt(4, 4, 2));
  aScene.Show();
  aScene.DragTo(NCollection_Vec2<int>(200, 180), NCollection_Vec2<int>(200, 220));
  expectPnt(aScene.Config->ClipBox().CornerMin(), gp_Pnt(-4, -4, -2), 1e-6);
  expectPnt(aScene.Config->ClipBox().CornerMax(), gp_Pnt(4, 4, 0), 1e-6);
  EXPECT_NEAR(aScene.Face(4).Box.CornerMin().Z(), 0.0, 1e-6);
  EXPECT_NEAR(aScene.Face(5).Box.CornerMin().Z(), -2.0, 1e-6);
}

TEST(ClippingPrs, DragStepsAndTheirGuards)
{
  ClipScene aScene;
  aScene.Config->SetDirection(gp_Dir(0, 0, 1));
  const NCollection_Vec2<int> aStart(200, 200), anEnd(200, 170);

  // nothing is dragged before the faces were built
  aScene.Ctx->MoveTo(200, 200, aScene.View, false);
  aScene.Prs->DragObject(quorvane::handle<ZelDocument>(), aScene.Ctx, aScene.View, aScene.Prs, aStart, anEnd, AIS_DragAction_Start);
  EXPECT_TRUE(aScene.Prs->DraggedPlane().IsNull());

  // a start away from every face drags nothing
  aScene.Show();
  aScene.Ctx->MoveTo(5, 5, aScene.View, false);
  aScene.Prs->DragObject(quorvane::handle<ZelDocument>(), aScene.Ctx, aScene.View, aScene.Prs, aStart, aStart, AIS_DragAction_Start);
  aScene.Prs->DragObject(quorvane::handle<ZelDocument>(), aScene.Ctx, aScene.View, aScene.Prs, aStart, anEnd, AIS_DragAction_Update);
  EXPECT_TRUE(aScene.Prs->DraggedPlane().IsNull());
  EXPECT_NEAR(aScene.PlaneCoord(0, 3), 0.0, 1e-12);

  // another object's drag is not ours
  aScene.Ctx->MoveTo(200, 200, aScene.View, false);
  aScene.Prs->DragObject(quorvane::handle<ZelDocument>(), aScene.Ctx, aScene.View, new ClippingPrs(aScene.Config), aStart,
                         aStart, AIS_DragAction_Start);
  EXPECT_TRUE(aScene.Prs->DraggedPlane().IsNull());

  // updates follow the pointer from the drag start; an abort keeps the last update
  aScene.DragTo(aStart, anEnd, false);
  EXPECT_EQ(aScene.Prs->DraggedPlane(), aScene.Config->Plane(0));
  EXPECT_FALSE(aScene.Ctx->HasDetected());
  aScene.Prs->DragObject(quorvane::handle<ZelDocument>(), aScene.Ctx, aScene.View, aScene.Prs, aStart,
                         NCollection_Vec2<int>(200, 180), AIS_DragAction_Update);
  EXPECT_NEAR(aScene.PlaneCoord(0, 3), 2.0, 1e-6);
  aScene.Prs->DragObject(quorvane::handle<ZelDocument>(), aScene.Ctx, aScene.View, aScene.Prs, aStart, anEnd,
                         AIS_DragAction_Abort);
  EXPECT_TRUE(aScene.Prs->DraggedPlane().IsNull());
  EXPECT_TRUE(aScene.Prs->ToRecompute());
  EXPECT_NEAR(aScene.PlaneCoord(0, 3), 2.0, 1e-6);
  aScene.Show();
  EXPECT_FALSE(aScene.Prs->ToRecompute());
  EXPECT_NEAR(aScene.Face(0).Box.CornerMin().Z(), 2.0, 1e-6);
}

TEST(ClippingPrs, PlanesMovingTogether)
{
  // the slab between z = 0 (normal +Z) and z = 4 (normal -Z); the upper face is nearer the eye
  ClipScene aScene;
  aScene.Config->SetDirections(false, gp_Dir(0, 0, 1), gp_Dir(0, 0, -1));
  aScene.Config->Plane(1)->SetEquation(gp_Pln(gp_Pnt(0, 0, 4), gp_Dir(0, 0, -1)));
  aScene.Config->myToMoveTogether = true;
  aScene.Show();
  aScene.DragTo(NCollection_Vec2<int>(200, 200), NCollection_Vec2<int>(200, 230));
  EXPECT_NEAR(aScene.PlaneCoord(1, 3), 1.0, 1e-6);
  EXPECT_NEAR(aScene.PlaneCoord(0, 3), -3.0, 1e-6);

  // without the flag the other plane stays
  aScene.Config->myToMoveTogether = false;
  aScene.DragTo(NCollection_Vec2<int>(200, 200), NCollection_Vec2<int>(200, 190));
  EXPECT_NEAR(aScene.PlaneCoord(1, 3), 2.0, 1e-6);
  EXPECT_NEAR(aScene.PlaneCoord(0, 3), -3.0, 1e-6);
}

TEST(ClippingPrs, MouseDragThroughTheViewController)
{
  for (const bool toSelect : {true, false})
  {
    SCOPED_TRACE(toSelect);
    ClipScene aScene;
    aScene.Config->SetDirection(gp_Dir(0, 0, 1));
    DragController aController;
    aController.ToSelect = toSelect;
    aController.SetRotationMode(AIS_RotationMode_CameraAt);
    aScene.Show(toSelect);

    const Graphic3d_Vec2i aFrom(200, 200), aTo(200, 160);
    aController.UpdateMousePosition(aFrom, Aspect_VKeyMouse_NONE, Aspect_VKeyFlags_NONE, false);
    aController.Frame(aScene);
    aController.PressMouseButton(aFrom, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
    aController.Frame(aScene);
    for (int aStep = 1; aStep <= 4; ++aStep)
    {
      aController.UpdateMousePosition(aFrom + (aTo - aFrom) * aStep / 4, Aspect_VKeyMouse_LeftButton,
                                      Aspect_VKeyFlags_NONE, false);
      aController.Frame(aScene);
    }
    aController.ReleaseMouseButton(aTo, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
    aController.Frame(aScene);

    // draggable, the plane follows; not draggable, the drag orbits the camera instead
    EXPECT_NEAR(aScene.PlaneCoord(0, 3), toSelect ? 4.0 : 0.0, 1e-6);
    EXPECT_EQ(aScene.View->Camera()->Eye().IsEqual(gp_Pnt(0.0, -20.0, 20.0), 1e-9), toSelect);
    EXPECT_FALSE(aScene.Prs->ToRecompute());
    EXPECT_NEAR(aScene.Face(0).Box.CornerMin().Z(), toSelect ? 4.0 : 0.0, 1e-6);
  }
}

TEST(ClippingPrs, FaceDrawnByTheDriver)
{
  // the driver's own context on Mesa, the view clipped by the configuration as the render thread does:
  // the translucent face covers its square and nothing else
  quorvane::handle<OpenGl_GraphicDriver> aDriver = new OpenGl_GraphicDriver(quorvane::handle<Aspect_DisplayConnection>(), true);
  ASSERT_FALSE(aDriver->GetSharedContext().IsNull());
  quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(aDriver);
  aViewer->SetDefaultLights();
  quorvane::handle<V3d_View> aView = aViewer->CreateView();
  aView->SetWindow(new Aspect_NeutralWindow(320, 240));
  aView->SetBackgroundColor(Quantity_NOC_BLACK);
  const quorvane::handle<Graphic3d_Camera>& aCam = aView->Camera();
  aCam->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
  aCam->SetEyeAndCenter(gp_Pnt(0.0, 0.0, 50.0), gp_Pnt(0.0, 0.0, 0.0));
  aCam->SetUp(gp_Dir(0.0, 1.0, 0.0));
  aCam->SetScale(24.0); // 10 pixels a unit

  quorvane::handle<VelkContext> aCtx = new VelkContext(aViewer);
  quorvane::handle<ClippingConfig> aConfig = new ClippingConfig();
  quorvane::handle<ClippingPrs> aPrs = new ClippingPrs(aConfig);
  aConfig->SetSceneBndBox(makeBox(gp_Pnt(-5, -5, -5), gp_Pnt(5, 5, 5)));
  aConfig->SetDirection(gp_Dir(0, 0, 1));
  aPrs->Display(aCtx, aView, true);
  aView->SetClipPlanes(aConfig->ClipPlanes());

  Image_PixMap anImage;
  ASSERT_TRUE(aView->ToPixMap(anImage, 320, 240, Graphic3d_BT_RGB));
  int aNbInside = 0, aNbDrawnInside = 0, aNbDrawnOutside = 0;
  for (int aRow = 0; aRow < 240; ++aRow)
  {
    for (int aCol = 0; aCol < 320; ++aCol)
    {
      // the face covers -7..7 in x and y: pixels 90..230 and 50..190
      const double anX = (aCol + 0.5 - 160.0) / 10.0, anY = (120.0 - aRow - 0.5) / 10.0;
      const Quantity_ColorRGBA aPix = anImage.PixelColor(aCol, aRow);
      const bool isDrawn = aPix.GetRGB().Blue() > 0.02f;
      if (std::abs(anX) < 6.8 && std::abs(anY) < 6.8)
      {
        ++aNbInside;
        aNbDrawnInside += isDrawn && aPix.GetRGB().Blue() > aPix.GetRGB().Red() ? 1 : 0;
      }
      else if (std::abs(anX) > 7.2 || std::abs(anY) > 7.2)
      {
        aNbDrawnOutside += isDrawn ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(aNbDrawnInside, aNbInside);
  EXPECT_EQ(aNbDrawnOutside, 0);
  aView->Remove();
}
