#include "ManipulatorPrs.h"

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <VelkContext.h>
#include <ZelDocument.h>

#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_Group.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Prs3d_Presentation.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <TDF_LabelIndexedMap.hxx>
#include <TDF_LabelSequence.hxx>
#include <TopoDS_Compound.hxx>
#include <V3d_View.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp.hxx>

#include <cmath>

namespace
{
  //! Whether theTrsf moves nothing: the identity, or within 1e-10 of it in
  //! scale, translation and every matrix element.
  bool isNoMovement(const gp_Trsf& theTrsf)
  {
    if (theTrsf.Form() == gp_Identity)
      return true;
    if (std::abs(theTrsf.ScaleFactor() - 1.0) > 1e-10 || theTrsf.TranslationPart().SquareModulus() > 1e-10)
      return false;
    for (int aRow = 1; aRow <= 3; ++aRow)
    {
      for (int aCol = 1; aCol <= 3; ++aCol)
      {
        if (std::abs(theTrsf.Value(aRow, aCol) - (aRow == aCol ? 1.0 : 0.0)) > 1e-10)
          return false;
      }
    }
    return true;
  }

  //! The owners' presentation, which the kernel manipulator moves.
  quorvane::handle<AIS_InteractiveObject> presentationOf(const quorvane::handle<CafShapeOwner>& theOwner)
  {
    return quorvane::handle<AIS_InteractiveObject>::DownCast(theOwner->Selectable());
  }
} // namespace

ManipulatorPrs::ManipulatorPrs()
: mySize(100),
  myToFitOwners(false)
{
  SetSize(float(mySize));
  SetModeActivationOnDetection(true);
  for (int anAxis = 0; anAxis < 3; ++anAxis)
  {
    SetPart(anAxis, AIS_MM_Translation, true);
    SetPart(anAxis, AIS_MM_Rotation, true);
    SetPart(anAxis, AIS_MM_Scaling, false);
    // only the translation and rotation modes are ever activated
    SetPart(anAxis, AIS_MM_TranslationPlane, false);
  }
  myDrawer->ShadingAspect()->Aspect()->SetShadingModel(Graphic3d_TOSM_VERTEX);
  myHighlightAspect->Aspect()->SetShadingModel(Graphic3d_TOSM_VERTEX);
  myDraggerHighlight->Aspect()->SetShadingModel(Graphic3d_TOSM_VERTEX);
}

ManipulatorPrs::~ManipulatorPrs() {}

void ManipulatorPrs::Update(double theScale)
{
  const int aSize = int(theScale * 100.0 + 0.5);
  if (aSize == mySize)
    return;
  mySize = aSize;
  SetSize(float(aSize));
  const quorvane::handle<AIS_InteractiveContext> aCtx = GetContext();
  if (!aCtx.IsNull())
    aCtx->Redisplay(this, false);
}

void ManipulatorPrs::Attach(const quorvane::handle<ZelDocument>& theDoc,
                            const quorvane::handle<VelkContext>& theCtx,
                            bool theToFitOwners)
{
  Attach(theDoc, theCtx, NCollection_Sequence<quorvane::handle<CafShapeOwner>>(),
         quorvane::handle<TCollection_HAsciiString>(), theToFitOwners);
}

void ManipulatorPrs::Attach(const quorvane::handle<ZelDocument>& theDoc,
                            const quorvane::handle<VelkContext>& theCtx,
                            const NCollection_Sequence<quorvane::handle<CafShapeOwner>>& theOwners,
                            const quorvane::handle<TCollection_HAsciiString>& thePathId,
                            bool theToFitOwners)
{
  // The selection is read before an earlier attachment is finished: its
  // redisplay takes the moved owners out of the selection.
  NCollection_Sequence<quorvane::handle<CafShapeOwner>> anOwners = theOwners;
  if (anOwners.IsEmpty() && !theCtx.IsNull())
  {
    for (theCtx->InitSelected(); theCtx->MoreSelected(); theCtx->NextSelected())
    {
      const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(theCtx->SelectedOwner());
      if (!anOwner.IsNull())
        anOwners.Append(anOwner);
    }
  }

  // Starting afresh would drop the movement made so far and leave the owners moving.
  if (IsAttachedToOwners())
    Detach(theDoc, theCtx);
  if (IsAttached())
    AIS_Manipulator::Detach();
  myMovedOwners.Clear();
  myPathId.Nullify();
  myToFitOwners = theToFitOwners;
  myTrsf = gp_Trsf();
  myDragTrsf = gp_Trsf();
  if (theCtx.IsNull())
    return;

  TopoDS_Compound aCompound;
  BRep_Builder().MakeCompound(aCompound);
  for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(anOwners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
    // an owner without node cannot be displayed on its own
    if (anOwner.IsNull() || anOwner->Label().IsNull())
      continue;
    MovedOwner aRecord;
    aRecord.Owner = anOwner;
    aRecord.IsMoving = anOwner->IsDynamic();
    myMovedOwners.Append(aRecord);
    if (!anOwner->Shape().IsNull())
      BRep_Builder().Add(aCompound, anOwner->Shape());
  }
  if (myMovedOwners.IsEmpty())
    return;

  gp_Ax2 aPosition = gp::XOY();
  if (thePathId.IsNull() || thePathId->IsEmpty())
  {
    aPosition.Transform(myMovedOwners.First().Owner->Label()->Location.Transformation());
  }
  else if (!theDoc.IsNull())
  {
    TopLoc_Location aParentLoc, aLoc;
    theDoc->FindLabelFromPathId(thePathId->String(), aParentLoc, aLoc);
    aPosition.Transform(aLoc.Transformation());
  }
  if (theToFitOwners)
  {
    Bnd_Box aBox;
    BRepBndLib::Add(aCompound, aBox, true);
    const Bnd_Box aFinite = aBox.FinitePart();
    if (!aFinite.IsVoid())
      aPosition.SetLocation(gp_Pnt((aFinite.CornerMin().XYZ() + aFinite.CornerMax().XYZ()) * 0.5));
  }
  myPathId = thePathId;

  quorvane::handle<AIS_ManipulatorObjectSequence> anObjects = new AIS_ManipulatorObjectSequence();
  for (NCollection_Sequence<MovedOwner>::Iterator anIter(myMovedOwners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value().Owner;
    anOwner->SetDynamic(true);
    theCtx->EntityDisplay(anOwner);
    const quorvane::handle<AIS_InteractiveObject> aPrs = presentationOf(anOwner);
    if (!aPrs.IsNull())
      anObjects->Append(aPrs);
  }
  SetOwner(anObjects);
  SetPosition(aPosition);

  if (!theCtx->IsDisplayed(this))
  {
    theCtx->Display(this, 0, -1, false);
  }
  else
  {
    theCtx->Update(this, false);
    theCtx->RecomputeSelectionOnly(this);
  }
  theCtx->Load(this, -1);
  EnableMode(AIS_MM_Rotation);
  EnableMode(AIS_MM_Translation);
}

void ManipulatorPrs::Detach(const quorvane::handle<ZelDocument>& theDoc,
                            const quorvane::handle<VelkContext>& theCtx)
{
  if (!IsAttachedToOwners())
    return;

  StopTransform(true);
  AIS_Manipulator::Detach();
  myTrsf = myDragTrsf * myTrsf;
  myDragTrsf = gp_Trsf();

  const bool isMoved = !isNoMovement(myTrsf) && !theDoc.IsNull();
  const TopLoc_Location aTotal(myTrsf);
  if (isMoved && !myPathId.IsNull() && !myPathId->IsEmpty())
    updateLocation(theDoc, myPathId, aTotal);

  // the records go before the owners are displayed again: nothing is attached any more
  const NCollection_Sequence<MovedOwner> aRecords = myMovedOwners;
  const quorvane::handle<TCollection_HAsciiString> aPathId = myPathId;
  myMovedOwners.Clear();
  myPathId.Nullify();

  TDF_LabelIndexedMap aChanged;
  for (NCollection_Sequence<MovedOwner>::Iterator anIter(aRecords); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value().Owner;
    const quorvane::handle<CafLabel>& aNode = anOwner->Label();
    if (isMoved)
    {
      if (aPathId.IsNull() || aPathId->IsEmpty())
        updateLocation(theDoc, aNode->Id, aTotal);
      ZelDocument::addChildrenLabels(aChanged, aNode->Label);
      TDF_LabelSequence aUsers;
      XCAFDoc_ShapeTool::GetUsers(aNode->RefLabel, aUsers, false);
      for (TDF_LabelSequence::Iterator aUserIter(aUsers); aUserIter.More(); aUserIter.Next())
        aChanged.Add(aUserIter.Value());
      anOwner->UpdateShape(*theDoc);
    }

    if (theCtx.IsNull())
    {
      anOwner->SetDynamic(anIter.Value().IsMoving);
      continue;
    }
    const quorvane::handle<AIS_InteractiveObject> aPrs = presentationOf(anOwner);
    if (!aPrs.IsNull())
      theCtx->ResetLocation(aPrs);
    theCtx->EntityRemove(anOwner);
    anOwner->SetDynamic(anIter.Value().IsMoving);
    theCtx->EntityDisplay(anOwner);
  }

  if (aChanged.IsEmpty() || theCtx.IsNull())
    return;

  // Other displayed parts made of a moved shape, or using one, follow it.
  NCollection_Sequence<quorvane::handle<CafShapeOwner>> aFollowers;
  for (AIS_DataMapOfIOStatus::Iterator anObjIter(theCtx->Objects()); anObjIter.More(); anObjIter.Next())
  {
    const quorvane::handle<CafShapePrs> aShapePrs = VelkContext::getShapePrs(anObjIter.Key());
    if (aShapePrs.IsNull())
      continue;
    for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anOwnerIter(aShapePrs->Owners());
         anOwnerIter.More(); anOwnerIter.Next())
    {
      const quorvane::handle<CafShapeOwner>& anOwner = anOwnerIter.Value();
      if (!anOwner->Label().IsNull() && aChanged.Contains(anOwner->Label()->RefLabel))
        aFollowers.Append(anOwner);
    }
  }
  for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(aFollowers); anIter.More(); anIter.Next())
  {
    theCtx->EntityRemove(anIter.Value());
    anIter.Value()->UpdateShape(*theDoc);
    theCtx->EntityDisplay(anIter.Value());
  }
}

void ManipulatorPrs::DragObject(const quorvane::handle<ZelDocument>& theDoc,
                                const quorvane::handle<VelkContext>& theCtx,
                                const quorvane::handle<V3d_View>& theView,
                                const quorvane::handle<AIS_InteractiveObject>& theDragged,
                                const NCollection_Vec2<int>& theFrom,
                                const NCollection_Vec2<int>& theTo,
                                AIS_DragAction theAction)
{
  (void)theDoc;
  (void)theCtx;
  (void)theDragged;
  switch (theAction)
  {
    case AIS_DragAction_Start:
    {
      if (IsAttached() && HasActiveMode())
      {
        myTrsf = myDragTrsf * myTrsf;
        myDragTrsf = gp_Trsf();
        StartTransform(theFrom.x(), theFrom.y(), theView);
      }
      break;
    }
    case AIS_DragAction_Update:
    {
      // A pointer the active part cannot follow (a ray along the axis) keeps
      // the parts, and so the drag's movement, where they are.
      gp_Trsf aTrsf;
      if (IsAttachedToOwners() && ObjectTransformation(theTo.x(), theTo.y(), theView, aTrsf))
      {
        Transform(aTrsf);
        myDragTrsf = aTrsf;
      }
      break;
    }
    case AIS_DragAction_Abort:
    {
      if (IsAttachedToOwners())
      {
        myDragTrsf = gp_Trsf();
        StopTransform(false);
      }
      break;
    }
    case AIS_DragAction_Stop:
      break;
  }
  if (!theView.IsNull())
    theView->Invalidate();
}

quorvane::handle<SelectMgr_EntityOwner> ManipulatorPrs::GlobalSelOwner() const
{
  if (myMovedOwners.IsEmpty())
    return quorvane::handle<SelectMgr_EntityOwner>();
  return myMovedOwners.First().Owner;
}

void ManipulatorPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                             const quorvane::handle<Prs3d_Presentation>& thePrs,
                             const Standard_Integer theMode)
{
  AIS_Manipulator::Compute(thePrsMgr, thePrs, theMode);
  const Graphic3d_TypeOfShadingModel aModel = myDrawer->ShadingAspect()->Aspect()->ShadingModel();
  for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(thePrs->Groups()); aGroupIter.More(); aGroupIter.Next())
  {
    const quorvane::handle<Graphic3d_Group>& aGroup = aGroupIter.Value();
    if (!aGroup->Aspects().IsNull())
      aGroup->Aspects()->SetShadingModel(aModel);
    for (Graphic3d_Group::SequenceOfElements::Iterator anElemIter(aGroup->Elements()); anElemIter.More();
         anElemIter.Next())
    {
      if (anElemIter.Value().Kind == Graphic3d_Group::ElementKind_Aspect && !anElemIter.Value().Aspect.IsNull())
        anElemIter.Value().Aspect->SetShadingModel(aModel);
    }
    aGroup->SynchronizeAspects();
  }
}

void ManipulatorPrs::updateLocation(const quorvane::handle<ZelDocument>& theDoc,
                                    const quorvane::handle<TCollection_HAsciiString>& thePathId,
                                    const TopLoc_Location& theTrsf)
{
  if (theDoc.IsNull() || thePathId.IsNull())
    return;
  TopLoc_Location aParentLoc, aLoc;
  const TDF_Label aLabel = theDoc->FindLabelFromPathId(thePathId->String(), aParentLoc, aLoc);
  if (aLabel.IsNull())
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("The movement of '") + thePathId->String()
                                        + "' is not written: the path no longer names a node of the document",
                                      Message_Warning);
    return;
  }
  // a movement in world coordinates, expressed in the label's own frame
  const TopLoc_Location aNew = aParentLoc.Inverted() * theTrsf * aParentLoc * XCAFDoc_ShapeTool::GetLocation(aLabel);
  theDoc->SetLocation(aLabel, aNew, true);
}
