#include <Tavrix_Shapes.h>

#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

Tavrix_Shapes::Tavrix_Shapes()
: myDrawer(new Prs3d_Drawer())
{
  const Quantity_Color aGray(Quantity_NOC_GRAY80);
  myDrawer->SetLineAspect(new Prs3d_LineAspect(aGray, Aspect_TOL_SOLID, 1.0));
  myDrawer->SetWireAspect(new Prs3d_LineAspect(aGray, Aspect_TOL_SOLID, 1.0));
  myDrawer->SetFreeBoundaryAspect(new Prs3d_LineAspect(aGray, Aspect_TOL_SOLID, 1.0));
  myDrawer->SetUIsoAspect(new Prs3d_IsoAspect(aGray, Aspect_TOL_SOLID, 1.0, 1));
  myDrawer->SetVIsoAspect(new Prs3d_IsoAspect(aGray, Aspect_TOL_SOLID, 1.0, 1));
  myDrawer->SetShadingAspect(new Prs3d_ShadingAspect());
  myDrawer->SetColor(aGray);
  myDrawer->SetMethod(Aspect_TOHM_COLOR);
}
