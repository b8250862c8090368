#include <VelkDefaultStyle.h>

#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <gtest/gtest.h>

TEST(VelkDefaultStyle, ConstructorSettings)
{
  quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
  EXPECT_EQ(1000.0, aStyle->MaximalParameterValue());
  EXPECT_TRUE(aStyle->IsoOnTriangulation());
  EXPECT_EQ(GeomAbs_G2, aStyle->FaceBoundaryUpperContinuity());
  EXPECT_TRUE(aStyle->HasOwnFaceBoundaryUpperContinuity());
  EXPECT_EQ(2.0f, aStyle->ArrowAspect()->Aspect()->Width());
  const quorvane::handle<Graphic3d_AspectFillArea3d>& aShading = aStyle->ShadingAspect()->Aspect();
  EXPECT_EQ(Quantity_Color(Quantity_NOC_GRAY80), aShading->InteriorColor());
  EXPECT_EQ(Quantity_Color(Quantity_NOC_GRAY80), aShading->BackInteriorColor());
  EXPECT_EQ(Aspect_TOM_POINT, aShading->MarkerType());
  EXPECT_EQ(Quantity_Color(Quantity_NOC_BLACK), aStyle->FaceBoundaryAspect()->Aspect()->Color());
  EXPECT_TRUE(aStyle->ToComputeBvhInBackground());
  EXPECT_EQ(VelkDefaultStyle::CollShape_ConvexHull, aStyle->DynamicCollShape());
  EXPECT_EQ(VelkDefaultStyle::CollShape_Mesh, aStyle->StaticCollShape());
  EXPECT_EQ(-1, aStyle->YawConstraint());
  EXPECT_EQ(15, aStyle->PitchConstraint());
  EXPECT_EQ(15, aStyle->RollConstraint());
}

TEST(VelkDefaultStyle, FreeNodesStyleSetsMarker)
{
  quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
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
