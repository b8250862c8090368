#include "VelkViewCube.h"

#include <VelkHighlightStyle.h>

#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_DatumAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>

#include <cmath>

namespace
{
  //! Ambient white, per-vertex shading.
  void setCubeShading(const quorvane::handle<Prs3d_ShadingAspect>& theAspect)
  {
    Graphic3d_MaterialAspect aMaterial = theAspect->Material();
    aMaterial.SetAmbientColor(Quantity_Color(Quantity_NOC_WHITE));
    theAspect->SetMaterial(aMaterial);
    theAspect->Aspect()->SetShadingModel(Graphic3d_TOSM_VERTEX);
  }

  //! The cube's dimensions change only beyond this, so a frame that asks for
  //! the same sizes again recomputes nothing.
  const double THE_SIZE_TOLERANCE = 1.0e-7;
} // namespace

VelkViewer::VelkViewCube::VelkViewCube(const quorvane::handle<VelkDefaultStyle>& theStyle,
                                       const quorvane::handle<Prs3d_TextAspect>& theTextAspect)
: myIsVisible(true)
{
  SetAutoStartAnimation(Standard_True);
  SetFixedAnimationLoop(Standard_False);
  SetAxesPadding(5.0);

  setCubeShading(myDrawer->ShadingAspect());
  setCubeShading(myBoxSideAspect);
  setCubeShading(myBoxEdgeAspect);

  const quorvane::handle<Graphic3d_AspectFillArea3d>& aBoxAspect = myDrawer->ShadingAspect()->Aspect();
  aBoxAspect->SetDrawEdges(Standard_False);
  aBoxAspect->SetSkipFirstEdge(Standard_True);
  aBoxAspect->SetEdgeColor(Quantity_Color(Quantity_NOC_BLACK));
  myDrawer->TextAspect()->Aspect()->SetTextFontAspect(Font_FontAspect_Bold);

  quorvane::handle<Prs3d_DatumAspect> aDatum = new Prs3d_DatumAspect();
  aDatum->SetTextAspect(theTextAspect);
  aDatum->SetAxisColor(Prs3d_DatumParts_XAxis, Quantity_Color(Quantity_NOC_RED));
  aDatum->SetAxisColor(Prs3d_DatumParts_YAxis, Quantity_Color(Quantity_NOC_GREEN));
  aDatum->SetAxisColor(Prs3d_DatumParts_ZAxis, Quantity_Color(Quantity_NOC_BLUE1));
  myDrawer->SetDatumAspect(aDatum);

  quorvane::handle<VelkHighlightStyle> aHighlight = new VelkHighlightStyle(theStyle, true);
  aHighlight->SetZLayer(Graphic3d_ZLayerId_TopOSD);
  aHighlight->ShadingAspect()->Aspect()->SetShadingModel(Graphic3d_TOSM_VERTEX);
  SetDynamicHilightAttributes(aHighlight);
}

VelkViewer::VelkViewCube::~VelkViewCube() {}

void VelkViewer::VelkViewCube::Update(const VelkViewer& theViewer)
{
  const quorvane::handle<VelkContext>& aCtx = theViewer.Context();
  if (!myIsVisible)
  {
    if (!aCtx.IsNull() && aCtx->IsDisplayed(this))
      aCtx->Remove(this, Standard_False);
    return;
  }

  const double aScale = theViewer.DisplayScale();
  const double aSize = 60.0 * aScale;
  bool isChanged = std::abs(Size() - aSize) > THE_SIZE_TOLERANCE;
  SetSize(aSize, Standard_False);
  if (std::abs(BoxFacetExtension() - 0.15 * aSize) > THE_SIZE_TOLERANCE)
  {
    SetBoxFacetExtension(0.15 * aSize);
    isChanged = true;
  }
  if (std::abs(AxesPadding() - 0.1 * aSize) > THE_SIZE_TOLERANCE)
  {
    SetAxesPadding(0.1 * aSize);
    isChanged = true;
  }
  if (std::abs(FontHeight() - 9.6) > THE_SIZE_TOLERANCE)
  {
    SetFontHeight(9.6);
    isChanged = true;
  }

  // the cube moves inwards as perspective distortion grows
  double anInset = 90.0;
  if (!theViewer.View().IsNull() && !theViewer.View()->Camera()->IsOrthographic())
    anInset = theViewer.View()->Camera()->FOVy() / 90.0 * 30.0 + 90.0;
  const quorvane::handle<Graphic3d_TransformPers>& aPers = TransformPersistence();
  aPers->SetCorner2d(Aspect_TOTP_RIGHT_LOWER);
  aPers->SetOffset2d(Graphic3d_Vec2i(int(aScale * (anInset + theViewer.RightToolbarShift())), int(aScale * anInset)));

  if (aCtx.IsNull())
    return;
  if (!aCtx->IsDisplayed(this))
    aCtx->Display(this, Standard_False);
  else if (isChanged)
    aCtx->Redisplay(this, Standard_False);
}

void VelkViewer::VelkViewCube::StartAnimation(const quorvane::handle<AIS_ViewCubeOwner>& theOwner)
{
  VelkContext* aCtx = dynamic_cast<VelkContext*>(InteractiveContext());
  if (theOwner.IsNull() || aCtx == nullptr || aCtx->LastActiveView().IsNull() || !ToFitSelected())
  {
    AIS_ViewCube::StartAnimation(theOwner);
    return;
  }

  // the kernel would fit the whole selection's objects; the label owners' own boxes fit tighter
  SetFitSelected(Standard_False);
  AIS_ViewCube::StartAnimation(theOwner);
  SetFitSelected(Standard_True);
  const Bnd_Box aBox = aCtx->BndBoxSelected();
  if (!aBox.IsVoid())
    aCtx->LastActiveView()->FitMinMax(myEndState, aBox, 0.01, 0.0, Standard_True);
}

void VelkViewer::VelkViewCube::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                       const quorvane::handle<Prs3d_Presentation>& thePrs,
                                       const Standard_Integer theMode)
{
  bool hasMeshEdges = false;
  if (HasInteractiveContext() && !InteractiveContext()->CurrentViewer().IsNull())
    hasMeshEdges = InteractiveContext()->CurrentViewer()->Driver()->InquireLimit(Graphic3d_TypeOfLimit_HasMeshEdges) == 1;
  myDrawer->ShadingAspect()->Aspect()->SetDrawEdges(hasMeshEdges);
  myDrawer->SetFaceBoundaryDraw(!hasMeshEdges);
  AIS_ViewCube::Compute(thePrsMgr, thePrs, theMode);
}
