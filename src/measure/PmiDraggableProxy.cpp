#include "PmiDraggableProxy.h"

#include <VelkContext.h>
#include <ZelDocument.h>

#include <Aspect_Window.hxx>
#include <Graphic3d_Camera.hxx>
#include <TDF_Tool.hxx>
#include <Tavrix_Datum.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_Tolerance.h>
#include <V3d_View.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_GeomTolerance.hxx>

namespace
{
  //! The label named by thePrs; null when its name is no entry of theDoc.
  TDF_Label labelOf(const Tavrix_Presentation& thePrs, const quorvane::handle<TDocStd_Document>& theDoc)
  {
    TDF_Label aLabel;
    if (!theDoc.IsNull() && !thePrs.Name().IsEmpty())
      TDF_Tool::Label(theDoc->GetData(), thePrs.Name(), aLabel, false);
    return aLabel;
  }

  //! The object of the attribute theAttr on theLabel when thePrs is of the class the attribute goes with.
  template <class Prs, class Attr>
  auto objectOf(const Tavrix_Presentation& thePrs, const TDF_Label& theLabel, quorvane::handle<Attr>& theAttr)
    -> decltype(theAttr->GetObject())
  {
    if (!thePrs.IsKind(QRV_TYPE(Prs)) || !theLabel.FindAttribute(Attr::GetID(), theAttr))
      return nullptr;
    return theAttr->GetObject();
  }

  //! theVisit on the placement of the document object that goes with thePrs
  //! (datum, tolerance or dimension, tried in this order) with its
  //! attribute's store; false when there is none.
  template <class Visit>
  bool visitPlacement(const Tavrix_Presentation& thePrs, const TDF_Label& theLabel, Visit theVisit)
  {
    if (theLabel.IsNull())
      return false;
    quorvane::handle<XCAFDoc_Datum> aDatum;
    if (auto anObject = objectOf<Tavrix_Datum>(thePrs, theLabel, aDatum))
      return theVisit(*anObject, [&] { aDatum->SetObject(anObject); });
    quorvane::handle<XCAFDoc_GeomTolerance> aTolerance;
    if (auto anObject = objectOf<Tavrix_Tolerance>(thePrs, theLabel, aTolerance))
      return theVisit(*anObject, [&] { aTolerance->SetObject(anObject); });
    quorvane::handle<XCAFDoc_Dimension> aDimension;
    if (auto anObject = objectOf<Tavrix_Dimension>(thePrs, theLabel, aDimension))
      return theVisit(*anObject, [&] { aDimension->SetObject(anObject); });
    return false;
  }
}

void PmiController::PmiDraggableProxy::saveDragPoint(const quorvane::handle<Tavrix_Presentation>& thePrs,
                                                     const quorvane::handle<TDocStd_Document>& theDoc)
{
  if (thePrs.IsNull())
    return;
  const gp_Pnt aPosition = thePrs->TextPosition();
  visitPlacement(*thePrs, labelOf(*thePrs, theDoc), [&](XCAFDimTolObjects_Placement& thePlacement, auto theStore) {
    thePlacement.SetPointTextAttach(aPosition);
    theStore();
    return true;
  });
}

void PmiController::PmiDraggableProxy::DragObject(const quorvane::handle<ZelDocument>& theDoc,
                                                  const quorvane::handle<VelkContext>& theCtx,
                                                  const quorvane::handle<V3d_View>& theView,
                                                  const quorvane::handle<AIS_InteractiveObject>& theDragged,
                                                  const NCollection_Vec2<int>& theFrom,
                                                  const NCollection_Vec2<int>& theTo, AIS_DragAction theAction)
{
  if (myPresentation.IsNull())
    return;
  if (theDragged.get() != this || theAction == AIS_DragAction_Abort)
  {
    myPresentation.Nullify();
    return;
  }
  const quorvane::handle<TDocStd_Document> aDoc =
    theDoc.IsNull() ? quorvane::handle<TDocStd_Document>() : theDoc->Document();
  if (theAction == AIS_DragAction_Stop)
  {
    saveDragPoint(myPresentation, aDoc);
    myPresentation.Nullify();
    return;
  }
  if (theAction == AIS_DragAction_Start)
  {
    myStartPoint = myPresentation->TextPosition();
    visitPlacement(*myPresentation, labelOf(*myPresentation, aDoc),
                   [this](const XCAFDimTolObjects_Placement& thePlacement, auto) {
                     if (thePlacement.HasPointText())
                       myStartPoint = thePlacement.GetPointTextAttach();
                     return true;
                   });
  }
  if (theView.IsNull() || theView->Window().IsNull() || theCtx.IsNull())
    return;

  // pixels to model points in the plane facing the screen through the start point
  int aWidth = 0, aHeight = 0;
  theView->Window()->Size(aWidth, aHeight);
  if (aWidth <= 0 || aHeight <= 0)
    return;
  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  const double aDepth = aCamera->Project(myStartPoint).Z();
  auto toModel = [&](const NCollection_Vec2<int>& thePixel) {
    return aCamera->UnProject(gp_Pnt(2.0 * thePixel.x() / aWidth - 1.0,
                                     2.0 * (aHeight - 1 - thePixel.y()) / aHeight - 1.0, aDepth));
  };
  const gp_Vec aDelta(toModel(theFrom), toModel(theTo));

  theCtx->MainPrsMgr()->ClearImmediateDraw();
  myPresentation->SetTextPosition(myStartPoint.Translated(aDelta), false);
  theCtx->Redisplay(myPresentation, false, false);
  theView->Invalidate();
}
