#include <Tavrix_Presentation.h>

#include <AIS_InteractiveContext.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Select3D_SensitiveEntity.hxx>
#include <Standard_Failure.hxx>
#include <Standard_ProgramError.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_TextManager.h>

Tavrix_Presentation::Tavrix_Presentation(const TCollection_AsciiString& theName, bool theIsTwoAttachment)
: Tavrix_Selectable(theName),
  Tavrix_PrsBase(theIsTwoAttachment)
{
  mySettings->myDrawer = myDrawer;
  createAspects();
  SetShapeSelectionEnabled(Tavrix_TOS_Attachment, true);
  SetParameters(Tavrix_Parameters::Default());
  SetMutable(true);
}

Tavrix_Presentation::~Tavrix_Presentation() {}

void Tavrix_Presentation::createAspects()
{
  const Quantity_Color aSmoke(Quantity_NOC_WHITESMOKE);
  if (!myDrawer->HasOwnShadingAspect())
  {
    quorvane::handle<Prs3d_ShadingAspect> aShading = new Prs3d_ShadingAspect();
    aShading->SetColor(aSmoke);
    aShading->Aspect()->SetEdgeColor(aSmoke);
    aShading->Aspect()->SetInteriorStyle(Aspect_IS_EMPTY);
    Graphic3d_MaterialAspect aMaterial(Graphic3d_NameOfMaterial(24));
    aMaterial.SetAmbientColor(Quantity_NOC_BLACK);
    aMaterial.SetDiffuseColor(Quantity_NOC_BLACK);
    aMaterial.SetSpecularColor(Quantity_NOC_BLACK);
    aShading->SetMaterial(aMaterial);
    aShading->Aspect()->SetPolygonOffsets(Aspect_POM_Fill, -5.0f, 10.0f);
    myDrawer->SetShadingAspect(aShading);
  }
  if (!myDrawer->HasOwnTextAspect())
  {
    quorvane::handle<Prs3d_TextAspect> aText = new Prs3d_TextAspect();
    aText->SetHeight(14.0);
    aText->SetColor(aSmoke);
    aText->Aspect()->SetTextFontAspect(Font_FontAspect_Regular);
    myDrawer->SetTextAspect(aText);
  }
  if (!myDrawer->HasOwnLineAspect())
  {
    quorvane::handle<Prs3d_LineAspect> aLine = new Prs3d_LineAspect(aSmoke, Aspect_TOL_SOLID, 1.0);
    aLine->Aspect()->SetMarkerType(Aspect_TOM_O);
    myDrawer->SetLineAspect(aLine);
  }
  if (!myDrawer->HasOwnArrowAspect())
  {
    quorvane::handle<Prs3d_ArrowAspect> anArrow = new Prs3d_ArrowAspect();
    anArrow->SetLength(30.0);
    anArrow->SetColor(aSmoke);
    myDrawer->SetArrowAspect(anArrow);
  }
  if (!myDrawer->HasOwnPointAspect())
    myDrawer->SetPointAspect(new Prs3d_PointAspect(Aspect_TOM_BALL, aSmoke, 1.0));
}

void Tavrix_Presentation::SetParameters(const quorvane::handle<Tavrix_Parameters>& theParameters)
{
  if (theParameters.IsNull())
    return;
  mySettings->SetParameters(theParameters);
  myDrawer = theParameters->Drawer();
}

void Tavrix_Presentation::SetAttributes(const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  myDrawer = theDrawer;
  if (!mySettings->myParameters.IsNull())
    mySettings->myParameters->SetDrawer(theDrawer);
}

void Tavrix_Presentation::SetZoomable(bool theIsZoomable)
{
  if (mySettings->IsZoomable() == theIsZoomable)
    return;
  mySettings->SetZoomable(theIsZoomable);
  SetToUpdate();
}

void Tavrix_Presentation::SetTextAngle(double theDegrees)
{
  if (!IsValid())
    return;
  mySettings->SetTextAngle(theDegrees);
  SetToUpdate();
}

void Tavrix_Presentation::SetPlane(const gp_Ax2& thePlane)
{
  Tavrix_PrsBase::SetPlane(thePlane);
  SetToUpdate();
}

void Tavrix_Presentation::SetTextAligned(const gp_Dir& theDirection)
{
  mySettings->SetTextAligned(theDirection);
  SetToUpdate();
}

void Tavrix_Presentation::SetTextPosition(const gp_Pnt& thePosition, bool theToProject)
{
  Tavrix_PrsBase::SetTextPosition(thePosition, theToProject);
  NotifyChildren();
  SetToUpdate();
}

void Tavrix_Presentation::SetPadding(float thePadding)
{
  if (!myLabel.IsNull())
    myLabel->SetPadding(thePadding);
  else
    mySettings->SetPadding(thePadding);
  SetToUpdate();
  NotifyChildren();
}

void Tavrix_Presentation::SetLabelFitted(bool theIsFitted)
{
  mySettings->SetLabelFitted(theIsFitted);
  SetToUpdate();
}

void Tavrix_Presentation::SetToDrawTextUnderline(bool theToDraw)
{
  mySettings->SetToDrawTextUnderline(theToDraw);
  SetToUpdate();
}

void Tavrix_Presentation::SetParentPMI(const quorvane::handle<Tavrix_Selectable>& theParent)
{
  Tavrix_Selectable::SetParentPMI(theParent);
  mySettings->myHasParent = !theParent.IsNull();
}

bool Tavrix_Presentation::guarded(const char* theContext, const std::function<bool()>& theCall) const
{
  return Tavrix_MessageTool::Guarded(theContext, myName, theCall);
}

void Tavrix_Presentation::setColor(const Quantity_Color& theColor)
{
  if (!myDrawer->HasOwnPointAspect())
    myDrawer->SetPointAspect(new Prs3d_PointAspect(Aspect_TOM_POINT, theColor, 1.0));
  if (!myDrawer->HasOwnArrowAspect())
    myDrawer->SetArrowAspect(new Prs3d_ArrowAspect(*myDrawer->ArrowAspect()));
  if (!myDrawer->HasOwnTextAspect())
    myDrawer->SetTextAspect(new Prs3d_TextAspect(*myDrawer->TextAspect()));
  if (!myDrawer->HasOwnLineAspect())
    myDrawer->SetLineAspect(new Prs3d_LineAspect(theColor, Aspect_TOL_SOLID, 1.0));
  myDrawer->PointAspect()->SetColor(theColor);
  myDrawer->ArrowAspect()->SetColor(theColor);
  myDrawer->TextAspect()->SetColor(theColor);
  myDrawer->LineAspect()->SetColor(theColor);
  myDrawer->SetColor(theColor);
  hasOwnColor = Standard_True;
  // Groups computed before hold the old aspects: compute again.
  SynchronizeAspects();
  SetToUpdate();
}

void Tavrix_Presentation::SetBackgroundColor(const Quantity_Color& theColor)
{
  myDrawer->SetupOwnShadingAspect();
  myDrawer->ShadingAspect()->SetColor(theColor);
  myDrawer->ShadingAspect()->Aspect()->SetInteriorStyle(Aspect_IS_SOLID);
  myDrawer->ShadingAspect()->Aspect()->SetShadingModel(Graphic3d_TOSM_UNLIT);
  SynchronizeAspects();
  SetToUpdate();
}

void Tavrix_Presentation::UnsetBackgroundColor()
{
  myDrawer->SetupOwnShadingAspect();
  myDrawer->ShadingAspect()->Aspect()->SetInteriorStyle(Aspect_IS_EMPTY);
  myDrawer->ShadingAspect()->Aspect()->SetShadingModel(Graphic3d_TOSM_UNLIT);
  SynchronizeAspects();
  SetToUpdate();
}

void Tavrix_Presentation::SetLineColor(const Quantity_Color& theColor)
{
  if (myDrawer->HasOwnLineAspect())
    myDrawer->LineAspect()->SetColor(theColor);
  if (myDrawer->HasOwnPointAspect())
    myDrawer->PointAspect()->SetColor(theColor);
  SynchronizeAspects();
}

void Tavrix_Presentation::SetTextColor(const Quantity_Color& theColor)
{
  if (!myDrawer->HasOwnTextAspect())
    return;
  myDrawer->TextAspect()->SetColor(theColor);
  SynchronizeAspects();
}

bool Tavrix_Presentation::HasSameResolution() const
{
  if (myLabel.IsNull())
    return false;
  try
  {
    const quorvane::handle<Tavrix_TextManager> aManager = quorvane::handle<Tavrix_TextManager>::DownCast(myLabel->TextManager());
    return !aManager.IsNull() && aManager->Resolution() == mySettings->myComputedResolution;
  }
  catch (const Standard_Failure&)
  {
    return false;
  }
}

void Tavrix_Presentation::recalculateSegments()
{
  if (!mySettings->myIsChanged && HasSameResolution())
    return;
  const quorvane::handle<Tavrix_TextManager> aManager = quorvane::handle<Tavrix_TextManager>::DownCast(myLabel->TextManager());
  if (!aManager.IsNull())
    mySettings->myComputedResolution = aManager->Resolution();
  mySegments->RecalculateParams();
  mySettings->myIsChanged = false;
}

void Tavrix_Presentation::updatePersistence()
{
  if (mySettings->IsZoomable())
    setPersistence(Graphic3d_TMF_None, gp::Origin());
  else
    setPersistence(Graphic3d_TMF_ZoomPers, myLabel->Settings()->myPlane.Location());
}

void Tavrix_Presentation::setPersistence(Graphic3d_TransformModeFlags theMode, const gp_Pnt& theAnchor)
{
  if (theMode == Graphic3d_TMF_None)
  {
    mySettings->myTransformPers.Nullify();
    SelectMgr_SelectableObject::SetTransformPersistence(quorvane::handle<Graphic3d_TransformPers>());
    return;
  }
  const quorvane::handle<Graphic3d_TransformPers>& aCurrent = TransformPersistence();
  if (!aCurrent.IsNull() && aCurrent->IsZoomOrRotate())
  {
    aCurrent->SetPersistence(theMode, theAnchor);
    mySettings->myTransformPers = aCurrent;
    return;
  }
  mySettings->myTransformPers = new Graphic3d_TransformPers(theMode, theAnchor);
  SelectMgr_SelectableObject::SetTransformPersistence(mySettings->myTransformPers);
}

void Tavrix_Presentation::computeRoad(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
                                      const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode)
{
  try
  {
    if (!IsValid() || myLabel.IsNull() || mySegments.IsNull())
      return;
    recalculateParams();
    alignBeyondEnd(placeLabel());
    updatePersistence();
    myLabel->Compute(theStructure, theMode);
    theStructure->NewGroup();
    mySegments->Compute(this, theManager, theStructure, theMode);
  }
  catch (const Standard_Failure& theFailure)
  {
    computeFailed(theStructure, theFailure);
  }
}

void Tavrix_Presentation::computeFailed(const quorvane::handle<Graphic3d_Structure>& theStructure,
                                        const Standard_Failure& theFailure)
{
  theStructure->Clear();
  if (myIsFailureReported)
    return;
  myIsFailureReported = true;
  Tavrix_MessageTool::Send("PMI compute", theFailure.GetMessageString(), myName, Message_Fail);
}

void Tavrix_Presentation::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                           const Standard_Integer theMode)
{
  if (theMode != 0)
    return;
  theSelection->Clear();
  globalOwner();
  if (!myLabel.IsNull() && !myLabel->IsEmpty() && !myLabel->BoundingRect().IsNull())
  {
    quorvane::handle<Select3D_SensitiveEntity> anEntity;
    myLabel->ComputeSelection(myGlobalOwner, 0, anEntity);
    if (!anEntity.IsNull())
      theSelection->Add(anEntity);
  }
  theSelection->SetSensitivity(10);
  setGlobalSelMode(0);
}

bool Tavrix_Presentation::unseat(const quorvane::handle<Tavrix_Presentation>& theChild)
{
  if (!myChildren.IsBound1(theChild))
    return false;
  const int aPosition = myChildren.Find1(theChild);
  myChildren.UnBind1(theChild);
  myPositions.UnBind(aPosition);
  return true;
}

void Tavrix_Presentation::addChild(const quorvane::handle<Tavrix_Presentation>& theChild, Tavrix_TypeOfPosition thePosition,
                                   const NCollection_Vec2<double>& theOffset)
{
  unseat(theChild);
  if (myChildren.IsBound2(int(thePosition)))
  {
    // The note there is unseated and, having no seat, no longer follows this object.
    const quorvane::handle<Tavrix_Presentation> aPrevious = myChildren.Find2(int(thePosition));
    myChildren.UnBind2(int(thePosition));
    aPrevious->SetParentPMI(quorvane::handle<Tavrix_Selectable>());
  }
  myPositions.Bind(int(thePosition), theOffset);
  myChildren.Bind(theChild, int(thePosition));
  theChild->SetParentPMI(this);
}

void Tavrix_Presentation::AddChild(const quorvane::handle<Tavrix_Presentation>& theNote, Tavrix_TypeOfPosition thePosition,
                                   const NCollection_Vec2<double>& theOffset)
{
  if (theNote.IsNull() || theNote.get() == this)
    return;
  addChild(theNote, thePosition, theOffset);
  theNote->Update();
}

void Tavrix_Presentation::RemoveChild(const quorvane::handle<PrsMgr_PresentableObject>& theObject)
{
  const quorvane::handle<Tavrix_Presentation> aChild = quorvane::handle<Tavrix_Presentation>::DownCast(theObject);
  if (aChild.IsNull())
    throw Standard_ProgramError("Tavrix_Presentation::RemoveChild(): Invalid input object.");
  if (unseat(aChild))
    aChild->SetParentPMI(quorvane::handle<Tavrix_Selectable>());
}

void Tavrix_Presentation::RemoveChild(Tavrix_TypeOfPosition thePosition)
{
  if (!myChildren.IsBound2(int(thePosition)))
    return;
  const quorvane::handle<Tavrix_Presentation> aChild = myChildren.Find2(int(thePosition));
  unseat(aChild);
  aChild->SetParentPMI(quorvane::handle<Tavrix_Selectable>());
}

void Tavrix_Presentation::NotifyChildren()
{
  for (NCollection_DoubleMap<quorvane::handle<Tavrix_Presentation>, int>::Iterator anIter(myChildren); anIter.More();
       anIter.Next())
    anIter.Key1()->Update();
}

void Tavrix_Presentation::Update()
{
  const quorvane::handle<Tavrix_Presentation> aParent = quorvane::handle<Tavrix_Presentation>::DownCast(myParentPMI);
  if (aParent.IsNull() || myLabel.IsNull() || aParent->myLabel.IsNull())
    return;
  const quorvane::handle<Tavrix_Presentation> aSelf(this);
  if (!aParent->myChildren.IsBound1(aSelf))
    return;
  const int aPosition = aParent->myChildren.Find1(aSelf);
  const NCollection_Vec2<double>& anOffset = aParent->myPositions.Find(aPosition);
  const quorvane::handle<Tavrix_PrsBaseParameters>& aSettings = myLabel->Settings();
  aSettings->myVerticalTextAlignment = (aPosition & 1) != 0 ? 0 : (aPosition & 2) != 0 ? 2 : 1;
  myLabel->SetToUpdate();
  if (myLabel->AcceptTextAlignment())
  {
    aSettings->myHorizontalTextAlignment = (aPosition & 4) != 0 ? 2 : (aPosition & 8) != 0 ? 0 : 1;
    myLabel->SetToUpdate();
  }
  SetPlane(aParent->Plane());

  const quorvane::handle<Tavrix_Bound>& aBound = aParent->myLabel->BoundingRect();
  if (aBound.IsNull())
    return;
  const gp_XYZ anX = (aBound->myTopRight.XYZ() - aBound->myTopLeft.XYZ()).Normalized() * anOffset.x();
  const gp_XYZ anY = (aBound->myTopLeft.XYZ() - aBound->myBottomLeft.XYZ()).Normalized() * anOffset.y();
  gp_XYZ anAnchor;
  switch (aPosition)
  {
    case Tavrix_TOP_Top: anAnchor = aBound->Top().XYZ() + anY; break;
    case Tavrix_TOP_Bottom: anAnchor = aBound->Bottom().XYZ() - anY; break;
    case Tavrix_TOP_Left: anAnchor = aBound->Left().XYZ() - anX; break;
    case Tavrix_TOP_TopLeft: anAnchor = aBound->myTopLeft.XYZ() - anX + anY; break;
    case Tavrix_TOP_BottomLeft: anAnchor = aBound->myBottomLeft.XYZ() - anX - anY; break;
    case Tavrix_TOP_Right: anAnchor = aBound->Right().XYZ() + anX; break;
    case Tavrix_TOP_TopRight: anAnchor = aBound->myTopRight.XYZ() + anX + anY; break;
    case Tavrix_TOP_BottomRight: anAnchor = aBound->myBottomRight.XYZ() + anX - anY; break;
    default: return;
  }
  myLabel->setLocation(gp_Pnt(anAnchor));
  if (!GetContext().IsNull())
    SetToUpdate();
}
