#include "VelkViewer_TestTools.h"

#include <VelkHighlightStyle.h>
#include <VelkViewCube.h>

#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_DatumAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

using VelkViewer_TestTools::HeadlessView;
using VelkViewer_TestTools::MakeSquareOwner;
using OffscreenViewer = VelkViewer_TestTools::OffscreenViewer;

namespace
{
  //! A view cube that counts its computations.
  class CountingCube : public VelkViewer::VelkViewCube
  {
  public:
    using VelkViewer::VelkViewCube::VelkViewCube;
    int myNbComputed = 0;

  protected:
    void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                 const quorvane::handle<Prs3d_Presentation>& thePrs, const Standard_Integer theMode) override
    {
      ++myNbComputed;
      VelkViewer::VelkViewCube::Compute(thePrsMgr, thePrs, theMode);
    }
  };

  bool isWhiteVertexShaded(const quorvane::handle<Prs3d_ShadingAspect>& theAspect)
  {
    return theAspect->Material().AmbientColor().IsEqual(Quantity_Color(Quantity_NOC_WHITE))
        && theAspect->Aspect()->ShadingModel() == Graphic3d_TOSM_VERTEX;
  }
} // namespace

TEST(VelkViewCube, Construction)
{
  quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
  quorvane::handle<Prs3d_TextAspect> aText = new Prs3d_TextAspect();
  quorvane::handle<VelkViewer::VelkViewCube> aCube = new VelkViewer::VelkViewCube(aStyle, aText);
  EXPECT_TRUE(aCube->IsVisible());
  EXPECT_TRUE(aCube->IsAutoStartAnimation());
  EXPECT_FALSE(aCube->IsFixedAnimationLoop());
  EXPECT_DOUBLE_EQ(5.0, aCube->AxesPadding());

  const quorvane::handle<Prs3d_ShadingAspect>& aBox = aCube->Attributes()->ShadingAspect();
  EXPECT_TRUE(isWhiteVertexShaded(aBox));
  EXPECT_TRUE(isWhiteVertexShaded(aCube->BoxSideStyle()));
  EXPECT_TRUE(isWhiteVertexShaded(aCube->BoxEdgeStyle()));
  EXPECT_FALSE(aBox->Aspect()->ToDrawEdges());
  EXPECT_TRUE(aBox->Aspect()->ToSkipFirstEdge());
  EXPECT_TRUE(aBox->Aspect()->EdgeColor().IsEqual(Quantity_Color(Quantity_NOC_BLACK)));
  EXPECT_EQ(Font_FontAspect_Bold, aCube->Attributes()->TextAspect()->Aspect()->TextFontAspect());

  const quorvane::handle<Prs3d_DatumAspect>& aDatum = aCube->Attributes()->DatumAspect();
  EXPECT_EQ(aText, aDatum->TextAspect(Prs3d_DatumParts_XAxis));
  const struct
  {
    Prs3d_DatumParts Axis;
    Quantity_NameOfColor Color;
  } anAxes[] = {{Prs3d_DatumParts_XAxis, Quantity_NOC_RED},
                {Prs3d_DatumParts_YAxis, Quantity_NOC_GREEN},
                {Prs3d_DatumParts_ZAxis, Quantity_NOC_BLUE1}};
  for (const auto& anAxis : anAxes)
    EXPECT_TRUE(aDatum->ShadingAspect(anAxis.Axis)->Color().IsEqual(Quantity_Color(anAxis.Color))) << int(anAxis.Axis);

  const quorvane::handle<VelkHighlightStyle> aHighlight =
    quorvane::handle<VelkHighlightStyle>::DownCast(aCube->DynamicHilightAttributes());
  ASSERT_FALSE(aHighlight.IsNull());
  EXPECT_EQ(Graphic3d_ZLayerId_TopOSD, aHighlight->ZLayer());
  EXPECT_EQ(aStyle, aHighlight->Link());
  EXPECT_EQ(Graphic3d_TOSM_VERTEX, aHighlight->ShadingAspect()->Aspect()->ShadingModel());
}

TEST_F(OffscreenViewer, ViewCubeSizeAndCorner)
{
  const struct
  {
    const char* Name;
    double Scale;
    int FovY; // 0: orthographic
    int Toolbar;
    double Size, Facets, Padding;
    Graphic3d_Vec2i Offset;
  } aCases[] = {{"scale 1", 1.0, 0, 0, 60, 9, 6, Graphic3d_Vec2i(90, 90)},
                {"scale 2", 2.0, 0, 0, 120, 18, 12, Graphic3d_Vec2i(180, 180)},
                {"scale 2, perspective of 30 degrees", 2.0, 30, 0, 120, 18, 12, Graphic3d_Vec2i(200, 200)},
                {"scale 2, perspective of 60 degrees", 2.0, 60, 0, 120, 18, 12, Graphic3d_Vec2i(220, 220)},
                {"scale 2, right toolbar of 50", 2.0, 0, 50, 120, 18, 12, Graphic3d_Vec2i(280, 180)},
                {"scale 1.5, toolbar 10", 1.5, 0, 10, 90, 13.5, 9, Graphic3d_Vec2i(150, 135)}};
  const quorvane::handle<VelkViewer::VelkViewCube>& aCube = myViewer->getViewCube();
  for (const auto& aCase : aCases)
  {
    myViewer->SetDisplayScale(aCase.Scale);
    myViewer->SetRightToolbarShift(aCase.Toolbar);
    const quorvane::handle<Graphic3d_Camera>& aCamera = myViewer->View()->Camera();
    if (aCase.FovY == 0)
    {
      aCamera->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
    }
    else
    {
      aCamera->SetProjectionType(Graphic3d_Camera::Projection_Perspective);
      aCamera->SetFOVy(aCase.FovY);
    }
    aCube->Update(*myViewer);
    EXPECT_DOUBLE_EQ(aCase.Size, aCube->Size()) << aCase.Name;
    EXPECT_NEAR(aCase.Facets, aCube->BoxFacetExtension(), 1e-9) << aCase.Name;
    EXPECT_NEAR(aCase.Padding, aCube->AxesPadding(), 1e-9) << aCase.Name;
    EXPECT_NEAR(9.6, aCube->FontHeight(), 1e-9) << aCase.Name;
    EXPECT_EQ(Aspect_TOTP_RIGHT_LOWER, aCube->TransformPersistence()->Corner2d()) << aCase.Name;
    EXPECT_EQ(aCase.Offset, aCube->TransformPersistence()->Offset2d()) << aCase.Name;
    EXPECT_TRUE(myViewer->Context()->IsDisplayed(aCube)) << aCase.Name;
  }
}

TEST_F(OffscreenViewer, ViewCubeRecomputedOnlyWhenItsSizeChanges)
{
  quorvane::handle<CountingCube> aCube =
    new CountingCube(myViewer->DefaultStyle(), myViewer->IndicatorTextAspect());
  const struct
  {
    const char* Name;
    double Scale;
    int NbComputed;
  } aSteps[] = {{"first display", 1.0, 1}, {"same scale", 1.0, 1}, {"new scale", 2.0, 2}, {"same again", 2.0, 2}};
  for (const auto& aStep : aSteps)
  {
    myViewer->SetDisplayScale(aStep.Scale);
    aCube->Update(*myViewer);
    myViewer->Context()->UpdateCurrentViewer();
    EXPECT_EQ(aStep.NbComputed, aCube->myNbComputed) << aStep.Name;
  }

  // hidden, it leaves the context
  aCube->SetVisible(false);
  aCube->Update(*myViewer);
  EXPECT_FALSE(myViewer->Context()->IsDisplayed(aCube));
  aCube->SetVisible(true);
  aCube->Update(*myViewer);
  EXPECT_TRUE(myViewer->Context()->IsDisplayed(aCube));
}

TEST_F(OffscreenViewer, ViewCubeOutlinesByWhatTheDriverDraws)
{
  const quorvane::handle<VelkViewer::VelkViewCube>& aCube = myViewer->getViewCube();
  aCube->Update(*myViewer);
  const bool hasMeshEdges = myViewer->Viewer()->Driver()->InquireLimit(Graphic3d_TypeOfLimit_HasMeshEdges) == 1;
  EXPECT_EQ(hasMeshEdges, bool(aCube->Attributes()->ShadingAspect()->Aspect()->ToDrawEdges()));
  EXPECT_EQ(!hasMeshEdges, bool(aCube->Attributes()->FaceBoundaryDraw()));

  // a driver without mesh edges gets outlines as face boundaries
  HeadlessView aHeadless;
  quorvane::handle<VelkViewer::VelkViewCube> anOther =
    new VelkViewer::VelkViewCube(myViewer->DefaultStyle(), myViewer->IndicatorTextAspect());
  aHeadless.Context->Display(anOther, Standard_False);
  EXPECT_FALSE(anOther->Attributes()->ShadingAspect()->Aspect()->ToDrawEdges());
  EXPECT_TRUE(anOther->Attributes()->FaceBoundaryDraw());
}

TEST_F(OffscreenViewer, ViewCubeClickFitsTheSelection)
{
  const quorvane::handle<VelkContext>& aCtx = myViewer->Context();
  const quorvane::handle<CafShapeOwner> aSmall = MakeSquareOwner(gp_Pnt(40, 30, 0), 5);
  const quorvane::handle<CafShapeOwner> aLarge = MakeSquareOwner(gp_Pnt(-50, 0, 0), 40);
  aCtx->SetMaxTrisInPart(0);
  aCtx->EntityDisplay(aSmall);
  aCtx->EntityDisplay(aLarge);
  aCtx->PendingUpdatePerform();
  myViewer->getViewCube()->Update(*myViewer);
  myViewer->View()->FitAll(0.01, Standard_False);
  aCtx->MoveTo(1, 1, myViewer->View(), Standard_False); // the context's last active view

  const quorvane::handle<VelkViewer::VelkViewCube>& aCube = myViewer->getViewCube();
  quorvane::handle<AIS_ViewCubeOwner> aTop = new AIS_ViewCubeOwner(aCube, V3d_Zpos);
  const struct
  {
    const char* Name;
    bool ToSelect;
    gp_Pnt Centre;
  } aCases[] = {{"nothing selected: the scene", false, gp_Pnt(-22.5, 0, 0)},
                {"the small square selected", true, gp_Pnt(40, 30, 0)}};
  for (const auto& aCase : aCases)
  {
    if (aCase.ToSelect)
      ASSERT_TRUE(aCtx->SetSelectedState(aSmall, true));
    aCube->StartAnimation(aTop);
    const quorvane::handle<Graphic3d_Camera>& anEnd = aCube->ViewAnimation()->CameraEnd();
    ASSERT_FALSE(anEnd.IsNull()) << aCase.Name;
    EXPECT_NEAR(0.0, anEnd->Center().Distance(aCase.Centre), 1e-3) << aCase.Name;
    EXPECT_TRUE(anEnd->Direction().IsEqual(gp_Dir(0, 0, -1), 1e-9)) << aCase.Name;
    EXPECT_TRUE(aCube->ToFitSelected()) << aCase.Name;
  }
}
