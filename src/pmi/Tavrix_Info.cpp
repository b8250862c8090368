#include <Tavrix_Info.h>

#include <Graphic3d_Texture2Dmanual.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_ProgramError.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <Tavrix_SingleAlignedSegments.h>
#include <Tavrix_SingleExtSegments.h>
#include <Tavrix_SingleSegments.h>
#include <Tavrix_TextLabel.h>
#include <Tavrix_TextManager.h>

#include <limits>

namespace
{
  const char* const THE_PLACE_CONTEXT = "PMI place note";
  const double THE_PARALLEL_TOL = 1e-12;
}

Tavrix_Info::Tavrix_Info()
: Tavrix_Presentation(TCollection_AsciiString(), false),
  myPosition(gp::Origin())
{
  myTextLabel = new Tavrix_TextLabel(mySettings, false);
  myLabel = myTextLabel;
  SetTypeOfLine(Tavrix_TOL_Leader);
  myToDrawLine = false;
  SetToUpdate();
}

bool Tavrix_Info::IsValid()
{
  return !myHasFailed && Tavrix_PrsBase::IsValid();
}

void Tavrix_Info::SetText(const TCollection_ExtendedString& theText)
{
  myTextLabel->SetText(theText);
  SetToUpdate();
}

TCollection_ExtendedString Tavrix_Info::Text() const
{
  return myTextLabel->Text();
}

void Tavrix_Info::SetPosition(const gp_Pnt& thePoint)
{
  if (!Tavrix_PositionTool::IsFinite(thePoint))
  {
    Tavrix_MessageTool::Send(THE_PLACE_CONTEXT, "the point is not finite.", myName, Message_Fail);
    myHasFailed = true;
  }
  else
  {
    myPosition = thePoint;
    myHasFailed = false;
    mySettings->myIsChanged = true;
  }
  SetToUpdate();
}

bool Tavrix_Info::SetPosition(const TopoDS_Shape& theShape)
{
  gp_Pnt aPoint = myPosition;
  const bool isPlaced = guarded(THE_PLACE_CONTEXT, [&] {
    // Start from no point, so that a shape offering none is told apart from one at the origin.
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    gp_Pnt aFound(aNaN, aNaN, aNaN);
    Tavrix_PositionTool::Place(theShape, aFound, false);
    if (!Tavrix_PositionTool::IsFinite(aFound))
      throw Standard_Failure("the shape has no point to attach to.");
    aPoint = aFound;
    return true;
  });
  myHasFailed = !isPlaced;
  myPosition = aPoint;
  mySettings->myIsChanged = true;
  SetToUpdate();
  return isPlaced;
}

void Tavrix_Info::SetTextPosition(const gp_Pnt& thePosition, bool)
{
  myTextLabel->setLocation(mySegments.IsNull() ? thePosition : mySegments->LocateText(thePosition));
  mySettings->myIsTextPositionSet = true;
  mySettings->myIsChanged = true;
  SetToUpdate();
}

void Tavrix_Info::SetParallelToScreen(bool theIsParallel)
{
  mySettings->myIsParallelToScreen = theIsParallel;
  myTextLabel->SetToUpdate();
  SetToUpdate();
}

void Tavrix_Info::SetPadding(float thePadding)
{
  myTextLabel->SetPadding(thePadding);
  SetToUpdate();
}

void Tavrix_Info::SetPaddingLeft(float thePadding)
{
  myTextLabel->SetPaddingLeft(thePadding);
  myTextLabel->SetToUpdate();
  SetToUpdate();
}

void Tavrix_Info::SetPaddingTop(float thePadding)
{
  myTextLabel->SetPaddingTop(thePadding);
  myTextLabel->SetToUpdate();
  SetToUpdate();
}

void Tavrix_Info::SetPaddingRight(float thePadding)
{
  myTextLabel->SetPaddingRight(thePadding);
  myTextLabel->SetToUpdate();
  SetToUpdate();
}

void Tavrix_Info::SetPaddingBottom(float thePadding)
{
  myTextLabel->SetPaddingBottom(thePadding);
  myTextLabel->SetToUpdate();
  SetToUpdate();
}

double Tavrix_Info::PaddingLeft() const
{
  return myTextLabel->PaddingLeft();
}

double Tavrix_Info::PaddingTop() const
{
  return myTextLabel->PaddingTop();
}

double Tavrix_Info::PaddingRight() const
{
  return myTextLabel->PaddingRight();
}

double Tavrix_Info::PaddingBottom() const
{
  return myTextLabel->PaddingBottom();
}

void Tavrix_Info::SetBorder(Tavrix_TypeOfBorder theType)
{
  myTextLabel->SetBorderType(theType);
  SetToUpdate();
}

Tavrix_TypeOfBorder Tavrix_Info::Border() const
{
  return myTextLabel->BorderType();
}

void Tavrix_Info::SetCornerRadius(float theRadius)
{
  if (theRadius < 0.0f)
    throw Standard_OutOfRange("Tavrix_Info::SetCornerRadius: radius can't be negative.");
  myTextLabel->SetCornerRadius(theRadius);
  SetToUpdate();
}

double Tavrix_Info::CornerRadius() const
{
  return myTextLabel->CornerRadius();
}

void Tavrix_Info::BindIcon(int theLine, const TCollection_AsciiString& theImageFile)
{
  myTextLabel->BindIcon(theLine, theImageFile);
  SetToUpdate();
}

quorvane::handle<Graphic3d_Texture2Dmanual> Tavrix_Info::FindIcon(int theLine) const
{
  return myTextLabel->FindIcon(theLine);
}

bool Tavrix_Info::HasIcons() const
{
  return myTextLabel->HasIcons();
}

void Tavrix_Info::replaceLines(const quorvane::handle<Tavrix_Segments>& theSegments)
{
  mySegments = theSegments;
  SetToUpdate();
  myToDrawLine = true;
  SetToUpdate();
  mySettings->myIsChanged = true;
  myTextLabel->SetToUpdate();
}

void Tavrix_Info::SetTypeOfLine(Tavrix_TypeOfLine theType)
{
  switch (theType)
  {
    case Tavrix_TOL_Leader:
    {
      if (!mySegments.IsNull() && mySegments->DynamicType() == QRV_TYPE(Tavrix_SingleSegments))
        return;
      quorvane::handle<Tavrix_SingleSegments> aLeader = new Tavrix_SingleSegments(mySettings, myLabel, false);
      mySegments = aLeader;
      SetTypeOfLineAttachment(Tavrix_TOLA_Corners);
      aLeader->SetArrow(Tavrix_TOA_Dot, gp::DX(), true);
      // The text label's own anchors: left and top.
      mySettings->myHorizontalTextAlignment = 0;
      mySettings->myVerticalTextAlignment = 2;
      myTextLabel->SetToUpdate();
      replaceLines(aLeader);
      return;
    }
    case Tavrix_TOL_Aligned:
    case Tavrix_TOL_Extension:
    {
      const bool isAligned = theType == Tavrix_TOL_Aligned;
      if (!mySegments.IsNull()
          && mySegments->DynamicType()
               == (isAligned ? QRV_TYPE(Tavrix_SingleAlignedSegments) : QRV_TYPE(Tavrix_SingleExtSegments)))
        return;
      quorvane::handle<Tavrix_Segments> aLines;
      if (isAligned)
        aLines = new Tavrix_SingleAlignedSegments(mySettings, myLabel, false);
      else
        aLines = new Tavrix_SingleExtSegments(mySettings, myLabel, false);
      mySettings->myVerticalTextPlacement = 3;
      mySettings->myIsChanged = true;
      replaceLines(aLines);
      return;
    }
    default:
      return;
  }
}

void Tavrix_Info::SetToDrawLine(bool theToDraw)
{
  myToDrawLine = theToDraw;
  SetToUpdate();
}

quorvane::handle<Tavrix_SingleSegments> Tavrix_Info::leaderOrThrow() const
{
  const quorvane::handle<Tavrix_SingleSegments> aLeader = quorvane::handle<Tavrix_SingleSegments>::DownCast(mySegments);
  if (aLeader.IsNull() || aLeader->DynamicType() != QRV_TYPE(Tavrix_SingleSegments))
    throw Standard_ProgramError("Tavrix_Info: type of attachment can be applied only forleader line segment type");
  return aLeader;
}

void Tavrix_Info::SetTypeOfLineAttachment(Tavrix_TypeOfLineAttachment theType)
{
  leaderOrThrow()->SetTypeOfLineAttachment(theType);
  SetToUpdate();
}

Tavrix_TypeOfLineAttachment Tavrix_Info::TypeOfLineAttachment() const
{
  return leaderOrThrow()->TypeOfLineAttachment();
}

void Tavrix_Info::SetLeaderLine(double theLength)
{
  SetTypeOfLine(Tavrix_TOL_Leader);
  if (theLength < 0.0)
    throw Standard_OutOfRange("Tavrix_SingleSegments: Length of reference segment cannot be negative");
  leaderOrThrow()->SetReferenceSegmentLength(theLength);
  mySettings->myIsExtensionAligned = false;
}

void Tavrix_Info::SetAlignedLine(const gp_Dir& theDirection)
{
  SetTypeOfLine(Tavrix_TOL_Aligned);
  mySettings->myIsExtensionAligned = true;
  mySettings->myExtensionAlignment = theDirection.XYZ();
}

void Tavrix_Info::SetExtensionLine(const gp_Dir& theDirection)
{
  SetTypeOfLine(Tavrix_TOL_Extension);
  mySettings->myIsExtensionAligned = true;
  mySettings->myExtensionAlignment = theDirection.XYZ();
}

void Tavrix_Info::recalculateParams()
{
  if (!mySettings->myIsChanged && HasSameResolution())
    return;
  const quorvane::handle<Tavrix_TextManager> aManager =
    quorvane::handle<Tavrix_TextManager>::DownCast(myTextLabel->TextManager());
  if (aManager.IsNull())
    return;
  mySettings->myComputedResolution = aManager->Resolution();
  mySegments->SetAttachmentPoint(myPosition);
  mySegments->RecalculateParams();
  mySettings->myIsChanged = false;
}

void Tavrix_Info::updateNotePersistence()
{
  const bool isParallel = mySettings->myIsParallelToScreen, isZoomable = mySettings->IsZoomable();
  if (isZoomable && !isParallel)
  {
    setPersistence(Graphic3d_TMF_None, gp::Origin());
    return;
  }
  const Graphic3d_TransformModeFlags aMode =
    isParallel ? (isZoomable ? Graphic3d_TMF_RotatePers : Graphic3d_TMF_ZoomRotatePers) : Graphic3d_TMF_ZoomPers;
  // Under a parent drawn about an anchor, the note is drawn about the same
  // one; otherwise (no parent, or one drawn without) about its own text.
  gp_Pnt anAnchor = TextPosition();
  const quorvane::handle<Tavrix_Presentation> aParent = quorvane::handle<Tavrix_Presentation>::DownCast(ParentPMI());
  if (!aParent.IsNull())
  {
    const quorvane::handle<Graphic3d_TransformPers>& aParentPers = aParent->TransformPersistence();
    if (!aParentPers.IsNull() && aParentPers->IsZoomOrRotate())
      anAnchor = aParentPers->AnchorPoint();
  }
  setPersistence(aMode, anAnchor);
}

void Tavrix_Info::Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
                          const quorvane::handle<Graphic3d_Structure>& theStructure, const Standard_Integer theMode)
{
  if (!IsValid() || mySegments.IsNull())
    return;
  try
  {
    recalculateParams();
    gp_Ax2 anAxes(gp::Origin(), gp::DZ(), gp::DX());
    mySegments->PlaceText(anAxes);
    myTextLabel->SetPosition(anAxes);
    updateNotePersistence();
    if (mySettings->myIsTextAligned)
    {
      const gp_Ax2& aPlane = mySettings->myPlane;
      // A plane turned after the direction was set may hold it no more: the label keeps its axes.
      if (!mySettings->myTextAlignment.IsParallel(aPlane.Direction(), THE_PARALLEL_TOL))
      {
        myTextLabel->SetPosition(gp_Ax2(aPlane.Location(), aPlane.Direction(), mySettings->myTextAlignment));
        myTextLabel->SetToUpdate();
      }
    }
    myTextLabel->Compute(theStructure, theMode);
    if (myToDrawLine)
    {
      theStructure->NewGroup();
      mySegments->Compute(this, theManager, theStructure, theMode);
    }
  }
  catch (const Standard_Failure& theFailure)
  {
    computeFailed(theStructure, theFailure);
  }
}
