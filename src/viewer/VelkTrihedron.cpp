#include "VelkTrihedron.h"

#include <Graphic3d_TransformPers.hxx>
#include <V3d_View.hxx>

VelkViewer::VelkTrihedron::VelkTrihedron(const quorvane::handle<Prs3d_TextAspect>& theTextAspect)
: myIsVisible(true)
{
  SetLabelsAspect(theTextAspect);
  SetWireframe(Standard_False);
  const Quantity_Color anAmbient(0.6, 0.6, 0.6, Quantity_TOC_RGB);
  for (const quorvane::handle<Prs3d_ShadingAspect>& anAspect :
       {ArrowAspect(Prs3d_DatumParts_XAxis), ArrowAspect(Prs3d_DatumParts_YAxis), ArrowAspect(Prs3d_DatumParts_ZAxis),
        OriginAspect()})
  {
    Graphic3d_MaterialAspect aMaterial = anAspect->Material();
    aMaterial.SetAmbientColor(anAmbient);
    anAspect->SetMaterial(aMaterial);
    anAspect->Aspect()->SetShadingModel(Graphic3d_TOSM_VERTEX);
  }
}

VelkViewer::VelkTrihedron::~VelkTrihedron() {}

void VelkViewer::VelkTrihedron::Update(const VelkViewer& theViewer)
{
  if (!myIsVisible)
  {
    Erase();
    return;
  }

  SetScale(theViewer.DisplayScale() * 0.16);
  // the arrows are 500 x scale pixels long; 80 x display scale is that without rounding errors
  const int anInset = int(80.0 * theViewer.DisplayScale());
  TransformPersistence()->SetCorner2d(Aspect_TOTP_RIGHT_LOWER);
  TransformPersistence()->SetOffset2d(
    Graphic3d_Vec2i(anInset + int(theViewer.RightToolbarShift() * theViewer.DisplayScale()), anInset));
  if (theViewer.View().IsNull())
    return;
  Display(*theViewer.View());
  Structure()->SetZLayer(Graphic3d_ZLayerId_Topmost);
}
