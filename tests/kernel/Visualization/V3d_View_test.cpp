#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_Structure.hxx>
#include <V3d_AmbientLight.hxx>
#include <V3d_DirectionalLight.hxx>
#include <V3d_Trihedron.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <Standard_ProgramError.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  struct Scene
  {
    quorvane::handle<Graphic3d_GraphicDriver> Driver = new Graphic3d_NullDriver();
    quorvane::handle<V3d_Viewer> Viewer = new V3d_Viewer(Driver);
    quorvane::handle<V3d_View> View = Viewer->CreateView();

    //! A displayed structure holding segments between the two points.
    quorvane::handle<Graphic3d_Structure> AddBox(const gp_Pnt& theMin, const gp_Pnt& theMax)
    {
      quorvane::handle<Graphic3d_Structure> aStruct = new Graphic3d_Structure(Viewer->StructureManager());
      quorvane::handle<Graphic3d_ArrayOfSegments> aSegs = new Graphic3d_ArrayOfSegments(2);
      aSegs->AddVertex(theMin);
      aSegs->AddVertex(theMax);
      aStruct->NewGroup()->AddPrimitiveArray(aSegs);
      aStruct->Display();
      Structures.push_back(aStruct);
      return aStruct;
    }

    std::vector<quorvane::handle<Graphic3d_Structure>> Structures;
  };

  void boxCorners(const Bnd_Box& theBox, gp_Pnt& theMin, gp_Pnt& theMax)
  {
    Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
    theBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    theMin.SetCoord(aXmin, aYmin, aZmin);
    theMax.SetCoord(aXmax, aYmax, aZmax);
  }
}

TEST(Graphic3d_CView, MinMaxValuesSkipsAuxiliaryObjectsUnlessAsked)
{
  Scene aScene;
  aScene.View->SetWindow(new Aspect_NeutralWindow(800, 600));
  aScene.AddBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));

  // Placed by a transformation: the box moves with it.
  quorvane::handle<Graphic3d_Structure> aMoved = aScene.AddBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));
  gp_Trsf aTrsf;
  aTrsf.SetTranslation(gp_Vec(0, 0, 10));
  aMoved->SetTransformation(aTrsf);

  quorvane::handle<Graphic3d_Structure> anInfinite = aScene.AddBox(gp_Pnt(-1000, -1000, -1000), gp_Pnt(1000, 1000, 1000));
  anInfinite->SetInfiniteState(Standard_True);
  quorvane::handle<Graphic3d_Structure> aFar = aScene.AddBox(gp_Pnt(500, 500, 500), gp_Pnt(501, 501, 501));
  aFar->SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, gp_Pnt(500, 500, 500)));
  quorvane::handle<Graphic3d_Structure> aHidden = aScene.AddBox(gp_Pnt(-50, 0, 0), gp_Pnt(-49, 1, 1));
  aHidden->SetVisible(Standard_False);

  gp_Pnt aMin, aMax;
  boxCorners(aScene.View->View()->MinMaxValues(), aMin, aMax);
  EXPECT_NEAR(0.0, aMin.X(), 1e-6);
  EXPECT_NEAR(0.0, aMin.Z(), 1e-6);
  EXPECT_NEAR(1.0, aMax.X(), 1e-6);
  EXPECT_NEAR(11.0, aMax.Z(), 1e-6);

  // With auxiliary objects the infinite one and the zoom-persistent one count.
  boxCorners(aScene.View->View()->MinMaxValues(Standard_True), aMin, aMax);
  EXPECT_NEAR(-1000.0, aMin.X(), 1e-3);
  EXPECT_GE(aMax.X(), 500.0);

  // The structure's own bounds: infinite ones are whole unless that is ignored.
  EXPECT_TRUE(anInfinite->MinMaxValues().IsWhole());
  boxCorners(anInfinite->MinMaxValues(Standard_True), aMin, aMax);
  EXPECT_NEAR(1000.0, aMax.Y(), 1e-3);
  boxCorners(aMoved->MinMaxValues(), aMin, aMax);
  EXPECT_NEAR(10.0, aMin.Z(), 1e-6);

  // Erased structures leave the bounds.
  aMoved->Erase();
  boxCorners(aScene.View->View()->MinMaxValues(), aMin, aMax);
  EXPECT_NEAR(1.0, aMax.Z(), 1e-6);
}

TEST(V3d_View, FitAllShowsTheWholeBoxUnderBothProjections)
{
  struct Case
  {
    const char* Name;
    Graphic3d_Camera::Projection Projection;
    V3d_TypeOfOrientation Orientation;
    Standard_Integer Width, Height;
  };
  const Case aCases[] = {
    { "orthographic axonometric, wide window", Graphic3d_Camera::Projection_Orthographic, V3d_XposYnegZpos, 800, 400 },
    { "orthographic top, tall window", Graphic3d_Camera::Projection_Orthographic, V3d_Zpos, 300, 900 },
    { "perspective axonometric", Graphic3d_Camera::Projection_Perspective, V3d_XnegYnegZpos, 640, 480 },
    { "perspective front", Graphic3d_Camera::Projection_Perspective, V3d_Yneg, 500, 500 },
  };
  for (const Case& aCase : aCases)
  {
    Scene aScene;
    aScene.View->SetWindow(new Aspect_NeutralWindow(aCase.Width, aCase.Height));
    aScene.View->Camera()->SetProjectionType(aCase.Projection);
    aScene.View->SetProj(aCase.Orientation);
    const gp_Pnt aMin(100, -20, 3), aMax(160, 40, 50);
    aScene.AddBox(aMin, aMax);
    aScene.View->FitAll(0.05, Standard_False);

    // Every corner projects inside the window and inside the margins, and
    // some corner reaches the margin (the fit is tight).
    Standard_Real aLargest = 0.0;
    for (Standard_Integer aCorner = 0; aCorner < 8; ++aCorner)
    {
      const gp_Pnt aPnt((aCorner & 1) ? aMax.X() : aMin.X(), (aCorner & 2) ? aMax.Y() : aMin.Y(),
                        (aCorner & 4) ? aMax.Z() : aMin.Z());
      const gp_Pnt aNdc = aScene.View->Camera()->Project(aPnt);
      EXPECT_LE(std::abs(aNdc.X()), 0.9 + 1e-9) << aCase.Name << " corner " << aCorner;
      EXPECT_LE(std::abs(aNdc.Y()), 0.9 + 1e-9) << aCase.Name << " corner " << aCorner;
      EXPECT_GT(aNdc.Z(), -1.0) << aCase.Name << " corner " << aCorner << " before the near plane";
      EXPECT_LT(aNdc.Z(), 1.0) << aCase.Name << " corner " << aCorner << " beyond the far plane";
      aLargest = std::max({ aLargest, std::abs(aNdc.X()), std::abs(aNdc.Y()) });

      Standard_Integer aXp = -1, aYp = -1;
      aScene.View->Convert(aPnt.X(), aPnt.Y(), aPnt.Z(), aXp, aYp);
      EXPECT_GE(aXp, 0) << aCase.Name;
      EXPECT_LT(aXp, aCase.Width) << aCase.Name;
      EXPECT_GE(aYp, 0) << aCase.Name;
      EXPECT_LT(aYp, aCase.Height) << aCase.Name;
    }
    EXPECT_GT(aLargest, 0.85) << aCase.Name;
  }
}

TEST(V3d_View, PixelsAndWorldPointsConvertBothWays)
{
  Scene aScene;
  aScene.View->SetWindow(new Aspect_NeutralWindow(400, 300));
  aScene.AddBox(gp_Pnt(-10, -10, -10), gp_Pnt(10, 10, 10));
  aScene.View->FitAll(0.0, Standard_False);

  const Standard_Integer aPixels[][2] = { { 0, 0 }, { 200, 150 }, { 399, 299 }, { 13, 271 } };
  for (const auto& aPixel : aPixels)
  {
    Standard_Real aX = 0, aY = 0, aZ = 0;
    aScene.View->Convert(aPixel[0], aPixel[1], aX, aY, aZ);
    Standard_Integer aXp = -1, aYp = -1;
    aScene.View->Convert(aX, aY, aZ, aXp, aYp);
    EXPECT_NEAR(aPixel[0], aXp, 1) << aPixel[0] << "," << aPixel[1];
    EXPECT_NEAR(aPixel[1], aYp, 1) << aPixel[0] << "," << aPixel[1];

    Standard_Real aXv = 0, aYv = 0;
    aScene.View->Convert(aPixel[0], aPixel[1], aXv, aYv);
    Standard_Integer aXp2 = -1, aYp2 = -1;
    aScene.View->Convert(aXv, aYv, aXp2, aYp2);
    EXPECT_NEAR(aPixel[0], aXp2, 1);
    EXPECT_NEAR(aPixel[1], aYp2, 1);

    // The ray through the pixel runs along the view direction in orthographic projection.
    Standard_Real aPx, aPy, aPz, aDx, aDy, aDz;
    aScene.View->ConvertWithProj(aPixel[0], aPixel[1], aPx, aPy, aPz, aDx, aDy, aDz);
    EXPECT_NEAR(1.0, gp_Dir(aDx, aDy, aDz).Dot(aScene.View->Camera()->Direction()), 1e-9);
  }
  // Lengths: the window width is the view width.
  Standard_Real aWidth = 0, aHeight = 0;
  aScene.View->Size(aWidth, aHeight);
  EXPECT_NEAR(aWidth, aScene.View->Convert(400), 1e-9);
  EXPECT_EQ(400, aScene.View->Convert(aWidth));
}

TEST(V3d_View, ProjectionsAndNavigation)
{
  Scene aScene;
  aScene.View->SetWindow(new Aspect_NeutralWindow(500, 500));
  aScene.View->SetAt(1, 2, 3);
  aScene.View->SetProj(V3d_Xpos);
  Standard_Real aVx, aVy, aVz;
  aScene.View->Proj(aVx, aVy, aVz);
  EXPECT_NEAR(1.0, aVx, 1e-12);
  Standard_Real anUx, anUy, anUz;
  aScene.View->Up(anUx, anUy, anUz);
  EXPECT_NEAR(1.0, anUz, 1e-12);
  Standard_Real anAx, anAy, anAz;
  aScene.View->At(anAx, anAy, anAz);
  EXPECT_NEAR(2.0, anAy, 1e-9);

  aScene.View->SetProj(V3d_Zpos);
  aScene.View->Up(anUx, anUy, anUz);
  EXPECT_NEAR(1.0, anUy, 1e-12) << "looking down Z the up direction is +Y";

  // Zooming in by 2 halves the view; the start camera is the reference.
  const Standard_Real aSize = aScene.View->Size();
  aScene.View->SetZoom(2.0);
  EXPECT_NEAR(aSize / 2.0, aScene.View->Size(), 1e-9);
  aScene.View->SetZoom(4.0, Standard_False);
  EXPECT_NEAR(aSize / 4.0, aScene.View->Size(), 1e-9);

  // Panning moves the target by the view units, the other way.
  aScene.View->At(anAx, anAy, anAz);
  aScene.View->Panning(10.0, 0.0);
  Standard_Real aNewX, aNewY, aNewZ;
  aScene.View->At(aNewX, aNewY, aNewZ);
  EXPECT_NEAR(-10.0, aNewX - anAx, 1e-9);

  // Twisting by a quarter turn twice gives a half turn; the eye stays.
  aScene.View->SetProj(V3d_Yneg);
  EXPECT_NEAR(0.0, aScene.View->Twist(), 1e-9);
  aScene.View->SetTwist(aScene.View->Twist() + M_PI / 2.0);
  aScene.View->SetTwist(aScene.View->Twist() + M_PI / 2.0);
  EXPECT_NEAR(M_PI, aScene.View->Twist(), 1e-9);
  aScene.View->Up(anUx, anUy, anUz);
  EXPECT_NEAR(-1.0, anUz, 1e-9);

  // Depth: positive moves the eye, negative the target.
  aScene.View->SetDepth(250.0);
  EXPECT_NEAR(250.0, aScene.View->Camera()->Distance(), 1e-9);
  aScene.View->At(anAx, anAy, anAz);
  aScene.View->SetDepth(-100.0);
  EXPECT_NEAR(100.0, aScene.View->Camera()->Distance(), 1e-9);
  EXPECT_THROW(aScene.View->SetDepth(0.0), Standard_OutOfRange);

  // A half turn about the up axis looks from the other side.
  aScene.View->SetProj(V3d_Xpos);
  aScene.View->Rotate(0.0, M_PI, 0.0);
  aScene.View->Proj(aVx, aVy, aVz);
  EXPECT_NEAR(-1.0, aVx, 1e-9);
}

TEST(V3d_Viewer, LayersAreInsertedInDrawingOrder)
{
  Scene aScene;
  TColStd_SequenceOfInteger aLayers;
  aScene.Viewer->GetAllZLayers(aLayers);
  const Standard_Integer aDefaults[] = { Graphic3d_ZLayerId_BotOSD, Graphic3d_ZLayerId_Default, Graphic3d_ZLayerId_Top,
                                         Graphic3d_ZLayerId_Topmost, Graphic3d_ZLayerId_TopOSD };
  ASSERT_EQ(5, aLayers.Length());
  for (Standard_Integer anIter = 0; anIter < 5; ++anIter)
    EXPECT_EQ(aDefaults[anIter], aLayers.Value(anIter + 1));

  Graphic3d_ZLayerSettings aSettings;
  aSettings.SetName("cell");
  aSettings.SetOrigin(gp_XYZ(100, 0, 0));
  Graphic3d_ZLayerId aCell = -1, aPmi = -1, anAdded = -1;
  ASSERT_TRUE(aScene.Viewer->InsertLayerBefore(aCell, aSettings, Graphic3d_ZLayerId_Default));
  ASSERT_TRUE(aScene.Viewer->InsertLayerBefore(aPmi, Graphic3d_ZLayerSettings(), Graphic3d_ZLayerId_Top));
  ASSERT_TRUE(aScene.Viewer->AddZLayer(anAdded));
  EXPECT_GT(aCell, 0);
  EXPECT_NE(aCell, aPmi);

  aScene.Viewer->GetAllZLayers(aLayers);
  const Standard_Integer anExpected[] = { Graphic3d_ZLayerId_BotOSD, aCell, Graphic3d_ZLayerId_Default, aPmi, anAdded,
                                          Graphic3d_ZLayerId_Top, Graphic3d_ZLayerId_Topmost, Graphic3d_ZLayerId_TopOSD };
  ASSERT_EQ(8, aLayers.Length());
  for (Standard_Integer anIter = 0; anIter < 8; ++anIter)
    EXPECT_EQ(anExpected[anIter], aLayers.Value(anIter + 1)) << "position " << anIter;

  // The view got the same layers, in the same order, with the settings.
  TColStd_SequenceOfInteger aViewLayers;
  aScene.View->View()->ZLayers(aViewLayers);
  ASSERT_EQ(8, aViewLayers.Length());
  EXPECT_EQ(aCell, aViewLayers.Value(2));
  EXPECT_NEAR(100.0, aScene.View->View()->Layer(aCell)->LayerSettings().Origin().X(), 1e-12);
  EXPECT_NEAR(100.0, aScene.Viewer->ZLayerSettings(aCell).Origin().X(), 1e-12);

  // Settings written back reach the views.
  Graphic3d_ZLayerSettings aTop = aScene.Viewer->ZLayerSettings(Graphic3d_ZLayerId_Top);
  EXPECT_TRUE(aTop.IsImmediate());
  aTop.SetImmediate(Standard_False);
  aScene.Viewer->SetZLayerSettings(Graphic3d_ZLayerId_Top, aTop);
  EXPECT_FALSE(aScene.View->View()->Layer(Graphic3d_ZLayerId_Top)->LayerSettings().IsImmediate());

  // A structure of a removed layer falls back to the default layer.
  quorvane::handle<Graphic3d_Structure> aStruct = aScene.AddBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));
  aStruct->SetZLayer(aCell);
  EXPECT_EQ(1, aScene.View->View()->Layer(aCell)->NbStructures());
  EXPECT_TRUE(aScene.Viewer->RemoveZLayer(aCell));
  EXPECT_FALSE(aScene.Viewer->RemoveZLayer(aCell));
  EXPECT_FALSE(aScene.Viewer->RemoveZLayer(Graphic3d_ZLayerId_Top));
  EXPECT_EQ(1, aScene.View->View()->Layer(Graphic3d_ZLayerId_Default)->NbStructures());
  EXPECT_THROW(aScene.Viewer->ZLayerSettings(aCell), Standard_OutOfRange);
}

TEST(V3d_Viewer, LightsReachEveryView)
{
  Scene aScene;
  aScene.Viewer->SetDefaultLights();
  EXPECT_EQ(2, aScene.Viewer->ActiveLights().Extent());
  EXPECT_EQ(2, aScene.View->View()->Lights()->Extent());

  quorvane::handle<V3d_View> aSecond = aScene.Viewer->CreateView();
  EXPECT_EQ(2, aSecond->View()->Lights()->Extent()) << "a new view starts with the active lights";

  quorvane::handle<V3d_DirectionalLight> aKey = new V3d_DirectionalLight(gp_Dir(0, 0, -1), Quantity_NOC_GRAY80, Standard_True);
  aScene.Viewer->AddLight(aKey);
  EXPECT_FALSE(aScene.View->IsActiveLight(aKey));
  aScene.Viewer->SetLightOn(aKey);
  EXPECT_TRUE(aScene.View->IsActiveLight(aKey));
  EXPECT_TRUE(aSecond->IsActiveLight(aKey));

  while (!aScene.Viewer->DefinedLights().IsEmpty())
    aScene.Viewer->DelLight(aScene.Viewer->DefinedLights().First());
  EXPECT_TRUE(aScene.Viewer->ActiveLights().IsEmpty());
  EXPECT_EQ(0, aSecond->View()->Lights()->Extent());
}

TEST(V3d_Viewer, DefaultsOfNewViews)
{
  Scene aScene;
  aScene.Viewer->SetDefaultBackgroundColor(Quantity_NOC_GRAY50);
  aScene.Viewer->SetDefaultBgGradientColors(Quantity_NOC_BLACK, Quantity_NOC_WHITE, Aspect_GFM_VER);
  aScene.Viewer->SetDefaultShadingModel(Graphic3d_TOSM_VERTEX);
  EXPECT_THROW(aScene.Viewer->SetDefaultShadingModel(Graphic3d_TOSM_DEFAULT), Standard_ProgramError);
  Graphic3d_RenderingParams aParams = aScene.Viewer->DefaultRenderingParams();
  aParams.NbMsaaSamples = 4;
  aScene.Viewer->SetDefaultRenderingParams(aParams);

  quorvane::handle<V3d_View> aView = aScene.Viewer->CreateView();
  EXPECT_TRUE(aView->BackgroundColor().IsEqual(Quantity_NOC_GRAY50));
  EXPECT_EQ(Aspect_GFM_VER, aView->GradientBackgroundStyle());
  EXPECT_EQ(Graphic3d_TOSM_VERTEX, aView->ShadingModel());
  EXPECT_EQ(4, aView->RenderingParams().NbMsaaSamples);
  aView->ChangeRenderingParams().NbMsaaSamples = 8;
  EXPECT_EQ(4, aScene.Viewer->DefaultRenderingParams().NbMsaaSamples);

  aView->SetBgGradientStyle(Aspect_GFM_NONE);
  EXPECT_EQ(Aspect_GFM_NONE, aView->GradientBackgroundStyle());

  // Clipping planes of a view.
  quorvane::handle<Graphic3d_ClipPlane> aPlane = new Graphic3d_ClipPlane();
  aView->AddClipPlane(aPlane);
  EXPECT_EQ(1, aView->ClipPlanes()->Size());
  aView->RemoveClipPlane(aPlane);
  EXPECT_TRUE(aView->ClipPlanes()->IsEmpty());

  // Limits the data-only driver can honour.
  EXPECT_EQ(0, aScene.Driver->InquireLimit(Graphic3d_TypeOfLimit_HasFlatShading));
  EXPECT_EQ(0, aScene.Driver->InquireLimit(Graphic3d_TypeOfLimit_HasMeshEdges));
  EXPECT_GT(aScene.Driver->InquireLimit(Graphic3d_TypeOfLimit_MaxNbViews), 1);

  aView->Remove();
  EXPECT_EQ(1, aScene.Viewer->DefinedViews().Extent());
}

TEST(V3d_Trihedron, ArrowsAlongTheAxesInTheTopmostLayerOfOneView)
{
  Scene aScene;
  quorvane::handle<V3d_View> anOther = aScene.Viewer->CreateView();
  quorvane::handle<V3d_Trihedron> aTrihedron = new V3d_Trihedron();
  aTrihedron->SetScale(0.32);
  aTrihedron->SetPosition(Aspect_TOTP_RIGHT_LOWER);
  aTrihedron->TransformPersistence()->SetOffset2d(Graphic3d_Vec2i(160, 160));
  aTrihedron->Display(*aScene.View);
  ASSERT_TRUE(aTrihedron->IsDisplayed());
  const quorvane::handle<Graphic3d_Structure>& aStruct = aTrihedron->Structure();
  EXPECT_EQ(Graphic3d_ZLayerId_Topmost, aStruct->GetZLayer());
  EXPECT_EQ(aTrihedron->TransformPersistence(), aStruct->TransformPersistence());
  EXPECT_TRUE(aStruct->CStructure()->IsVisible(aScene.View->View()->Identification()));
  EXPECT_FALSE(aStruct->CStructure()->IsVisible(anOther->View()->Identification()));

  // Each arrow group extends along its own axis only, as far as the scale says.
  ASSERT_EQ(4, aStruct->NumberOfGroups());
  for (Standard_Integer anAxis = 0; anAxis < 3; ++anAxis)
  {
    const Graphic3d_BndBox4f& aBox = aStruct->Groups().Value(anAxis + 1)->BoundingBox();
    ASSERT_TRUE(aBox.IsValid());
    for (Standard_Integer aCoord = 0; aCoord < 3; ++aCoord)
    {
      const Standard_Real aSize = aBox.CornerMax()[aCoord] - aBox.CornerMin()[aCoord];
      if (aCoord == anAxis)
        EXPECT_GT(aBox.CornerMax()[aCoord], 0.32 * 400.0 - 1.0) << "axis " << anAxis;
      else
        EXPECT_LT(aSize, 0.32 * 400.0 * 0.2) << "axis " << anAxis << " across " << aCoord;
    }
  }
  EXPECT_THROW(aTrihedron->TransformPersistence()->SetAnchorPoint(gp_Pnt(0, 0, 0)), Standard_ProgramError);

  aTrihedron->Erase();
  EXPECT_FALSE(aTrihedron->IsDisplayed());
}
