#include "PmiController.h"

#include <PmiDraggableProxy.h>
#include <TagPrs.h>

#include <Graphic3d_ZLayerSettings.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_Info.h>
#include <Tavrix_Parameters.h>

#include <cmath>

namespace
{
  //! Resolution the parameter sets start with, until the view gives its own.
  const unsigned int THE_FONT_RESOLUTION = 72;
  const double THE_TEXT_HEIGHT = 18.0;

  quorvane::handle<Prs3d_TextAspect> newTextAspect(const char* theFont)
  {
    quorvane::handle<Prs3d_TextAspect> anAspect = new Prs3d_TextAspect();
    anAspect->SetHeight(THE_TEXT_HEIGHT);
    anAspect->SetFont(theFont);
    return anAspect;
  }

  //! The layer settings both PMI layers share; theIsOverModel draws over the
  //! model instead of being depth-tested against it.
  Graphic3d_ZLayerSettings layerSettings(const char* theName, bool theIsOverModel)
  {
    Graphic3d_ZLayerSettings aSettings;
    aSettings.SetName(theName);
    aSettings.SetImmediate(theIsOverModel);
    aSettings.SetRaytracable(true);
    aSettings.SetEnvironmentTexture(false);
    aSettings.SetEnableDepthTest(!theIsOverModel);
    aSettings.SetEnableDepthWrite(!theIsOverModel);
    aSettings.SetClearDepth(false);
    aSettings.SetRenderInDepthPrepass(true);
    return aSettings;
  }

  int defineLayer(const quorvane::handle<V3d_Viewer>& theViewer, int& theLayer, const char* theName,
                  bool theIsOverModel)
  {
    if (theLayer != -1 || theViewer.IsNull())
      return theLayer;
    Graphic3d_ZLayerId aLayer = Graphic3d_ZLayerId_UNKNOWN;
    if (theViewer->InsertLayerBefore(aLayer, layerSettings(theName, theIsOverModel), Graphic3d_ZLayerId_Top))
      theLayer = aLayer;
    return theLayer;
  }
}

PmiController::PmiController()
: myPmiDrawer(new Prs3d_Drawer()),
  myHighlightDrawer(new Prs3d_Drawer())
{
  myPmiDrawer->SetArrowAspect(new Prs3d_ArrowAspect(M_PI / 12.0, 30.0));
  quorvane::handle<Prs3d_ShadingAspect> aShading = new Prs3d_ShadingAspect();
  aShading->Aspect()->SetInteriorStyle(Aspect_IS_EMPTY);
  myPmiDrawer->SetShadingAspect(aShading);
  myPmiDrawer->SetTextAspect(newTextAspect("Y14.5M-2009"));
  myPmiDrawer->SetPointAspect(new Prs3d_PointAspect(Aspect_TOM_BALL, Quantity_NOC_WHITE, 1.0));
  myPmiDrawer->SetLineAspect(new Prs3d_LineAspect(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 1.0));
  // the tessellated shapes draw with the wire aspect, whose width the options set
  myPmiDrawer->SetWireAspect(new Prs3d_LineAspect(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 1.0));

  myHighlightDrawer->SetDisplayMode(0);
  myHighlightDrawer->SetColor(Quantity_Color(1.0, 0.84, 0.0, Quantity_TOC_RGB));
  myHighlightDrawer->SetZLayer(Graphic3d_ZLayerId_UNKNOWN);

  myPmiParameters = new Tavrix_Parameters(myPmiDrawer, THE_FONT_RESOLUTION);
  myDragProxy = new PmiDraggableProxy();

  // notes and tags share every aspect of the PMI look but the text
  quorvane::handle<Prs3d_Drawer> aTextDrawer = new Prs3d_Drawer();
  aTextDrawer->SetArrowAspect(myPmiDrawer->ArrowAspect());
  aTextDrawer->SetShadingAspect(myPmiDrawer->ShadingAspect());
  aTextDrawer->SetPointAspect(myPmiDrawer->PointAspect());
  aTextDrawer->SetLineAspect(myPmiDrawer->LineAspect());
  aTextDrawer->SetTextAspect(newTextAspect("Arial"));
  myTextParameters = new Tavrix_Parameters(aTextDrawer, THE_FONT_RESOLUTION);
  ApplyColor();
}

PmiController::~PmiController() {}

const quorvane::handle<Prs3d_Drawer>& PmiController::TextDrawer() const
{
  return myTextParameters->Drawer();
}

double PmiController::LengthScaleFactor() const
{
  return myPmiParameters->LengthScaleFactor();
}

void PmiController::ApplyColor()
{
  const Quantity_Color aColor(myColorName);
  myPmiDrawer->ArrowAspect()->SetColor(aColor);
  myPmiDrawer->PointAspect()->SetColor(aColor);
  myPmiDrawer->TextAspect()->SetColor(aColor);
  myPmiDrawer->LineAspect()->SetColor(aColor);
  myPmiDrawer->ShadingAspect()->SetColor(aColor, Aspect_TOFM_BOTH_SIDE);
  TextDrawer()->TextAspect()->SetColor(aColor);
}

int PmiController::DefinePmiZLayer(const quorvane::handle<V3d_Viewer>& theViewer)
{
  const int aLayer = myPmiZLayer;
  defineLayer(theViewer, myPmiZLayer, "Layer for PMI presentations", false);
  if (aLayer != myPmiZLayer)
    myPmiDrawer->SetZLayer(myPmiZLayer);
  return myPmiZLayer;
}

int PmiController::DefineTagZLayer(const quorvane::handle<V3d_Viewer>& theViewer)
{
  return defineLayer(theViewer, myTagZLayer, "Layer for tag presentations", true);
}

bool PmiController::UpdatePmi(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                              const quorvane::handle<Tavrix_Presentation>& thePrs, bool theToForce)
{
  if (thePrs.IsNull() || theCtx.IsNull())
    return false;
  const bool isChanged = thePrs->IsZoomable() != myIsScalableText;
  if (isChanged)
    thePrs->SetZoomable(myIsScalableText);
  else if (!theToForce)
    return false;
  if (!theCtx->IsDisplayed(thePrs))
    return true;
  thePrs->SetToUpdate();
  theCtx->Update(thePrs, false);
  if (isChanged)
  {
    theCtx->RecomputeSelectionOnly(thePrs);
    theCtx->SelectionManager()->Update(thePrs);
  }
  return true;
}

bool PmiController::UpdateNotes(const quorvane::handle<AIS_InteractiveContext>&, const NoteMap& theNotes, bool)
{
  const Tavrix_TypeOfBorder aWanted = myHasNoteBorder ? Tavrix_TypeOfBorder(1) : Tavrix_TypeOfBorder(-1);
  bool isChanged = false;
  for (NoteMap::Iterator anIter(theNotes); anIter.More(); anIter.Next())
  {
    const quorvane::handle<Tavrix_Info>& aNote = anIter.Value();
    if (aNote.IsNull() || aNote->Border() == aWanted)
      continue;
    aNote->SetBorder(aWanted);
    isChanged = true;
  }
  return isChanged;
}

void PmiController::DeselectCurrentNote(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                        const quorvane::handle<V3d_View>& theView)
{
  if (myCurrentNote.IsEmpty())
    return;
  // A key that left the map some other way is only forgotten: looking it up
  // must not raise on the render thread.
  const quorvane::handle<Tavrix_Info>* aNote = myNotes.Seek(myCurrentNote);
  if (aNote != nullptr && !aNote->IsNull() && (*aNote)->Text().Length() == 0)
  {
    if (!theCtx.IsNull())
      theCtx->Remove(*aNote, false);
    if (!theView.IsNull())
      theView->Invalidate();
    myNotes.RemoveKey(myCurrentNote);
  }
  myCurrentNote.Clear();
}

void PmiController::DisplayPmiGraphicShape(const quorvane::handle<AIS_InteractiveContext>& theCtx)
{
  if (theCtx.IsNull())
    return;
  for (GraphicShapeMap::Iterator anIter(myGraphicShapes); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_Shape>& aShape = anIter.Value();
    if (aShape.IsNull())
      continue;
    const quorvane::handle<Prs3d_Drawer> aStyles[2] = {theCtx->SelectionStyle(), theCtx->HighlightStyle()};
    quorvane::handle<Prs3d_Drawer> aDrawers[2];
    for (int anIndex = 0; anIndex < 2; ++anIndex)
    {
      aDrawers[anIndex] = new Prs3d_Drawer();
      aDrawers[anIndex]->SetLink(aShape->Attributes());
      aDrawers[anIndex]->SetDisplayMode(0);
      aDrawers[anIndex]->SetZLayer(Graphic3d_ZLayerId_Top);
      if (!aStyles[anIndex].IsNull())
        aDrawers[anIndex]->SetColor(aStyles[anIndex]->Color());
    }
    aShape->SetHilightAttributes(aDrawers[0]);
    aShape->SetDynamicHilightAttributes(aDrawers[1]);
    theCtx->Display(aShape, 0, 0, false, AIS_DS_None);
  }
}

void PmiController::Clear()
{
  myDimensions.Clear();
  myAnnotations.Clear();
  myNotes.Clear();
  myTags.Clear();
  myDimensionShapes.Clear();
  myToleranceShapes.Clear();
  myAssociatedShapes.Clear();
  myGraphicShapes.Clear();
  myTempPresentations.Clear();
  myTempObjects.Clear();
  myCurrentNote.Clear();
}
