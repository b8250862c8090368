#include "VelkDefaultStyle.h"

#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <algorithm>

VelkDefaultStyle::VelkDefaultStyle()
: myTextureFormats(new TColStd_HPackedMapOfInteger()),
  myCappingPlane(new Graphic3d_ClipPlane())
{
  myCappingPlane->SetCapping(Standard_True);
  myCappingPlane->SetCappingMaterial(Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_Brass));

  SetMaximalParameterValue(1000.0);
  SetDisplayMode(0);

  quorvane::handle<Prs3d_ShadingAspect> aShading = new Prs3d_ShadingAspect();
  aShading->Aspect()->SetInteriorColor(Quantity_Color(Quantity_NOC_GRAY80));
  aShading->Aspect()->SetBackInteriorColor(Quantity_Color(Quantity_NOC_GRAY80));
  aShading->Aspect()->SetMarkerScale(1.0f);
  SetShadingAspect(aShading);
  SetFreeNodesStyle(myFreeNodesStyle);

  SetIsoOnTriangulation(Standard_True);
  SetFaceBoundaryAspect(new Prs3d_LineAspect(Quantity_Color(Quantity_NOC_BLACK), Aspect_TOL_SOLID, 1.0));
  SetFaceBoundaryUpperContinuity(GeomAbs_G2);

  quorvane::handle<Prs3d_ArrowAspect> anArrow = new Prs3d_ArrowAspect();
  anArrow->Aspect()->SetWidth(2.0);
  SetArrowAspect(anArrow);

  myRenderParams.StatsMaxChartTime = 0.05f;
}

void VelkDefaultStyle::SetFreeNodesStyle(MarkerStyle theStyle)
{
  myFreeNodesStyle = theStyle;
  ShadingAspect()->Aspect()->SetMarkerType(theStyle == MarkerStyle_Plus ? Aspect_TOM_PLUS : Aspect_TOM_POINT);
}

float VelkDefaultStyle::FreeNodesScale() const
{
  const float aScale = float(myRenderParams.Resolution) / 72.0f
                     * (ShadingAspect()->Aspect()->MarkerScale() * myRenderParams.RenderResolutionScale);
  return std::max(aScale, 1.0f);
}
