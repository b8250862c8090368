#include <Graphic3d_Structure.hxx>

#include <Graphic3d_GraphicDriver.hxx>

#include <cmath>

Graphic3d_Structure::Graphic3d_Structure(const quorvane::handle<Graphic3d_StructureManager>& theManager,
                                         const quorvane::handle<Graphic3d_Structure>& theLinkPrs)
: myStructureManager(theManager)
{
  if (!theLinkPrs.IsNull() && !theLinkPrs->IsDeleted())
  {
    myCStructure = theLinkPrs->myCStructure->ShadowLink(theManager);
  }
  else if (!theManager.IsNull() && !theManager->GraphicDriver().IsNull())
  {
    myCStructure = theManager->GraphicDriver()->CreateStructure(theManager);
  }
  else
  {
    myCStructure = new Graphic3d_CStructure(theManager);
  }
}

Graphic3d_Structure::~Graphic3d_Structure()
{
  // A structure nobody holds any more must not stay in the views.
  Remove();
}

void Graphic3d_Structure::Clear(Standard_Boolean)
{
  if (IsDeleted())
    return;
  for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(myCStructure->Groups()); aGroupIter.More(); aGroupIter.Next())
  {
    aGroupIter.Value()->Clear(Standard_False);
    aGroupIter.Value()->detach();
  }
  myCStructure->Clear();
  Update(Standard_True);
}

void Graphic3d_Structure::Display()
{
  if (IsDeleted())
    return;
  if (myCStructure->stick == 0)
  {
    myCStructure->stick = 1;
    if (!myStructureManager.IsNull())
      myStructureManager->Display(this);
  }
  if (myCStructure->visible != 1)
  {
    myCStructure->visible = 1;
    myCStructure->OnVisibilityChanged();
  }
}

void Graphic3d_Structure::Erase()
{
  if (IsDeleted() || myCStructure->stick == 0)
    return;
  myCStructure->stick = 0;
  if (!myStructureManager.IsNull())
    myStructureManager->Erase(this);
}

void Graphic3d_Structure::Highlight(const quorvane::handle<Graphic3d_PresentationAttributes>& theStyle,
                                    Standard_Boolean theToUpdateMgr)
{
  if (IsDeleted())
    return;
  if (myCStructure->highlight == 0)
    SetDisplayPriority(Graphic3d_DisplayPriority_Highlight);
  myCStructure->GraphicHighlight(theStyle);
  if (!theToUpdateMgr || myStructureManager.IsNull())
    return;
  if (myCStructure->stick != 0)
    myStructureManager->Highlight(this);
  Update();
}

void Graphic3d_Structure::UnHighlight()
{
  if (IsDeleted() || myCStructure->highlight == 0)
    return;
  myCStructure->GraphicUnhighlight();
  if (!myStructureManager.IsNull())
    myStructureManager->UnHighlight(this);
  ResetDisplayPriority();
}

void Graphic3d_Structure::SetVisible(Standard_Boolean theValue)
{
  if (IsDeleted())
    return;
  const unsigned aValue = theValue ? 1 : 0;
  if (myCStructure->visible == aValue)
    return;
  myCStructure->visible = aValue;
  myCStructure->OnVisibilityChanged();
  Update(Standard_True);
}

void Graphic3d_Structure::SetDisplayPriority(Graphic3d_DisplayPriority thePriority)
{
  if (IsDeleted() || thePriority == myCStructure->Priority)
    return;
  if (thePriority < Graphic3d_DisplayPriority_Bottom || thePriority > Graphic3d_DisplayPriority_Topmost)
    throw Standard_OutOfRange("Graphic3d_Structure::SetDisplayPriority() - bad display priority");
  myCStructure->PreviousPriority = myCStructure->Priority;
  myCStructure->Priority = thePriority;
  if (myCStructure->stick != 0 && !myStructureManager.IsNull())
    myStructureManager->ChangeDisplayPriority(this, myCStructure->PreviousPriority, myCStructure->Priority);
}

void Graphic3d_Structure::ResetDisplayPriority()
{
  if (IsDeleted() || myCStructure->Priority == myCStructure->PreviousPriority)
    return;
  const Graphic3d_DisplayPriority aPriority = myCStructure->Priority;
  myCStructure->Priority = myCStructure->PreviousPriority;
  if (myCStructure->stick != 0 && !myStructureManager.IsNull())
    myStructureManager->ChangeDisplayPriority(this, aPriority, myCStructure->Priority);
}

void Graphic3d_Structure::SetZLayer(Graphic3d_ZLayerId theLayerId)
{
  if (IsDeleted() || theLayerId == Graphic3d_ZLayerId_UNKNOWN || theLayerId == myCStructure->ZLayer())
    return;
  myCStructure->SetZLayer(theLayerId);
  if (!myStructureManager.IsNull())
    myStructureManager->ChangeZLayer(this, theLayerId);
}

void Graphic3d_Structure::SetClipPlanes(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes)
{
  if (IsDeleted())
    return;
  myCStructure->SetClipPlanes(thePlanes);
  Update();
}

void Graphic3d_Structure::SetTransformation(const quorvane::handle<TopLoc_Datum3D>& theTrsf)
{
  if (IsDeleted())
    return;
  // An identity transformation is kept as none.
  quorvane::handle<TopLoc_Datum3D> aTrsf = theTrsf;
  if (!aTrsf.IsNull() && aTrsf->Form() == gp_Identity)
    aTrsf.Nullify();
  myCStructure->SetTransformation(aTrsf);
  if (!myStructureManager.IsNull())
    myStructureManager->SetTransform(this, aTrsf);
}

void Graphic3d_Structure::SetTransformation(const gp_Trsf& theTrsf)
{
  SetTransformation(quorvane::handle<TopLoc_Datum3D>(new TopLoc_Datum3D(theTrsf)));
}

void Graphic3d_Structure::SetTransformPersistence(const quorvane::handle<Graphic3d_TransformPers>& theTrsfPers)
{
  if (IsDeleted())
    return;
  myCStructure->SetTransformPersistence(theTrsfPers);
  Update(Standard_True);
}

void Graphic3d_Structure::SetInfiniteState(Standard_Boolean theToSet)
{
  if (IsDeleted())
    return;
  myCStructure->IsInfinite = theToSet ? 1 : 0;
}

void Graphic3d_Structure::SetMutable(Standard_Boolean theIsMutable)
{
  if (IsDeleted())
    return;
  myCStructure->IsMutable = theIsMutable ? 1 : 0;
}

void Graphic3d_Structure::CalculateBoundBox()
{
  if (IsDeleted())
    return;
  Graphic3d_BndBox3d aBox;
  for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(myCStructure->Groups()); aGroupIter.More(); aGroupIter.Next())
  {
    const Graphic3d_BndBox4f& aGroupBox = aGroupIter.Value()->BoundingBox();
    if (!aGroupBox.IsValid())
      continue;
    aBox.Add(Graphic3d_Vec3d(aGroupBox.CornerMin().x(), aGroupBox.CornerMin().y(), aGroupBox.CornerMin().z()));
    aBox.Add(Graphic3d_Vec3d(aGroupBox.CornerMax().x(), aGroupBox.CornerMax().y(), aGroupBox.CornerMax().z()));
  }
  myCStructure->ChangeBoundingBox() = aBox;
}

Bnd_Box Graphic3d_Structure::MinMaxValues(Standard_Boolean theToIgnoreInfiniteFlag) const
{
  Bnd_Box aResult;
  if (IsDeleted())
    return aResult;
  if (myCStructure->IsInfinite && !theToIgnoreInfiniteFlag)
  {
    aResult.SetWhole();
    return aResult;
  }

  Graphic3d_BndBox3d aBox = myCStructure->BoundingBox();
  if (!aBox.IsValid())
    return aResult;
  if (!myCStructure->Transformation().IsNull())
  {
    Graphic3d_Mat4d aTrsf;
    myCStructure->Transformation()->Trsf().GetMat4(aTrsf);
    aBox = aBox.Transformed(aTrsf);
  }
  aResult.Update(aBox.CornerMin().x(), aBox.CornerMin().y(), aBox.CornerMin().z(),
                 aBox.CornerMax().x(), aBox.CornerMax().y(), aBox.CornerMax().z());
  return aResult;
}

quorvane::handle<Graphic3d_Group> Graphic3d_Structure::NewGroup()
{
  if (IsDeleted())
    return quorvane::handle<Graphic3d_Group>();
  return myCStructure->NewGroup(this);
}

quorvane::handle<Graphic3d_Group> Graphic3d_Structure::CurrentGroup()
{
  if (IsDeleted())
    return quorvane::handle<Graphic3d_Group>();
  const Graphic3d_SequenceOfGroup& aGroups = myCStructure->Groups();
  return aGroups.IsEmpty() ? NewGroup() : aGroups.Last();
}

Standard_Boolean Graphic3d_Structure::IsEmpty() const
{
  if (IsDeleted())
    return Standard_True;
  for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(myCStructure->Groups()); aGroupIter.More(); aGroupIter.Next())
  {
    if (!aGroupIter.Value()->IsEmpty())
      return Standard_False;
  }
  return Standard_True;
}

void Graphic3d_Structure::Remove()
{
  if (IsDeleted())
    return;
  // Erasing may drop the last counted reference held by the views: keep
  // the driver's structure until the groups are detached.
  const quorvane::handle<Graphic3d_CStructure> aCStructure = myCStructure;
  if (aCStructure->stick != 0)
  {
    aCStructure->stick = 0;
    if (!myStructureManager.IsNull())
      myStructureManager->Erase(this);
  }
  if (!myStructureManager.IsNull())
    myStructureManager->Remove(this);
  for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(aCStructure->Groups()); aGroupIter.More(); aGroupIter.Next())
    aGroupIter.Value()->detach();
  if (!myStructureManager.IsNull() && !myStructureManager->GraphicDriver().IsNull())
    myStructureManager->GraphicDriver()->RemoveStructure(myCStructure);
  myCStructure.Nullify();
}

void Graphic3d_Structure::GroupsWithFacet(Standard_Integer theDelta)
{
  if (IsDeleted())
    return;
  myCStructure->ContainsFacet += theDelta;
  if (myCStructure->ContainsFacet < 0)
    myCStructure->ContainsFacet = 0;
}

void Graphic3d_Structure::Update(Standard_Boolean theUpdateLayer) const
{
  if (IsDeleted())
    return;
  if (theUpdateLayer)
    const_cast<Graphic3d_Structure*>(this)->CalculateBoundBox();
  if (myCStructure->stick != 0 && !myStructureManager.IsNull())
    myStructureManager->Update(myCStructure->ZLayer());
}

void Graphic3d_Structure::extendBounds(const Graphic3d_BndBox4f& theGroupBox) const
{
  if (IsDeleted() || !theGroupBox.IsValid())
    return;
  Graphic3d_BndBox3d& aBox = myCStructure->ChangeBoundingBox();
  aBox.Add(Graphic3d_Vec3d(theGroupBox.CornerMin().x(), theGroupBox.CornerMin().y(), theGroupBox.CornerMin().z()));
  aBox.Add(Graphic3d_Vec3d(theGroupBox.CornerMax().x(), theGroupBox.CornerMax().y(), theGroupBox.CornerMax().z()));
}

void Graphic3d_Structure::removeGroup(const Graphic3d_Group* theGroup)
{
  if (IsDeleted())
    return;
  myCStructure->RemoveGroup(quorvane::handle<Graphic3d_Group>(theGroup));
  Update(Standard_True);
}
