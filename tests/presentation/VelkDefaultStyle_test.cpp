#include <VelkDefaultStyle.h>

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
