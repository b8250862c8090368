// Mouse input through the view controller on a real model (2CylinderEngine.glb
// in an offscreen viewer): a click selects the part drawn under it, a
// rubber band the parts inside it, a drag orbits about the rotation centre
// of every rotation mode. What is expected comes from the parts' triangles,
// rasterised here with the view's camera, not from the picking under test.

#include "VelkViewer_TestTools.h"

#include <CafShapePrs.h>
#include <VelkViewCube.h>
#include <ZelDocument.h>

#include <AIS_RubberBand.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_CView.hxx>
#include <RWGltf_CafReader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <V3d_View.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace
{
  const int THE_WIDTH = 400;
  const int THE_HEIGHT = 300;

  //! A viewer whose frames are driven the way the render thread drives them.
  class InputViewer : public VelkViewer
  {
  public:
    //! The viewer's own lazy highlighting; the kernel's while navigation is not built yet.
    void contextLazyMoveTo(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                           const quorvane::handle<V3d_View>& theView, const Graphic3d_Vec2i& thePnt) override
    {
      try
      {
        VelkViewer::contextLazyMoveTo(theCtx, theView, thePnt);
      }
      catch (const Standard_NotImplemented&)
      {
        AIS_ViewController::contextLazyMoveTo(theCtx, theView, thePnt);
      }
    }

    //! The input buffer flushed and handled, then cleared for the next frame.
    void Frame()
    {
      FlushViewEvents(myContext, myView, true);
      ChangeInputBuffer(AIS_ViewInputBufferType_GL).Reset();
    }

    void Hover(const Graphic3d_Vec2i& thePnt)
    {
      UpdateMousePosition(thePnt, Aspect_VKeyMouse_NONE, Aspect_VKeyFlags_NONE, false);
      Frame();
    }

    void Click(const Graphic3d_Vec2i& thePnt)
    {
      Hover(thePnt);
      PressMouseButton(thePnt, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
      ReleaseMouseButton(thePnt, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
      Frame();
    }

    //! Press, move in steps (a frame after each), release.
    void Drag(Aspect_VKeyFlags theFlags, const Graphic3d_Vec2i& theFrom, const Graphic3d_Vec2i& theTo)
    {
      PressMouseButton(theFrom, Aspect_VKeyMouse_LeftButton, theFlags, false);
      Frame();
      const int aNbSteps = 5;
      for (int aStep = 1; aStep <= aNbSteps; ++aStep)
      {
        UpdateMousePosition(theFrom + (theTo - theFrom) * aStep / aNbSteps, Aspect_VKeyMouse_LeftButton, theFlags, false);
        Frame();
      }
      ReleaseMouseButton(theTo, Aspect_VKeyMouse_LeftButton, theFlags, false);
      Frame();
    }
  };

  //! The engine's parts as label owners, grouped into presentations as the viewer's limits
  //! allow, fitted in the view.
  struct EngineScene : public ::testing::Test
  {
    std::unique_ptr<InputViewer> myViewer;
    quorvane::handle<ZelDocument> myDoc;
    std::vector<quorvane::handle<CafShapeOwner>> myParts;

    void SetUp() override
    {
      VELK_VIEWER_OR_SKIP(myViewer.reset(new InputViewer());
                          ASSERT_TRUE(myViewer->initOffscreenViewer(Graphic3d_Vec2i(THE_WIDTH, THE_HEIGHT))));
      myViewer->setTrihedronVisible(VelkViewer::ViewCubeMode_None);
      myViewer->viewerUpdateTrihedron();

      myDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
      RWGltf_CafReader aReader;
      aReader.SetDocument(myDoc->Document());
      ASSERT_TRUE(aReader.Perform((std::string(ZELVORA_SAMPLES) + "/gltf/2CylinderEngine.glb").c_str()));

      const quorvane::handle<VelkContext>& aCtx = myViewer->Context();
      aCtx->SetDisplayMode(CafShapePrs::DisplayMode_SmoothShaded, Standard_False);
      TDF_LabelSequence aRoots;
      XCAFDoc_DocumentTool::ShapeTool(myDoc->Document()->Main())->GetFreeShapes(aRoots);
      for (ZelDocumentExplorer anExp(myDoc->Document(), aRoots, ZelDocumentExplorer::OnlyLeafNodes); anExp.More();
           anExp.Next())
      {
        const ZelDocumentNode& aNode = anExp.Current();
        const TopoDS_Shape aShape = myDoc->FindShapeFromPathId(aNode.Id);
        if (aShape.IsNull())
          continue;
        quorvane::handle<CafShapeOwner> anOwner = new CafShapeOwner(VelkViewer_TestTools::MakeNodeLabel(aNode), aShape, 5);
        if (anOwner->BndBox().IsVoid())
          continue; // an empty compound
        myParts.push_back(anOwner);
        aCtx->EntityDisplay(myParts.back());
      }
      ASSERT_GT(myParts.size(), 20u);
      aCtx->PendingUpdatePerform();
      AIS_ListOfInteractive aShown;
      aCtx->DisplayedObjects(aShown);
      ASSERT_LT(size_t(aShown.Extent()), myParts.size()) << "parts share presentations";
      myViewer->View()->SetProj(V3d_XposYnegZpos);
      myViewer->View()->FitAll(0.01, Standard_False);
      myViewer->View()->Redraw();
      ASSERT_NEAR(double(THE_WIDTH) / THE_HEIGHT, myViewer->View()->Camera()->Aspect(), 1.0e-9);
      rasterise();
    }

    //! The nearest part at a pixel (-1 for none) with its depth, and the
    //! nearest other part behind it.
    struct Fragment
    {
      int Part = -1;
      double Depth = 2.0;
      int NextPart = -1;
      double NextDepth = 2.0;
    };
    std::vector<Fragment> myCover;

    const Fragment& cover(const Graphic3d_Vec2i& thePix) const { return myCover[size_t(thePix.y() * THE_WIDTH + thePix.x())]; }

    //! Pixel (x to the right, y down, pixel centres at .5) and depth (0 near, 1 far) of a world point.
    Graphic3d_Vec3d project(const gp_Pnt& thePnt) const
    {
      const gp_Pnt aNdc = myViewer->View()->Camera()->Project(thePnt);
      return Graphic3d_Vec3d((aNdc.X() + 1.0) * 0.5 * THE_WIDTH, (1.0 - aNdc.Y()) * 0.5 * THE_HEIGHT, (aNdc.Z() + 1.0) * 0.5);
    }

    //! The world point of a pixel's centre at a depth.
    gp_Pnt unproject(const Graphic3d_Vec2i& thePix, double theDepth) const
    {
      const gp_Pnt aNdc((thePix.x() + 0.5) / THE_WIDTH * 2.0 - 1.0, 1.0 - (thePix.y() + 0.5) / THE_HEIGHT * 2.0,
                        theDepth * 2.0 - 1.0);
      return myViewer->View()->Camera()->UnProject(aNdc);
    }

    //! Every part's triangles into the cover, sampled at pixel centres.
    void rasterise()
    {
      myCover.assign(size_t(THE_WIDTH * THE_HEIGHT), Fragment());
      for (size_t aPart = 0; aPart < myParts.size(); ++aPart)
      {
        for (TopExp_Explorer aFaceIter(myParts[aPart]->Shape(), TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
        {
          TopLoc_Location aLoc;
          const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
          if (aTris.IsNull())
            continue;
          std::vector<Graphic3d_Vec3d> aNodes(size_t(aTris->NbNodes()) + 1);
          for (int aNode = 1; aNode <= aTris->NbNodes(); ++aNode)
            aNodes[size_t(aNode)] = project(aTris->Node(aNode).Transformed(aLoc.Transformation()));
          for (int aTri = 1; aTri <= aTris->NbTriangles(); ++aTri)
          {
            int aN[3] = {0, 0, 0};
            aTris->Triangle(aTri).Get(aN[0], aN[1], aN[2]);
            rasteriseTriangle(int(aPart), aNodes[size_t(aN[0])], aNodes[size_t(aN[1])], aNodes[size_t(aN[2])]);
          }
        }
      }
    }

    void rasteriseTriangle(int thePart, const Graphic3d_Vec3d& theA, const Graphic3d_Vec3d& theB, const Graphic3d_Vec3d& theC)
    {
      const Graphic3d_Vec3d anAb = theB - theA, anAc = theC - theA;
      const double aDet = anAb.x() * anAc.y() - anAb.y() * anAc.x();
      if (std::abs(aDet) < 1.0e-12)
        return;
      const int aMinX = std::max(0, int(std::floor(std::min({theA.x(), theB.x(), theC.x()}))));
      const int aMaxX = std::min(THE_WIDTH - 1, int(std::ceil(std::max({theA.x(), theB.x(), theC.x()}))));
      const int aMinY = std::max(0, int(std::floor(std::min({theA.y(), theB.y(), theC.y()}))));
      const int aMaxY = std::min(THE_HEIGHT - 1, int(std::ceil(std::max({theA.y(), theB.y(), theC.y()}))));
      for (int aY = aMinY; aY <= aMaxY; ++aY)
      {
        for (int aX = aMinX; aX <= aMaxX; ++aX)
        {
          const double aDx = aX + 0.5 - theA.x(), aDy = aY + 0.5 - theA.y();
          const double aU = (aDx * anAc.y() - aDy * anAc.x()) / aDet, aV = (anAb.x() * aDy - anAb.y() * aDx) / aDet;
          if (aU < 0.0 || aV < 0.0 || aU + aV > 1.0)
            continue;
          const double aDepth = theA.z() + aU * anAb.z() + aV * anAc.z();
          Fragment& aFrag = myCover[size_t(aY * THE_WIDTH + aX)];
          if (thePart == aFrag.Part)
            aFrag.Depth = std::min(aFrag.Depth, aDepth);
          else if (aDepth < aFrag.Depth)
          {
            if (aFrag.Part >= 0)
            {
              aFrag.NextPart = aFrag.Part;
              aFrag.NextDepth = aFrag.Depth;
            }
            aFrag.Part = thePart;
            aFrag.Depth = aDepth;
          }
          else if (aDepth < aFrag.NextDepth)
          {
            aFrag.NextPart = thePart;
            aFrag.NextDepth = aDepth;
          }
        }
      }
    }

    //! A pixel where thePart is in front and no other part lies within the picking tolerance
    //! around it nearer than thePart there; the one nearest the part's pixels' mean.
    bool pickablePixel(size_t thePart, Graphic3d_Vec2i& thePix) const
    {
      const int aRadius = myViewer->Context()->PixelTolerance() + 2;
      Graphic3d_Vec2d aMean(0.0, 0.0);
      std::vector<Graphic3d_Vec2i> aPixels;
      for (int aY = aRadius; aY < THE_HEIGHT - aRadius; ++aY)
      {
        for (int aX = aRadius; aX < THE_WIDTH - aRadius; ++aX)
        {
          const Fragment& aFrag = cover(Graphic3d_Vec2i(aX, aY));
          if (aFrag.Part != int(thePart))
            continue;
          bool isClear = true;
          for (int aDy = -aRadius; aDy <= aRadius && isClear; ++aDy)
          {
            for (int aDx = -aRadius; aDx <= aRadius && isClear; ++aDx)
            {
              const Fragment& aNear = cover(Graphic3d_Vec2i(aX + aDx, aY + aDy));
              const double anOther = aNear.Part == int(thePart) ? aNear.NextDepth : aNear.Depth;
              isClear = anOther > aFrag.Depth + 1.0e-4;
            }
          }
          if (!isClear)
            continue;
          aPixels.push_back(Graphic3d_Vec2i(aX, aY));
          aMean += Graphic3d_Vec2d(aX, aY);
        }
      }
      if (aPixels.empty())
        return false;
      aMean /= double(aPixels.size());
      thePix = *std::min_element(aPixels.begin(), aPixels.end(), [&](const Graphic3d_Vec2i& theP1, const Graphic3d_Vec2i& theP2) {
        return (Graphic3d_Vec2d(theP1.x(), theP1.y()) - aMean).SquareModulus()
             < (Graphic3d_Vec2d(theP2.x(), theP2.y()) - aMean).SquareModulus();
      });
      return true;
    }

    //! The pixel rectangle covering a part's box.
    void pixelBox(const quorvane::handle<CafShapeOwner>& thePart, Graphic3d_Vec2d& theMin, Graphic3d_Vec2d& theMax) const
    {
      const Bnd_Box& aBox = thePart->BndBox();
      theMin = Graphic3d_Vec2d(1e9, 1e9);
      theMax = Graphic3d_Vec2d(-1e9, -1e9);
      for (int aCorner = 0; aCorner < 8; ++aCorner)
      {
        const gp_Pnt aPnt((aCorner & 1) != 0 ? aBox.CornerMax().X() : aBox.CornerMin().X(),
                          (aCorner & 2) != 0 ? aBox.CornerMax().Y() : aBox.CornerMin().Y(),
                          (aCorner & 4) != 0 ? aBox.CornerMax().Z() : aBox.CornerMin().Z());
        const Graphic3d_Vec3d aPix = project(aPnt);
        theMin = Graphic3d_Vec2d(std::min(theMin.x(), aPix.x()), std::min(theMin.y(), aPix.y()));
        theMax = Graphic3d_Vec2d(std::max(theMax.x(), aPix.x()), std::max(theMax.y(), aPix.y()));
      }
    }

    std::set<const SelectMgr_EntityOwner*> selected() const
    {
      std::set<const SelectMgr_EntityOwner*> aSet;
      for (AIS_NListOfEntityOwner::Iterator anIter(myViewer->Context()->Selection()->Objects()); anIter.More(); anIter.Next())
        aSet.insert(anIter.Value().get());
      return aSet;
    }
  };
} // namespace

TEST_F(EngineScene, ClickSelectsThePartDrawnUnderIt)
{
  int aNbClicked = 0;
  for (size_t aPartIndex = 0; aPartIndex < myParts.size(); ++aPartIndex)
  {
    Graphic3d_Vec2i aPix;
    if (!pickablePixel(aPartIndex, aPix))
      continue;
    ++aNbClicked;
    // hovering detects the part, without selecting it
    myViewer->Hover(aPix);
    EXPECT_EQ(myParts[aPartIndex], myViewer->Context()->DetectedOwner()) << "part " << aPartIndex;
    EXPECT_EQ(0u, selected().count(myParts[aPartIndex].get())) << "part " << aPartIndex;
    myViewer->Click(aPix);
    const std::set<const SelectMgr_EntityOwner*> aSelection = selected();
    EXPECT_EQ(1u, aSelection.size()) << "part " << aPartIndex << " at " << aPix.x() << ", " << aPix.y();
    EXPECT_EQ(1u, aSelection.count(myParts[aPartIndex].get())) << "part " << aPartIndex << " at " << aPix.x() << ", " << aPix.y();
  }
  EXPECT_GE(aNbClicked, 5);

  // a click where nothing is drawn clears the selection
  ASSERT_EQ(-1, cover(Graphic3d_Vec2i(2, 2)).Part);
  myViewer->Click(Graphic3d_Vec2i(2, 2));
  EXPECT_TRUE(selected().empty());
}

TEST_F(EngineScene, RubberBandSelectsThePartsInsideIt)
{
  // the left 45 % of the view
  const Graphic3d_Vec2i aFrom(1, 1), aTo(int(THE_WIDTH * 0.45), THE_HEIGHT - 2);
  myViewer->Drag(Aspect_VKeyFlags_ALT, aFrom, aTo);
  const std::set<const SelectMgr_EntityOwner*> aSelection = selected();

  int aNbInside = 0, aNbOutside = 0;
  for (size_t aPartIndex = 0; aPartIndex < myParts.size(); ++aPartIndex)
  {
    Graphic3d_Vec2d aMin, aMax;
    pixelBox(myParts[aPartIndex], aMin, aMax);
    const bool isInside = aMin.x() > aFrom.x() && aMin.y() > aFrom.y() && aMax.x() < aTo.x() && aMax.y() < aTo.y();
    const bool isOutside = aMin.x() > aTo.x() + 1;
    if (isInside)
    {
      ++aNbInside;
      EXPECT_EQ(1u, aSelection.count(myParts[aPartIndex].get())) << "inside: part " << aPartIndex;
    }
    else if (isOutside)
    {
      ++aNbOutside;
      EXPECT_EQ(0u, aSelection.count(myParts[aPartIndex].get())) << "outside: part " << aPartIndex;
    }
  }
  EXPECT_GE(aNbInside, 2);
  EXPECT_GE(aNbOutside, 2);
  // the band is gone once released
  EXPECT_FALSE(myViewer->Context()->IsDisplayed(myViewer->RubberBand()));
}

TEST_F(EngineScene, DragOrbitsAboutTheRotationCentre)
{
  const Graphic3d_Vec2i aCentrePix(THE_WIDTH / 2, THE_HEIGHT / 2);
  Graphic3d_Vec2i aPartPix;
  size_t aPart = 0;
  while (aPart < myParts.size() && !pickablePixel(aPart, aPartPix))
    ++aPart;
  ASSERT_LT(aPart, myParts.size());
  ASSERT_GE(cover(aCentrePix).Part, 0) << "the engine covers the window centre";

  const Bnd_Box aScene = myViewer->View()->View()->MinMaxValues();
  const quorvane::handle<Graphic3d_Camera> aStart = new Graphic3d_Camera(myViewer->View()->Camera());
  const struct
  {
    const char* Name;
    AIS_RotationMode Mode;
    Graphic3d_Vec2i DragFrom;
    gp_Pnt Centre;
  } aCases[] = {
    {"context's gravity point", AIS_RotationMode_BndBoxActive, aCentrePix, myViewer->Context()->GravityPoint(myViewer->View())},
    {"picked where the drag starts", AIS_RotationMode_PickLast, aPartPix, unproject(aPartPix, cover(aPartPix).Depth)},
    {"picked at the window centre", AIS_RotationMode_PickCenter, aPartPix, unproject(aCentrePix, cover(aCentrePix).Depth)},
    {"camera centre", AIS_RotationMode_CameraAt, aCentrePix, aStart->Center()},
    {"scene box centre", AIS_RotationMode_BndBoxScene, aCentrePix,
     gp_Pnt((aScene.CornerMin().XYZ() + aScene.CornerMax().XYZ()) * 0.5)},
  };
  for (const auto& aCase : aCases)
  {
    myViewer->View()->Camera()->Copy(aStart);
    myViewer->SetRotationMode(aCase.Mode);
    const Graphic3d_Vec3d aBefore = project(aCase.Centre);
    // a point half the scene's size to the side of the centre moves away
    const double aSceneSize = (aScene.CornerMax().XYZ() - aScene.CornerMin().XYZ()).Modulus();
    const gp_Pnt aFar =
      aCase.Centre.Translated(gp_Vec(aStart->Direction()).Crossed(gp_Vec(aStart->Up())) * (0.5 * aSceneSize));
    const Graphic3d_Vec3d aFarBefore = project(aFar);

    myViewer->Drag(Aspect_VKeyFlags_NONE, aCase.DragFrom, aCase.DragFrom + Graphic3d_Vec2i(60, 25));
    const quorvane::handle<Graphic3d_Camera>& aCamera = myViewer->View()->Camera();
    // the camera turned noticeably, keeping the centre where it was on screen
    EXPECT_GT(aCamera->Direction().Angle(aStart->Direction()), 0.2) << aCase.Name;
    const Graphic3d_Vec3d anAfter = project(aCase.Centre);
    EXPECT_LT(Graphic3d_Vec2d(anAfter.x() - aBefore.x(), anAfter.y() - aBefore.y()).Modulus(), 2.0) << aCase.Name;
    const Graphic3d_Vec3d aFarAfter = project(aFar);
    EXPECT_GT(Graphic3d_Vec2d(aFarAfter.x() - aFarBefore.x(), aFarAfter.y() - aFarBefore.y()).Modulus(), 10.0)
      << aCase.Name;
    // a drag selects nothing
    EXPECT_TRUE(selected().empty()) << aCase.Name;
  }
}

TEST_F(EngineScene, ViewCubeClickTurnsToTheFaceFittingTheSelectedPart)
{
  Graphic3d_Vec2i aPartPix;
  size_t aPart = 0;
  while (aPart < myParts.size() && !pickablePixel(aPart, aPartPix))
    ++aPart;
  ASSERT_LT(aPart, myParts.size());
  myViewer->Click(aPartPix);
  ASSERT_EQ(1u, selected().count(myParts[aPart].get()));

  myViewer->setTrihedronVisible(VelkViewer::ViewCubeMode_ViewCube);
  myViewer->SetDefaultAnimationDuration(0.0f);
  myViewer->viewerUpdateTrihedron();
  myViewer->View()->Redraw();

  // the cube's middle sits 90 pixels in from the lower right corner, the corner facing the eye;
  // its top face shows above it
  myViewer->Click(Graphic3d_Vec2i(THE_WIDTH - 90, THE_HEIGHT - 90 - 36));
  myViewer->Frame();
  const quorvane::handle<Graphic3d_Camera>& aCamera = myViewer->View()->Camera();
  const Bnd_Box& aBox = myParts[aPart]->BndBox();
  const gp_Pnt aBoxCentre((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) * 0.5);
  EXPECT_TRUE(myViewer->ViewAnimation()->IsStopped());
  EXPECT_TRUE(aCamera->Direction().IsEqual(gp_Dir(0.0, 0.0, -1.0), 1.0e-6));
  const Graphic3d_Vec3d aCentrePix = project(aBoxCentre);
  EXPECT_NEAR(0.5 * THE_WIDTH, aCentrePix.x(), 0.01 * THE_HEIGHT);
  EXPECT_NEAR(0.5 * THE_HEIGHT, aCentrePix.y(), 0.01 * THE_HEIGHT);
  // the part fills the view now, and stays selected
  Graphic3d_Vec2d aMin, aMax;
  pixelBox(myParts[aPart], aMin, aMax);
  EXPECT_GT(std::max(aMax.x() - aMin.x(), aMax.y() - aMin.y()), 0.5 * THE_HEIGHT);
  EXPECT_EQ(1u, selected().size());
  EXPECT_EQ(1u, selected().count(myParts[aPart].get()));
}
