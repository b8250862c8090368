#include <VelkDefaultStyle.h>

#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <gtest/gtest.h>

TEST(VelkDefaultStyle, FreeNodesStyleSetsMarker)
{
  quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
  // a new style already draws free nodes the way its style says
  EXPECT_EQ(aStyle->FreeNodesStyle() == VelkDefaultStyle::MarkerStyle_Plus ? Aspect_TOM_PLUS : Aspect_TOM_POINT,
            aStyle->ShadingAspect()->Aspect()->MarkerType());
  const struct
  {
    VelkDefaultStyle::MarkerStyle Style;
    Aspect_TypeOfMarker Marker;
  } aCases[] = {{VelkDefaultStyle::MarkerStyle_Plus, Aspect_TOM_PLUS},
                {VelkDefaultStyle::MarkerStyle_PointSmooth, Aspect_TOM_POINT},
                {VelkDefaultStyle::MarkerStyle_Plus, Aspect_TOM_PLUS},
                {VelkDefaultStyle::MarkerStyle_Point, Aspect_TOM_POINT}};
  for (const auto& aCase : aCases)
  {
    aStyle->SetFreeNodesStyle(aCase.Style);
    EXPECT_EQ(aCase.Marker, aStyle->ShadingAspect()->Aspect()->MarkerType()) << int(aCase.Style);
  }
}

TEST(VelkDefaultStyle, FreeNodesScale)
{
  const struct
  {
    const char* Name;
    unsigned int Resolution;
    float MarkerScale;
    float RenderScale;
    float Expected;
  } aCases[] = {
    {"defaults", 72, 1.0f, 1.0f, 1.0f},
    {"double resolution, scale 3", 144, 3.0f, 1.0f, 6.0f},
    {"render scale halves", 144, 3.0f, 0.5f, 3.0f},
    {"never below one", 72, 0.25f, 1.0f, 1.0f},
  };
  for (const auto& aCase : aCases)
  {
    quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
    aStyle->ChangeRenderingParams().Resolution = aCase.Resolution;
    aStyle->ChangeRenderingParams().RenderResolutionScale = aCase.RenderScale;
    aStyle->ShadingAspect()->Aspect()->SetMarkerScale(aCase.MarkerScale);
    EXPECT_FLOAT_EQ(aCase.Expected, aStyle->FreeNodesScale()) << aCase.Name;
  }
}

TEST(VelkDefaultStyle, DrawerSettingsAndCappingTemplate)
{
  quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
  // infinite curves stop at 1000, edges smoother than G2 are no face boundaries
  EXPECT_DOUBLE_EQ(1000.0, aStyle->MaximalParameterValue());
  EXPECT_EQ(GeomAbs_G2, aStyle->FaceBoundaryUpperContinuity());
  EXPECT_TRUE(aStyle->IsoOnTriangulation());
  EXPECT_TRUE(aStyle->ShadingAspect()->Aspect()->InteriorColor().IsEqual(Quantity_Color(Quantity_NOC_GRAY80)));
  EXPECT_TRUE(aStyle->FaceBoundaryAspect()->Aspect()->Color().IsEqual(Quantity_Color(Quantity_NOC_BLACK)));
  EXPECT_FLOAT_EQ(2.0f, aStyle->ArrowAspect()->Aspect()->Width());
  EXPECT_FLOAT_EQ(0.05f, aStyle->RenderingParams().StatsMaxChartTime);

  // every clipping plane copies the template's capping: on, brass
  const quorvane::handle<Graphic3d_ClipPlane>& aTemplate = aStyle->CappingPlane();
  ASSERT_FALSE(aTemplate.IsNull());
  EXPECT_TRUE(aTemplate->IsCapping());
  EXPECT_EQ(Graphic3d_NameOfMaterial_Brass, aTemplate->CappingMaterial().Name());
  EXPECT_TRUE(aStyle->TextureFormats()->Map().IsEmpty());
}
