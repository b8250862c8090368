#include "VelkHighlightStyle.h"

#include <Graphic3d_AspectText3d.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

VelkHighlightStyle::VelkHighlightStyle(const quorvane::handle<VelkDefaultStyle>& theStyle, bool theIsDynamic)
: myTextAspect(new Prs3d_TextAspect()),
  myInfoTextAspect(new Prs3d_TextAspect())
{
  myTextAspect->Aspect()->SetStyle(Aspect_TOST_ANNOTATION);
  myTextAspect->Aspect()->SetDisplayType(Aspect_TODT_SHADOW);
  myTextAspect->Aspect()->SetColor(Quantity_Color(Quantity_NOC_WHITE));
  myTextAspect->Aspect()->SetColorSubTitle(Quantity_Color(Quantity_NOC_BLACK));
  myInfoTextAspect->Aspect()->SetStyle(Aspect_TOST_ANNOTATION);

  Prs3d_Drawer::SetDisplayMode(-1);
  Prs3d_Drawer::SetZLayer(theIsDynamic ? Graphic3d_ZLayerId_Top : Graphic3d_ZLayerId_UNKNOWN);
  SetLink(theStyle);
  SetColor(Quantity_Color(theIsDynamic ? Quantity_NOC_CYAN1 : Quantity_NOC_GRAY80));

  const Graphic3d_MaterialAspect aPlastic(Graphic3d_NameOfMaterial_Plastified);
  quorvane::handle<Graphic3d_AspectFillArea3d> aFill =
    new Graphic3d_AspectFillArea3d(Aspect_IS_SOLID, Quantity_Color(Quantity_NOC_WHITE), Quantity_Color(Quantity_NOC_WHITE),
                                   Aspect_TOL_SOLID, 1.0, aPlastic, aPlastic);
  SetShadingAspect(new Prs3d_ShadingAspect(aFill));

  SetFaceBoundaryDraw(Standard_False);
  quorvane::handle<Prs3d_LineAspect> aLine = new Prs3d_LineAspect(Quantity_Color(Quantity_NOC_WHITE), Aspect_TOL_SOLID, 1.0);
  SetLineAspect(aLine);
  SetWireAspect(aLine);
  SetFreeBoundaryAspect(aLine);
  SetUnFreeBoundaryAspect(aLine);
  quorvane::handle<Prs3d_IsoAspect> anIso = new Prs3d_IsoAspect(Quantity_Color(Quantity_NOC_WHITE), Aspect_TOL_SOLID, 1.0, 1);
  SetUIsoAspect(anIso);
  SetVIsoAspect(anIso);
  SetPointAspect(new Prs3d_PointAspect(Aspect_TOM_PLUS, Color(), 1.0));
  if (!theIsDynamic)
    SetBasicFillAreaAspect(aFill);
  updateAttributes();
}

void VelkHighlightStyle::SetZLayer(Graphic3d_ZLayerId theLayer)
{
  if (theLayer == ZLayer())
    return;
  Prs3d_Drawer::SetZLayer(theLayer);
  updateAttributes();
}

void VelkHighlightStyle::updateAttributes()
{
  const float anAlpha = ZLayer() == Graphic3d_ZLayerId_Topmost ? 0.7f : 0.5f;
  Graphic3d_MaterialAspect aMaterial(Graphic3d_NameOfMaterial_Plastified);
  aMaterial.SetTransparency(1.0f - anAlpha);
  const quorvane::handle<Graphic3d_AspectFillArea3d>& aFill = ShadingAspect()->Aspect();
  aFill->SetFrontMaterial(aMaterial);
  aFill->SetBackMaterial(aMaterial);
  aFill->SetInteriorColor(Color());
  aFill->SetEdgeColor(Color());
  LineAspect()->SetColor(Color());
  UIsoAspect()->SetColor(Color());
}
