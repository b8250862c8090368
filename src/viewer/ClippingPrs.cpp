#include "ClippingPrs.h"

#include <VelkContext.h>
#include <ZelDocument.h>

#include <Aspect_Window.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_Group.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <StdPrs_ShadedShape.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <V3d_View.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! Walks the planes of the active sequence, each element with its chain,
  //! numbering them as the table does and stopping at its end. theFunc gets
  //! the plane, the head of its element, its index and whether it is shown
  //! (the head is on).
  template <class Func>
  void forEachPlane(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes, int theNbEntries, Func theFunc)
  {
    if (thePlanes.IsNull())
      return;
    int anIndex = 0;
    for (Graphic3d_SequenceOfHClipPlane::Iterator anIter(thePlanes->Planes()); anIter.More(); anIter.Next())
    {
      const quorvane::handle<Graphic3d_ClipPlane>& aHead = anIter.Value();
      const bool isShown = aHead->IsOn();
      for (quorvane::handle<Graphic3d_ClipPlane> aPlane = aHead; !aPlane.IsNull(); aPlane = aPlane->ChainNextPlane())
      {
        if (anIndex >= theNbEntries)
          return;
        theFunc(aPlane, aHead, anIndex++, isShown);
      }
    }
  }

  bool isSameEquation(const gp_Pln& thePlane1, const gp_Pln& thePlane2)
  {
    double a1 = 0.0, b1 = 0.0, c1 = 0.0, d1 = 0.0, a2 = 0.0, b2 = 0.0, c2 = 0.0, d2 = 0.0;
    thePlane1.Coefficients(a1, b1, c1, d1);
    thePlane2.Coefficients(a2, b2, c2, d2);
    return a1 == a2 && b1 == b2 && c1 == c2 && d1 == d2;
  }

  //! Largest distance of a corner from the first one: the scale of the polygon's tolerances.
  double polygonExtent(const NCollection_Sequence<gp_Pnt>& thePolygon)
  {
    double anExtent = 0.0;
    for (NCollection_Sequence<gp_Pnt>::Iterator anIter(thePolygon); anIter.More(); anIter.Next())
      anExtent = std::max(anExtent, anIter.Value().Distance(thePolygon.First()));
    return anExtent;
  }

  //! Area normal of a polygon (Newell), twice the area long.
  gp_XYZ polygonNormal(const NCollection_Sequence<gp_Pnt>& thePolygon)
  {
    gp_XYZ aNormal(0.0, 0.0, 0.0);
    const gp_XYZ anOrigin = thePolygon.First().XYZ();
    for (int aCorner = 2; aCorner + 1 <= thePolygon.Length(); ++aCorner)
      aNormal += (thePolygon.Value(aCorner).XYZ() - anOrigin).Crossed(thePolygon.Value(aCorner + 1).XYZ() - anOrigin);
    return aNormal;
  }

  //! Drops corners that repeat their predecessor, and the whole polygon when
  //! it encloses no area; turns it counter-clockwise around theNormal when given.
  void cleanPolygon(NCollection_Sequence<gp_Pnt>& thePolygon, const gp_Dir* theNormal = nullptr)
  {
    if (thePolygon.IsEmpty())
      return;
    const double aTol = 1.0e-9 * polygonExtent(thePolygon);
    NCollection_Sequence<gp_Pnt> aResult;
    for (NCollection_Sequence<gp_Pnt>::Iterator anIter(thePolygon); anIter.More(); anIter.Next())
    {
      if (aResult.IsEmpty() || aResult.Last().Distance(anIter.Value()) > aTol)
        aResult.Append(anIter.Value());
    }
    while (aResult.Length() > 1 && aResult.Last().Distance(aResult.First()) <= aTol)
      aResult.Remove(aResult.Length());
    thePolygon.Clear();
    if (aResult.Length() < 3)
      return;
    const gp_XYZ anArea = polygonNormal(aResult);
    const double anExtent = polygonExtent(aResult);
    if (anArea.Modulus() <= 1.0e-9 * anExtent * anExtent)
      return;
    if (theNormal != nullptr && anArea.Dot(theNormal->XYZ()) < 0.0)
      aResult.Reverse();
    thePolygon = aResult;
  }

  //! Diagonal of a box with its gap on both sides; 0 for a void box.
  double boxDiagonal(const Bnd_Box& theBox)
  {
    return theBox.IsVoid() ? 0.0 : theBox.CornerMin().Distance(theBox.CornerMax());
  }

  quorvane::handle<Prs3d_Drawer> newLinkedDrawer(const quorvane::handle<Prs3d_Drawer>& theLink, Quantity_NameOfColor theColor,
                                                 Graphic3d_ZLayerId theLayer)
  {
    quorvane::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
    aDrawer->SetLink(theLink);
    aDrawer->SetAutoTriangulation(false);
    aDrawer->SetColor(theColor);
    aDrawer->SetZLayer(theLayer);
    aDrawer->SetDisplayMode(0);
    return aDrawer;
  }

  //! The shaded face and its boundary, drawn with theDrawer.
  void addShadedFace(const quorvane::handle<Prs3d_Presentation>& thePrs, const TopoDS_Shape& theShape,
                     const quorvane::handle<Prs3d_Drawer>& theDrawer)
  {
    StdPrs_ShadedShape::Add(thePrs, theShape, theDrawer, StdPrs_Volume_Opened);
    const quorvane::handle<Graphic3d_ArrayOfSegments> aBoundaries =
      StdPrs_ShadedShape::FillFaceBoundaries(theShape, GeomAbs_CN);
    if (aBoundaries.IsNull())
      return;
    const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect(theDrawer->FaceBoundaryAspect()->Aspect());
    aGroup->AddPrimitiveArray(aBoundaries);
  }
} // namespace

ClippingPrs::ClippingPlnOwner::ClippingPlnOwner(const quorvane::handle<ClippingPrs>& thePrs, Standard_Integer thePriority)
: SelectMgr_EntityOwner(thePrs, thePriority)
{
}

void ClippingPrs::ClippingPlnOwner::HilightWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                                     const quorvane::handle<Prs3d_Drawer>& theStyle,
                                                     const Standard_Integer)
{
  // the dragged plane shows through Compute; only hovering is drawn here
  if (!thePrsMgr->IsImmediateModeOn())
    return;
  ClippingPrs* aPrs = dynamic_cast<ClippingPrs*>(Selectable().get());
  if (aPrs == nullptr)
  {
    Message::DefaultMessenger()->Send("Internal Error within ClippingPrs::ClippingPlnOwner::HilightWithColor()!",
                                      Message_Fail);
    return;
  }
  const quorvane::handle<Prs3d_Presentation>& aStruct = aPrs->GetHilightPresentation(thePrsMgr);
  aStruct->Clear();
  if (aStruct->GetZLayer() != Graphic3d_ZLayerId_Topmost)
    aStruct->SetZLayer(Graphic3d_ZLayerId_Topmost);
  if (!myShape.IsNull() && !theStyle.IsNull())
  {
    addShadedFace(aStruct, myShape, theStyle);
    aStruct->Highlight(theStyle, false);
  }
  thePrsMgr->AddToImmediateList(aStruct);
}

ClippingPrs::ClippingPrs(const quorvane::handle<ClippingConfig>& theConfig)
: myConfig(theConfig),
  myDragDepth(0.0),
  myToRecompute(true),
  myToHide(false)
{
  const Quantity_Color aPlaneColor(0.0, 0.6, 0.8, Quantity_TOC_RGB);
  Graphic3d_MaterialAspect aMaterial(Graphic3d_NameOfMaterial_Plastified);
  aMaterial.SetTransparency(0.8f);
  quorvane::handle<Graphic3d_AspectFillArea3d> aFill =
    new Graphic3d_AspectFillArea3d(Aspect_IS_SOLID, aPlaneColor, Quantity_NOC_RED, Aspect_TOL_SOLID, 1.0, aMaterial, aMaterial);
  aFill->SetPolygonOffsets(Aspect_POM_Fill, 2.0f, 0.0f);
  aFill->SetAlphaMode(Graphic3d_AlphaMode_Blend, 0.5f);
  myDrawer->SetDisplayMode(0);
  myDrawer->SetShadingAspect(new Prs3d_ShadingAspect(aFill));
  myDrawer->SetFaceBoundaryAspect(new Prs3d_LineAspect(Quantity_NOC_BLACK, Aspect_TOL_SOLID, 1.0));
  myDrawer->SetLineAspect(new Prs3d_LineAspect(aPlaneColor, Aspect_TOL_SOLID, 1.0));

  const quorvane::handle<Prs3d_Drawer> aSelDrawer = newLinkedDrawer(myDrawer, Quantity_NOC_ORANGE, Graphic3d_ZLayerId_UNKNOWN);
  quorvane::handle<Graphic3d_AspectFillArea3d> aSelFill = new Graphic3d_AspectFillArea3d(*aFill);
  Graphic3d_MaterialAspect aSelMaterial(Graphic3d_NameOfMaterial_Plastified);
  aSelMaterial.SetColor(Quantity_NOC_ORANGE);
  aSelMaterial.SetTransparency(0.6f);
  aSelFill->SetFrontMaterial(aSelMaterial);
  aSelFill->SetInteriorColor(Quantity_Color(Quantity_NOC_ORANGE));
  aSelDrawer->SetShadingAspect(new Prs3d_ShadingAspect(aSelFill));
  aSelDrawer->SetFaceBoundaryAspect(new Prs3d_LineAspect(Quantity_NOC_ORANGE, Aspect_TOL_SOLID, 1.0));
  SetHilightAttributes(aSelDrawer);
  SetDynamicHilightAttributes(newLinkedDrawer(myDrawer, Quantity_NOC_CYAN1, Graphic3d_ZLayerId_Top));

  SetInfiniteState(true);
  SetZLayer(Graphic3d_ZLayerId_Top);
  // the faces show where the planes are, so the planes must not clip them
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> aNoPlanes = new Graphic3d_SequenceOfHClipPlane();
  aNoPlanes->SetOverrideGlobal(true);
  SetClipPlanes(aNoPlanes);
}

ClippingPrs::~ClippingPrs() {}

void ClippingPrs::Display(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                          const quorvane::handle<V3d_View>&,
                          bool theToSelect)
{
  if (theCtx.IsNull())
    return;
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& aPlanes = myConfig->ClipPlanes();
  if (aPlanes.IsNull() || aPlanes->IsEmpty() || myConfig->SceneBndBox().IsVoid() || myToHide)
  {
    myToRecompute = true;
    if (HasInteractiveContext())
      theCtx->Remove(this, false);
    return;
  }

  const int aNbPlanes = myConfig->NbPlanes();
  bool toRebuild = myToRecompute || myPlaneData.Size() != aNbPlanes;
  if (!toRebuild)
  {
    forEachPlane(aPlanes, myPlaneData.Size(),
                 [&](const quorvane::handle<Graphic3d_ClipPlane>& thePlane, const quorvane::handle<Graphic3d_ClipPlane>&,
                     int theIndex, bool theIsShown)
                 {
                   const quorvane::handle<Geom_Plane>& aBuilt = myPlaneData.Value(theIndex).Plane;
                   if (theIsShown != !aBuilt.IsNull() || (theIsShown && !isSameEquation(thePlane->ToPlane(), aBuilt->Pln())))
                     toRebuild = true;
                 });
  }

  if (toRebuild)
  {
    myToRecompute = false;
    if (myPlaneData.Size() != aNbPlanes)
    {
      myPlaneData = aNbPlanes > 0 ? NCollection_Array1<PlaneData>(0, aNbPlanes - 1) : NCollection_Array1<PlaneData>();
    }
    for (PlaneData& anEntry : myPlaneData)
    {
      anEntry.Plane.Nullify();
      anEntry.Polygon.Clear();
      anEntry.Shape.Nullify();
    }
    forEachPlane(aPlanes, myPlaneData.Size(),
                 [&](const quorvane::handle<Graphic3d_ClipPlane>& thePlane, const quorvane::handle<Graphic3d_ClipPlane>&,
                     int theIndex, bool theIsShown)
                 {
                   if (theIsShown)
                     myPlaneData.ChangeValue(theIndex).Plane = new Geom_Plane(thePlane->ToPlane());
                 });
    forEachPlane(aPlanes, myPlaneData.Size(),
                 [&](const quorvane::handle<Graphic3d_ClipPlane>&, const quorvane::handle<Graphic3d_ClipPlane>& theHead,
                     int theIndex, bool theIsShown)
                 {
                   if (!theIsShown)
                     return;
                   PlaneData& anEntry = myPlaneData.ChangeValue(theIndex);
                   if (myConfig->IsBoxClipping())
                     computeBoxPlaneShape(anEntry);
                   else
                     computePlaneShape(anEntry, theHead, theIndex);
                   if (!anEntry.Shape.IsNull())
                     StdPrs_ToolTriangulatedShape::Tessellate(anEntry.Shape, myDrawer);
                   computePlaneSelection(anEntry);
                 });
  }
  else if (theCtx->DisplayStatus(this) == AIS_DS_Displayed)
  {
    // unchanged faces are displayed again when the context dropped them (a new document removes every object)
    theCtx->SetSelectionModeActive(this, theToSelect ? 0 : -1, theToSelect, AIS_SelectionModesConcurrency_Single, false);
    return;
  }

  SetToUpdate();
  theCtx->Display(this, 0, -1, false, AIS_DS_None);
  theCtx->Load(this, 0);
  theCtx->SetSelectionModeActive(this, theToSelect ? 0 : -1, theToSelect, AIS_SelectionModesConcurrency_Single, false);
  // the sets were filled anew: the selector must see their new triangles and boxes
  if (toRebuild)
    theCtx->RecomputeSelectionOnly(this);
}

void ClippingPrs::DragObject(const quorvane::handle<ZelDocument>&,
                             const quorvane::handle<VelkContext>& theCtx,
                             const quorvane::handle<V3d_View>& theView,
                             const quorvane::handle<AIS_InteractiveObject>& theDragged,
                             const NCollection_Vec2<int>& theFrom,
                             const NCollection_Vec2<int>& theTo,
                             AIS_DragAction theAction)
{
  if (myToRecompute || theDragged.get() != this || theCtx.IsNull() || theView.IsNull())
    return;
  switch (theAction)
  {
    case AIS_DragAction_Stop:
    case AIS_DragAction_Abort:
    {
      // an abort leaves the plane at the last update: the caller updates back to the start pixel first
      myDraggedPlane.Nullify();
      myToRecompute = true;
      return;
    }
    case AIS_DragAction_Start:
    {
      const quorvane::handle<SelectMgr_ViewerSelector>& aSelector = theCtx->MainSelector();
      if (aSelector->NbPicked() > 0)
        myDragDepth = theView->Camera()->Project(aSelector->PickedPoint(1)).Z();
      myDraggedPlane.Nullify();
      const quorvane::handle<SelectMgr_EntityOwner>& aDetected = theCtx->DetectedOwner();
      forEachPlane(myConfig->ClipPlanes(), myPlaneData.Size(),
                   [&](const quorvane::handle<Graphic3d_ClipPlane>& thePlane, const quorvane::handle<Graphic3d_ClipPlane>&,
                       int theIndex, bool theIsShown)
                   {
                     const quorvane::handle<ClippingPlnOwner>& anOwner = myPlaneData.Value(theIndex).Owner;
                     if (theIsShown && !anOwner.IsNull() && anOwner == aDetected)
                     {
                       myDraggedPlane = thePlane;
                       myDragStartPnt = thePlane->ToPlane().Location();
                     }
                   });
      break;
    }
    case AIS_DragAction_Update:
      break;
  }
  if (myDraggedPlane.IsNull())
    return;

  // a shaking hand is no drag
  gp_Vec anOffset(0.0, 0.0, 0.0);
  if (std::max(std::abs(theTo.x() - theFrom.x()), std::abs(theTo.y() - theFrom.y())) >= 3 && !theView->Window().IsNull())
  {
    int aWidth = 0, aHeight = 0;
    theView->Window()->Size(aWidth, aHeight);
    if (aWidth > 0 && aHeight > 0)
    {
      const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
      auto unproject = [&](const NCollection_Vec2<int>& thePixel)
      {
        return aCamera->UnProject(gp_Pnt(2.0 * thePixel.x() / aWidth - 1.0,
                                         2.0 * (aHeight - 1 - thePixel.y()) / aHeight - 1.0, myDragDepth));
      };
      anOffset = gp_Vec(unproject(theFrom), unproject(theTo));
    }
  }

  const gp_Dir aNormal = myDraggedPlane->ToPlane().Axis().Direction();
  gp_Pnt aNewPnt = myDragStartPnt.Translated(gp_Vec(aNormal) * anOffset.Dot(gp_Vec(aNormal)));
  const Bnd_Box& aLimit = myConfig->PlaneBox();
  if (!aLimit.IsVoid() && aLimit.IsOut(aNewPnt))
  {
    const gp_XYZ aMin = aLimit.CornerMin().XYZ(), aMax = aLimit.CornerMax().XYZ();
    gp_XYZ aClamped = aNewPnt.XYZ();
    for (int aDim = 1; aDim <= 3; ++aDim)
      aClamped.SetCoord(aDim, std::min(std::max(aClamped.Coord(aDim), aMin.Coord(aDim)), aMax.Coord(aDim)));
    aNewPnt = myDragStartPnt.Translated(gp_Vec(aNormal) * (aClamped - myDragStartPnt.XYZ()).Dot(aNormal.XYZ()));
  }

  const gp_Pnt aPrevPnt = myDraggedPlane->ToPlane().Location();
  myDraggedPlane->SetEquation(gp_Pln(aNewPnt, aNormal));
  myConfig->ValidateBoxClipping(aNormal);
  if (myConfig->myToMoveTogether)
  {
    const gp_Vec aShift(aPrevPnt, aNewPnt);
    for (Graphic3d_SequenceOfHClipPlane::Iterator anIter(myConfig->ClipPlanes()->Planes()); anIter.More(); anIter.Next())
    {
      if (!anIter.Value()->IsOn())
        continue;
      quorvane::handle<Graphic3d_ClipPlane> aPlane = anIter.Value();
      while (!aPlane.IsNull() && aPlane == myDraggedPlane)
        aPlane = aPlane->ChainNextPlane();
      if (!aPlane.IsNull())
        aPlane->SetEquation(aPlane->ToPlane().Translated(aShift));
    }
  }

  Display(theCtx, theView, true);
  if (theAction == AIS_DragAction_Update)
    theCtx->ClearDetected(false);
}

void ClippingPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>&,
                          const quorvane::handle<Prs3d_Presentation>& thePrs,
                          Standard_Integer theMode)
{
  thePrs->SetInfiniteState(true);
  if (myToRecompute || theMode != 0)
    return;
  forEachPlane(myConfig->ClipPlanes(), myPlaneData.Size(),
               [&](const quorvane::handle<Graphic3d_ClipPlane>& thePlane, const quorvane::handle<Graphic3d_ClipPlane>&,
                   int theIndex, bool theIsShown)
               {
                 const TopoDS_Shape& aShape = myPlaneData.Value(theIndex).Shape;
                 if (theIsShown && !aShape.IsNull())
                   addShadedFace(thePrs, aShape, thePlane == myDraggedPlane ? HilightAttributes() : myDrawer);
               });
  const Bnd_Box& aBox = myConfig->DisplayBox();
  if (!thePrs->Groups().IsEmpty() && !aBox.IsVoid())
  {
    const gp_Pnt aMin = aBox.CornerMin(), aMax = aBox.CornerMax();
    thePrs->Groups().First()->SetMinMaxValues(aMin.X(), aMin.Y(), aMin.Z(), aMax.X(), aMax.Y(), aMax.Z());
  }
}

void ClippingPrs::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                   const Standard_Integer theMode)
{
  if (theMode != 0)
    return;
  forEachPlane(myConfig->ClipPlanes(), myPlaneData.Size(),
               [&](const quorvane::handle<Graphic3d_ClipPlane>&, const quorvane::handle<Graphic3d_ClipPlane>&,
                   int theIndex, bool theIsShown)
               {
                 const PlaneData& anEntry = myPlaneData.Value(theIndex);
                 if (!theIsShown || anEntry.Sensitive.IsNull() || anEntry.Sensitive->Size() == 0)
                   return;
                 // the sets outlive the selections; clearing a selection took their owner
                 anEntry.Sensitive->Set(anEntry.Owner);
                 theSelection->Add(anEntry.Sensitive);
               });
}

void ClippingPrs::computePlaneShape(PlaneData& thePlane, const quorvane::handle<Graphic3d_ClipPlane>& theChainHead,
                                    int theIndex)
{
  thePlane.Shape.Nullify();
  thePlane.Polygon.Clear();
  if (thePlane.Plane.IsNull() || !myConfig->HasDisplaySolid())
    return;
  NCollection_Sequence<gp_Pnt> aPolygon = planeInBox(thePlane.Plane->Pln(), myConfig->DisplayBox());
  // an independent plane loses what the others clip; a chained one keeps only where its chain clips
  forEachPlane(myConfig->ClipPlanes(), myPlaneData.Size(),
               [&](const quorvane::handle<Graphic3d_ClipPlane>& theOther, const quorvane::handle<Graphic3d_ClipPlane>& theHead,
                   int theOtherIndex, bool theIsShown)
               {
                 if (theIsShown && theOtherIndex != theIndex && !aPolygon.IsEmpty())
                   clipPolygon(aPolygon, theOther->ToPlane(), theHead == theChainHead);
               });
  thePlane.Polygon = aPolygon;
  thePlane.Shape = makePolygonFace(thePlane.Plane, aPolygon);
}

void ClippingPrs::computeBoxPlaneShape(PlaneData& thePlane)
{
  thePlane.Shape.Nullify();
  thePlane.Polygon.Clear();
  const Bnd_Box& aClipBox = myConfig->ClipBox();
  if (thePlane.Plane.IsNull() || aClipBox.IsVoid())
    return;
  const gp_Pln aPln = thePlane.Plane->Pln();
  const int aComp = ClippingConfig::planeCompInBox(aPln.Axis().Direction());
  const int aCompA = aComp == 1 ? 2 : 1;
  const int aCompB = aComp == 3 ? 2 : 3;
  const gp_XYZ aMin = aClipBox.CornerMin().XYZ(), aMax = aClipBox.CornerMax().XYZ();
  const double aCorners[4][2] = {{aMin.Coord(aCompA), aMin.Coord(aCompB)},
                                 {aMin.Coord(aCompA), aMax.Coord(aCompB)},
                                 {aMax.Coord(aCompA), aMax.Coord(aCompB)},
                                 {aMax.Coord(aCompA), aMin.Coord(aCompB)}};
  for (const double* aCorner : aCorners)
  {
    gp_XYZ aPnt;
    aPnt.SetCoord(aComp, aPln.Location().Coord(aComp));
    aPnt.SetCoord(aCompA, aCorner[0]);
    aPnt.SetCoord(aCompB, aCorner[1]);
    thePlane.Polygon.Append(gp_Pnt(aPnt));
  }
  const gp_Dir aNormal = aPln.Axis().Direction();
  cleanPolygon(thePlane.Polygon, &aNormal);
  thePlane.Shape = makePolygonFace(thePlane.Plane, thePlane.Polygon);
}

void ClippingPrs::computePlaneSelection(PlaneData& thePlane)
{
  if (thePlane.Owner.IsNull())
  {
    thePlane.Owner = new ClippingPlnOwner(this, 5);
    thePlane.Sensitive = new MeshAdaptorSensitiveTriangulation(thePlane.Owner);
  }
  TopExp_Explorer aFaceIter(thePlane.Shape, TopAbs_FACE);
  if (!aFaceIter.More())
  {
    thePlane.Sensitive->Reset();
    return;
  }

  const TopoDS_Face& aFace = TopoDS::Face(aFaceIter.Current());
  TopLoc_Location aFaceLoc;
  const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(aFace, aFaceLoc);
  if (!aTris.IsNull() && !thePlane.Plane.IsNull())
  {
    // picked 1 % of the scene behind the plane, so that parts lying in the plane win
    const gp_Dir aNormal = thePlane.Plane->Pln().Axis().Direction();
    gp_Trsf aShift;
    aShift.SetTranslation(gp_Vec(aNormal) * (-0.01 * boxDiagonal(myConfig->SceneBndBox())));
    const TopLoc_Location aLoc = TopLoc_Location(aShift) * aFaceLoc;
    thePlane.Sensitive->Init(MeshData_Adaptor<Poly_Triangulation>(*aTris, aLoc, aFace.Orientation()), aLoc);
    const Bnd_Box& aBox = myConfig->DisplayBox();
    if (!aBox.IsVoid())
    {
      const gp_Pnt aMin = aBox.CornerMin(), aMax = aBox.CornerMax();
      thePlane.Sensitive->BndBox = Select3D_BndBox3d(BVH_Vec3d(aMin.X(), aMin.Y(), aMin.Z()),
                                                     BVH_Vec3d(aMax.X(), aMax.Y(), aMax.Z()));
    }
    thePlane.Owner->myShape = thePlane.Shape;
  }
  aFaceIter.Next();
  if (aFaceIter.More())
    Message::DefaultMessenger()->Send("Warning! Clipping plane has more than 1 Face.", Message_Trace);
}

NCollection_Sequence<gp_Pnt> ClippingPrs::planeInBox(const gp_Pln& thePlane, const Bnd_Box& theBox)
{
  NCollection_Sequence<gp_Pnt> aPolygon;
  if (theBox.IsVoid())
    return aPolygon;
  const gp_Pnt aMin = theBox.CornerMin(), aMax = theBox.CornerMax();
  const gp_Dir aNormal = thePlane.Axis().Direction();

  // a square in the plane that covers the box, cut down by the box's six sides
  const gp_XYZ aCentre = (aMin.XYZ() + aMax.XYZ()) * 0.5;
  const gp_XYZ anOnPlane = aCentre - aNormal.XYZ() * gp_Vec(thePlane.Location(), gp_Pnt(aCentre)).Dot(gp_Vec(aNormal));
  const double aHalf = aMin.Distance(aMax) + 1.0;
  const double aNx = std::abs(aNormal.X()), aNy = std::abs(aNormal.Y()), aNz = std::abs(aNormal.Z());
  const gp_Dir anAxis = (aNx <= aNy && aNx <= aNz) ? gp_Dir(1, 0, 0) : (aNy <= aNz ? gp_Dir(0, 1, 0) : gp_Dir(0, 0, 1));
  const gp_XYZ anX = gp_Dir(aNormal.XYZ().Crossed(anAxis.XYZ())).XYZ() * aHalf;
  const gp_XYZ anY = gp_Dir(aNormal.XYZ().Crossed(anX)).XYZ() * aHalf;
  aPolygon.Append(gp_Pnt(anOnPlane - anX - anY));
  aPolygon.Append(gp_Pnt(anOnPlane + anX - anY));
  aPolygon.Append(gp_Pnt(anOnPlane + anX + anY));
  aPolygon.Append(gp_Pnt(anOnPlane - anX + anY));
  for (int aDim = 0; aDim < 3 && !aPolygon.IsEmpty(); ++aDim)
  {
    gp_XYZ anInward(0.0, 0.0, 0.0);
    anInward.SetCoord(aDim + 1, 1.0);
    clipPolygon(aPolygon, gp_Pln(aMin, gp_Dir(anInward)), false);
    clipPolygon(aPolygon, gp_Pln(aMax, gp_Dir(-anInward)), false);
  }
  cleanPolygon(aPolygon, &aNormal);
  return aPolygon;
}

void ClippingPrs::clipPolygon(NCollection_Sequence<gp_Pnt>& thePolygon, const gp_Pln& theCut, bool theToReverse)
{
  if (thePolygon.IsEmpty())
    return;
  const gp_XYZ aNormal = theCut.Axis().Direction().XYZ() * (theToReverse ? -1.0 : 1.0);
  const gp_XYZ anOrigin = theCut.Location().XYZ();
  // the half-space is closed and a little widened, so that a plane lying on
  // the polygon (two planes at one place) keeps it whole
  const double aTol = 1.0e-12 * polygonExtent(thePolygon);
  auto distance = [&](const gp_Pnt& thePnt) { return (thePnt.XYZ() - anOrigin).Dot(aNormal); };

  NCollection_Sequence<gp_Pnt> aResult;
  const int aNbCorners = thePolygon.Length();
  for (int aCorner = 1; aCorner <= aNbCorners; ++aCorner)
  {
    const gp_Pnt& aCurr = thePolygon.Value(aCorner);
    const gp_Pnt& aNext = thePolygon.Value(aCorner % aNbCorners + 1);
    const double aCurrDist = distance(aCurr), aNextDist = distance(aNext);
    const bool isCurrIn = aCurrDist >= -aTol, isNextIn = aNextDist >= -aTol;
    if (isCurrIn)
      aResult.Append(aCurr);
    if (isCurrIn != isNextIn)
    {
      // the distances differ by more than the tolerance here; a corner within it stays where it is
      const double aParam = std::min(std::max(aCurrDist / (aCurrDist - aNextDist), 0.0), 1.0);
      aResult.Append(gp_Pnt(aCurr.XYZ() + (aNext.XYZ() - aCurr.XYZ()) * aParam));
    }
  }
  thePolygon = aResult;
  cleanPolygon(thePolygon);
}

TopoDS_Shape ClippingPrs::makePolygonFace(const quorvane::handle<Geom_Plane>& thePlane,
                                          const NCollection_Sequence<gp_Pnt>& thePolygon)
{
  const int aNbCorners = thePolygon.Length();
  if (thePlane.IsNull() || aNbCorners < 3)
    return TopoDS_Shape();

  // convex: a fan from the first corner covers it
  const gp_Dir aNormal = thePlane->Pln().Axis().Direction();
  quorvane::handle<Poly_Triangulation> aTris = new Poly_Triangulation(aNbCorners, aNbCorners - 2, false, true);
  for (int aCorner = 1; aCorner <= aNbCorners; ++aCorner)
  {
    aTris->SetNode(aCorner, thePolygon.Value(aCorner));
    aTris->SetNormal(aCorner, aNormal);
  }
  for (int aTri = 1; aTri <= aNbCorners - 2; ++aTri)
    aTris->SetTriangle(aTri, Poly_Triangle(1, aTri + 1, aTri + 2));

  NCollection_Array1<int> aBoundary(1, aNbCorners + 1);
  for (int aCorner = 1; aCorner <= aNbCorners; ++aCorner)
    aBoundary.SetValue(aCorner, aCorner);
  aBoundary.SetValue(aNbCorners + 1, 1);

  BRep_Builder aBuilder;
  TopoDS_Edge anEdge;
  aBuilder.MakeEdge(anEdge, new Poly_PolygonOnTriangulation(aBoundary), aTris);
  TopoDS_Wire aWire;
  aBuilder.MakeWire(aWire);
  aBuilder.Add(aWire, anEdge);
  TopoDS_Face aFace;
  aBuilder.MakeFace(aFace, thePlane, std::ldexp(1.0, -52));
  aBuilder.UpdateFace(aFace, aTris);
  aBuilder.Add(aFace, aWire);
  return aFace;
}
