#include <PrsMgr_PresentableObject.hxx>

#include <PrsMgr_PresentationManager.hxx>

namespace
{
  const gp_Trsf THE_IDENTITY_TRSF;
}

PrsMgr_PresentableObject::PrsMgr_PresentableObject(PrsMgr_TypeOfPresentation3d theTypeOfPresentation3d)
: myParent(nullptr),
  myDrawer(new Prs3d_Drawer()),
  myTypeOfPresentation3d(theTypeOfPresentation3d),
  myCurrentFacingModel(Aspect_TOFM_BOTH_SIDE),
  myOwnWidth(0.0f),
  hasOwnColor(Standard_False),
  hasOwnMaterial(Standard_False),
  myInfiniteState(Standard_False),
  myIsMutable(Standard_False),
  myHasOwnPresentations(Standard_True),
  myToPropagateVisualState(Standard_True)
{
  myDrawer->SetDisplayMode(-1);
}

PrsMgr_PresentableObject::~PrsMgr_PresentableObject()
{
  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More(); aPrsIter.Next())
  {
    // The presentation may outlive the object when someone else holds it.
    aPrsIter.Value()->Erase();
    aPrsIter.Value()->Forget();
  }
  for (PrsMgr_ListOfPresentableObjects::Iterator aChildIter(myChildren); aChildIter.More(); aChildIter.Next())
    aChildIter.Value()->myParent = nullptr;
}

void PrsMgr_PresentableObject::Fill(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                    const quorvane::handle<PrsMgr_Presentation>& thePrs,
                                    Standard_Integer theMode)
{
  const quorvane::handle<Prs3d_Presentation> aStruct = thePrs;
  Compute(thePrsMgr, aStruct, theMode);
  aStruct->SetTransformation(myTransformation);
  aStruct->SetClipPlanes(myClipPlanes);
  aStruct->SetTransformPersistence(myTransformPersistence);
}

Standard_Boolean PrsMgr_PresentableObject::ToBeUpdated(Standard_Boolean theToIncludeHidden) const
{
  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More(); aPrsIter.Next())
  {
    const quorvane::handle<PrsMgr_Presentation>& aPrs = aPrsIter.Value();
    if (aPrs->MustBeUpdated() && (theToIncludeHidden || aPrs->IsDisplayed()))
      return Standard_True;
  }
  return Standard_False;
}

void PrsMgr_PresentableObject::SetToUpdate(Standard_Integer theMode)
{
  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More(); aPrsIter.Next())
  {
    if (theMode == -1 || aPrsIter.Value()->Mode() == theMode)
      aPrsIter.Value()->SetUpdateStatus(Standard_True);
  }
}

Standard_Boolean PrsMgr_PresentableObject::UpdatePresentations(Standard_Boolean theToIncludeHidden)
{
  Standard_Boolean hasUpdates = Standard_False;
  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More(); aPrsIter.Next())
  {
    const quorvane::handle<PrsMgr_Presentation> aPrs = aPrsIter.Value();
    if (aPrs->MustBeUpdated() && (theToIncludeHidden || aPrs->IsDisplayed()))
    {
      hasUpdates = Standard_True;
      aPrs->Update();
    }
  }
  return hasUpdates;
}

void PrsMgr_PresentableObject::SetHilightMode(Standard_Integer theMode)
{
  if (myHilightDrawer.IsNull())
  {
    myHilightDrawer = new Prs3d_Drawer();
    myHilightDrawer->SetLink(myDrawer);
    myHilightDrawer->SetAutoTriangulation(Standard_False);
    myHilightDrawer->SetColor(Quantity_NOC_GRAY80);
    myHilightDrawer->SetZLayer(Graphic3d_ZLayerId_UNKNOWN);
  }
  if (myDynHilightDrawer.IsNull())
  {
    myDynHilightDrawer = new Prs3d_Drawer();
    myDynHilightDrawer->SetLink(myDrawer);
    myDynHilightDrawer->SetColor(Quantity_NOC_CYAN1);
    myDynHilightDrawer->SetAutoTriangulation(Standard_False);
    myDynHilightDrawer->SetZLayer(Graphic3d_ZLayerId_Top);
  }
  myHilightDrawer->SetDisplayMode(theMode);
  myDynHilightDrawer->SetDisplayMode(theMode);
}

void PrsMgr_PresentableObject::UnsetHilightMode()
{
  if (!myHilightDrawer.IsNull())
    myHilightDrawer->SetDisplayMode(-1);
  if (!myDynHilightDrawer.IsNull())
    myDynHilightDrawer->SetDisplayMode(-1);
}

void PrsMgr_PresentableObject::SetZLayer(Graphic3d_ZLayerId theLayerId)
{
  if (myDrawer->ZLayer() == theLayerId)
    return;
  myDrawer->SetZLayer(theLayerId);
  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More(); aPrsIter.Next())
    aPrsIter.Value()->SetZLayer(theLayerId);
}

void PrsMgr_PresentableObject::SetMutable(Standard_Boolean theIsMutable)
{
  if (myIsMutable == theIsMutable)
    return;
  myIsMutable = theIsMutable;
  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More(); aPrsIter.Next())
    aPrsIter.Value()->SetMutable(theIsMutable);
}

void PrsMgr_PresentableObject::SetInfiniteState(Standard_Boolean theFlag)
{
  if (myInfiniteState == theFlag)
    return;
  myInfiniteState = theFlag;
  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More(); aPrsIter.Next())
    aPrsIter.Value()->SetInfiniteState(theFlag);
}

void PrsMgr_PresentableObject::SynchronizeAspects()
{
  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More(); aPrsIter.Next())
  {
    const Graphic3d_SequenceOfGroup& aGroups = aPrsIter.Value()->Groups();
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(aGroups); aGroupIter.More(); aGroupIter.Next())
      aGroupIter.Value()->SynchronizeAspects();
  }
}

void PrsMgr_PresentableObject::SetColor(const Quantity_Color& theColor)
{
  myDrawer->SetColor(theColor);
  hasOwnColor = Standard_True;
}

void PrsMgr_PresentableObject::UnsetColor()
{
  hasOwnColor = Standard_False;
  myDrawer->SetColor(Quantity_NOC_WHITE);
}

Graphic3d_NameOfMaterial PrsMgr_PresentableObject::Material() const
{
  return myDrawer->ShadingAspect()->Material(myCurrentFacingModel).Name();
}

void PrsMgr_PresentableObject::SetMaterial(const Graphic3d_MaterialAspect& theMaterial)
{
  myDrawer->SetupOwnShadingAspect();
  myDrawer->ShadingAspect()->SetMaterial(theMaterial, myCurrentFacingModel);
  hasOwnMaterial = Standard_True;
}

void PrsMgr_PresentableObject::UnsetMaterial()
{
  if (!hasOwnMaterial)
    return;
  if (myDrawer->HasOwnShadingAspect() && myDrawer->HasLink())
    myDrawer->ShadingAspect()->SetMaterial(myDrawer->Link()->ShadingAspect()->Material(myCurrentFacingModel), myCurrentFacingModel);
  hasOwnMaterial = Standard_False;
}

void PrsMgr_PresentableObject::SetTransparency(Standard_Real theValue)
{
  myDrawer->SetupOwnShadingAspect();
  myDrawer->ShadingAspect()->SetTransparency(theValue, myCurrentFacingModel);
  myDrawer->SetTransparency(Standard_ShortReal(theValue));
}

void PrsMgr_PresentableObject::UnsetTransparency()
{
  if (myDrawer->HasOwnShadingAspect())
    myDrawer->ShadingAspect()->SetTransparency(0.0, myCurrentFacingModel);
  myDrawer->SetTransparency(0.0f);
}

void PrsMgr_PresentableObject::SetTransformPersistence(const quorvane::handle<Graphic3d_TransformPers>& theTrsfPers)
{
  myTransformPersistence = theTrsfPers;
  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More(); aPrsIter.Next())
    aPrsIter.Value()->SetTransformPersistence(myTransformPersistence);
}

const gp_Trsf& PrsMgr_PresentableObject::LocalTransformation() const
{
  return myLocalTransformation.IsNull() ? THE_IDENTITY_TRSF : myLocalTransformation->Trsf();
}

const gp_Trsf& PrsMgr_PresentableObject::Transformation() const
{
  return myTransformation.IsNull() ? THE_IDENTITY_TRSF : myTransformation->Trsf();
}

void PrsMgr_PresentableObject::setLocalTransformation(const quorvane::handle<TopLoc_Datum3D>& theTrsf)
{
  myLocalTransformation = theTrsf;
  UpdateTransformation();
}

void PrsMgr_PresentableObject::SetCombinedParentTransform(const quorvane::handle<TopLoc_Datum3D>& theTrsf)
{
  myCombinedParentTransform = theTrsf;
  UpdateTransformation();
}

void PrsMgr_PresentableObject::UpdateTransformation()
{
  myTransformation.Nullify();
  myInvTransformation = gp_GTrsf();
  const Standard_Boolean hasParent = !myCombinedParentTransform.IsNull() && myCombinedParentTransform->Form() != gp_Identity;
  const Standard_Boolean hasLocal = !myLocalTransformation.IsNull() && myLocalTransformation->Form() != gp_Identity;
  if (hasParent && hasLocal)
  {
    const gp_Trsf aTrsf = myCombinedParentTransform->Trsf() * myLocalTransformation->Trsf();
    myTransformation = new TopLoc_Datum3D(aTrsf);
  }
  else if (hasParent)
  {
    myTransformation = myCombinedParentTransform;
  }
  else if (hasLocal)
  {
    myTransformation = myLocalTransformation;
  }
  if (!myTransformation.IsNull())
    myInvTransformation = gp_GTrsf(myTransformation->Trsf().Inverted());

  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More(); aPrsIter.Next())
    aPrsIter.Value()->SetTransformation(myTransformation);
  for (PrsMgr_ListOfPresentableObjects::Iterator aChildIter(myChildren); aChildIter.More(); aChildIter.Next())
    aChildIter.Value()->SetCombinedParentTransform(myTransformation);
}

void PrsMgr_PresentableObject::SetClipPlanes(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes)
{
  myClipPlanes = thePlanes;
  UpdateClipping();
}

void PrsMgr_PresentableObject::AddClipPlane(const quorvane::handle<Graphic3d_ClipPlane>& thePlane)
{
  if (myClipPlanes.IsNull())
    myClipPlanes = new Graphic3d_SequenceOfHClipPlane();
  myClipPlanes->Append(thePlane);
  UpdateClipping();
}

void PrsMgr_PresentableObject::RemoveClipPlane(const quorvane::handle<Graphic3d_ClipPlane>& thePlane)
{
  if (myClipPlanes.IsNull())
    return;
  myClipPlanes->Remove(thePlane);
  UpdateClipping();
}

void PrsMgr_PresentableObject::UpdateClipping()
{
  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More(); aPrsIter.Next())
    aPrsIter.Value()->SetClipPlanes(myClipPlanes);
}

void PrsMgr_PresentableObject::AddChild(const quorvane::handle<PrsMgr_PresentableObject>& theObject)
{
  if (theObject.IsNull() || theObject.get() == this)
    return;
  // An ancestor cannot become a child: that would close a loop.
  for (const PrsMgr_PresentableObject* anAncestor = myParent; anAncestor != nullptr; anAncestor = anAncestor->myParent)
  {
    if (anAncestor == theObject.get())
      return;
  }
  const quorvane::handle<PrsMgr_PresentableObject> aGuard = theObject;
  if (theObject->myParent != nullptr)
    theObject->myParent->RemoveChild(aGuard);
  myChildren.Append(theObject);
  theObject->myParent = this;
  theObject->SetCombinedParentTransform(myTransformation);
}

void PrsMgr_PresentableObject::AddChildWithCurrentTransformation(const quorvane::handle<PrsMgr_PresentableObject>& theObject)
{
  if (theObject.IsNull())
    return;
  // The child's new local transformation cancels the parent's, leaving it in place.
  const gp_Trsf aWorld = theObject->Transformation();
  gp_Trsf aLocal = Transformation().Inverted() * aWorld;
  theObject->SetLocalTransformation(aLocal);
  AddChild(theObject);
}

void PrsMgr_PresentableObject::RemoveChild(const quorvane::handle<PrsMgr_PresentableObject>& theObject)
{
  for (PrsMgr_ListOfPresentableObjects::Iterator aChildIter(myChildren); aChildIter.More(); aChildIter.Next())
  {
    if (aChildIter.Value() == theObject)
    {
      const quorvane::handle<PrsMgr_PresentableObject> aGuard = theObject;
      myChildren.Remove(aChildIter);
      aGuard->myParent = nullptr;
      aGuard->SetCombinedParentTransform(quorvane::handle<TopLoc_Datum3D>());
      return;
    }
  }
}

void PrsMgr_PresentableObject::RemoveChildWithRestoreTransformation(const quorvane::handle<PrsMgr_PresentableObject>& theObject)
{
  if (theObject.IsNull())
    return;
  const gp_Trsf aWorld = theObject->Transformation();
  RemoveChild(theObject);
  theObject->SetLocalTransformation(aWorld);
}

void PrsMgr_PresentableObject::BoundingBox(Bnd_Box& theBndBox)
{
  const Standard_Integer aMode = myDrawer->DisplayMode() != -1 ? myDrawer->DisplayMode() : DefaultDisplayMode();
  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More(); aPrsIter.Next())
  {
    const quorvane::handle<PrsMgr_Presentation>& aPrs = aPrsIter.Value();
    if (aPrs->Mode() != aMode || aPrs->MustBeUpdated())
      continue;
    theBndBox.Add(aPrs->MinMaxValues(Standard_True));
    break;
  }
  for (PrsMgr_ListOfPresentableObjects::Iterator aChildIter(myChildren); aChildIter.More(); aChildIter.Next())
  {
    Bnd_Box aChildBox;
    aChildIter.Value()->BoundingBox(aChildBox);
    theBndBox.Add(aChildBox);
  }
}

void PrsMgr_PresentableObject::removePresentations(const PrsMgr_PresentationManager* thePrsMgr, Standard_Integer theMode)
{
  for (PrsMgr_Presentations::Iterator aPrsIter(myPresentations); aPrsIter.More();)
  {
    const quorvane::handle<PrsMgr_Presentation> aPrs = aPrsIter.Value();
    if (aPrs->PresentationManager() == thePrsMgr && (theMode == -1 || aPrs->Mode() == theMode))
    {
      aPrs->Erase();
      aPrs->Forget();
      myPresentations.Remove(aPrsIter);
      continue;
    }
    aPrsIter.Next();
  }
}
