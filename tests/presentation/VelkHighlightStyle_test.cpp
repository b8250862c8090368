#include <VelkHighlightStyle.h>

#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <gtest/gtest.h>

namespace
{
  float fillTransparency(const VelkHighlightStyle& theStyle)
  {
    return theStyle.ShadingAspect()->Aspect()->FrontMaterial().Transparency();
  }
} // namespace

TEST(VelkHighlightStyle, DynamicAndSelectionStyles)
{
  quorvane::handle<VelkDefaultStyle> aDefault = new VelkDefaultStyle();
  const struct
  {
    const char* Name;
    bool IsDynamic;
    Graphic3d_ZLayerId Layer;
    Quantity_NameOfColor Color;
    bool HasBasicFill;
  } aCases[] = {{"dynamic", true, Graphic3d_ZLayerId_Top, Quantity_NOC_CYAN1, false},
                {"selection", false, Graphic3d_ZLayerId_UNKNOWN, Quantity_NOC_GRAY80, true}};
  for (const auto& aCase : aCases)
  {
    quorvane::handle<VelkHighlightStyle> aStyle = new VelkHighlightStyle(aDefault, aCase.IsDynamic);
    const Quantity_Color aColor(aCase.Color);
    EXPECT_EQ(aDefault, aStyle->Link()) << aCase.Name;
    EXPECT_EQ(-1, aStyle->DisplayMode()) << aCase.Name;
    EXPECT_EQ(aCase.Layer, aStyle->ZLayer()) << aCase.Name;
    EXPECT_TRUE(aStyle->Color().IsEqual(aColor)) << aCase.Name;

    // the fill takes the basic colour at half transparency, plastic on both sides
    const quorvane::handle<Graphic3d_AspectFillArea3d>& aFill = aStyle->ShadingAspect()->Aspect();
    EXPECT_EQ(Aspect_IS_SOLID, aFill->InteriorStyle()) << aCase.Name;
    EXPECT_TRUE(aFill->InteriorColor().IsEqual(aColor)) << aCase.Name;
    EXPECT_TRUE(aFill->EdgeColor().IsEqual(aColor)) << aCase.Name;
    EXPECT_FLOAT_EQ(0.5f, fillTransparency(*aStyle)) << aCase.Name;
    EXPECT_FLOAT_EQ(0.5f, aFill->BackMaterial().Transparency()) << aCase.Name;
    EXPECT_EQ(Graphic3d_NameOfMaterial_Plastified, aFill->FrontMaterial().Name()) << aCase.Name;
    EXPECT_EQ(aCase.HasBasicFill, aStyle->BasicFillAreaAspect() == aFill) << aCase.Name;

    // one white-born line aspect serves every kind of line; face boundaries are not drawn
    EXPECT_FALSE(aStyle->FaceBoundaryDraw()) << aCase.Name;
    EXPECT_TRUE(aStyle->LineAspect()->Aspect()->Color().IsEqual(aColor)) << aCase.Name;
    EXPECT_EQ(aStyle->LineAspect(), aStyle->WireAspect()) << aCase.Name;
    EXPECT_EQ(aStyle->LineAspect(), aStyle->FreeBoundaryAspect()) << aCase.Name;
    EXPECT_EQ(aStyle->UIsoAspect(), aStyle->VIsoAspect()) << aCase.Name;
    EXPECT_EQ(1, aStyle->UIsoAspect()->Number()) << aCase.Name;
    EXPECT_EQ(Aspect_TOM_PLUS, aStyle->PointAspect()->Aspect()->MarkerType()) << aCase.Name;
    EXPECT_TRUE(aStyle->PointAspect()->Aspect()->Color().IsEqual(aColor)) << aCase.Name;

    EXPECT_EQ(Aspect_TOST_ANNOTATION, aStyle->TextAspect()->Aspect()->Style()) << aCase.Name;
    EXPECT_EQ(Aspect_TODT_SHADOW, aStyle->TextAspect()->Aspect()->DisplayType()) << aCase.Name;
    EXPECT_EQ(Aspect_TOST_ANNOTATION, aStyle->InfoTextAspect()->Aspect()->Style()) << aCase.Name;
    EXPECT_FALSE(aStyle->ToShowPartName()) << aCase.Name;
    EXPECT_FALSE(aStyle->ToShowInfoLabel()) << aCase.Name;
  }
}

TEST(VelkHighlightStyle, TopmostLayerIsMoreOpaque)
{
  quorvane::handle<VelkHighlightStyle> aStyle = new VelkHighlightStyle(new VelkDefaultStyle(), true);
  const struct
  {
    const char* Name;
    Graphic3d_ZLayerId Layer;
    float Transparency;
  } aSteps[] = {{"topmost", Graphic3d_ZLayerId_Topmost, 0.3f},
                {"back to top", Graphic3d_ZLayerId_Top, 0.5f},
                {"topmost again", Graphic3d_ZLayerId_Topmost, 0.3f}};
  for (const auto& aStep : aSteps)
  {
    aStyle->SetZLayer(aStep.Layer);
    EXPECT_EQ(aStep.Layer, aStyle->ZLayer()) << aStep.Name;
    EXPECT_NEAR(aStep.Transparency, fillTransparency(*aStyle), 1e-6) << aStep.Name;
  }

  // the same layer again derives nothing: a colour changed meanwhile stays out of the aspects
  aStyle->SetColor(Quantity_Color(Quantity_NOC_RED));
  aStyle->SetZLayer(Graphic3d_ZLayerId_Topmost);
  EXPECT_TRUE(aStyle->ShadingAspect()->Aspect()->InteriorColor().IsEqual(Quantity_Color(Quantity_NOC_CYAN1)));
  aStyle->SetZLayer(Graphic3d_ZLayerId_Top);
  EXPECT_TRUE(aStyle->ShadingAspect()->Aspect()->InteriorColor().IsEqual(Quantity_Color(Quantity_NOC_RED)));
}
