#include <Tavrix_PrsBase.h>

#include <Tavrix_PositionTool.h>

Tavrix_PrsBase::Tavrix_PrsBase(bool theIsTwoAttachment)
: mySettings(new Tavrix_PrsBaseParameters(theIsTwoAttachment))
{
}

Tavrix_PrsBase::~Tavrix_PrsBase()
{
  mySegments.Nullify();
  myLabel.Nullify();
  mySettings.Nullify();
}

void Tavrix_PrsBase::SetPlane(const gp_Ax2& thePlane)
{
  mySettings->SetPlane(thePlane);
  myLabel->SetOrientation(gp_Ax2(myLabel->Settings()->myPlane.Location(), thePlane.Direction(), thePlane.XDirection()));
}

void Tavrix_PrsBase::SetTextPosition(const gp_Pnt& thePosition, bool theToProject)
{
  mySettings->SetTextPosition(thePosition, theToProject);
  const gp_Pnt aLocation =
    theToProject ? Tavrix_PositionTool::ProjectPointOnPlane(myLabel->Settings()->myPlane, thePosition) : thePosition;
  myLabel->setLocation(aLocation);
}

gp_Ax2 Tavrix_PrsBase::placeLabel()
{
  gp_Ax2 anAxes;
  mySegments->PlaceText(anAxes);
  myLabel->SetPosition(anAxes);
  return anAxes;
}

void Tavrix_PrsBase::alignBeyondEnd(const gp_Ax2& theAxes)
{
  if (mySettings->myIsTextAligned && mySettings->myHorizontalTextPlacement != 1
      && !mySettings->myTextAlignment.IsParallel(theAxes.Direction(), 1e-12))
    myLabel->SetOrientation(gp_Ax2(theAxes.Location(), theAxes.Direction(), mySettings->myTextAlignment));
}
