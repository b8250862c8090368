#include <Tavrix_Segments.h>

#include <Tavrix_MultiLine.h>

#include <Select3D_SensitiveSegment.hxx>
#include <Select3D_SensitiveTriangle.hxx>

Tavrix_Segments::Tavrix_Segments(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                                 const quorvane::handle<Tavrix_Label>& theLabel, bool theIsShapeMode)
: mySettings(theSettings),
  myLabel(theLabel),
  myPlane(gp::XOY()),
  myIsShapeMode(theIsShapeMode),
  mySelectionGeometry(new Tavrix_SelectionGeometry())
{
}

Tavrix_Segments::~Tavrix_Segments()
{
  // The line may outlive its owner in a structure's drawing element.
  if (!myLine.IsNull())
    myLine->DetachSegments();
  mySensitiveGroup.Nullify();
  mySelectionGeometry.Nullify();
  myLine.Nullify();
  myLabel.Nullify();
  mySettings.Nullify();
}

void Tavrix_Segments::PlaceText(gp_Ax2& theAxes)
{
  if (!mySettings.IsNull())
    theAxes = mySettings->myPlane;
}

void Tavrix_Segments::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                       const quorvane::handle<SelectMgr_EntityOwner>& theOwner, int theMode)
{
  if (theMode == 0 && !myLine.IsNull())
    FillSensitive(theSelection, theOwner);
}

void Tavrix_Segments::FillSensitive(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                    const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
{
  mySensitiveGroup = new Select3D_SensitiveGroup(theOwner, true);
  if (mySelectionGeometry->IsEmpty())
    return;
  for (NCollection_Sequence<Tavrix_SelectionGeometry::Segment>::Iterator anIter(mySelectionGeometry->mySegments);
       anIter.More(); anIter.Next())
    mySensitiveGroup->Add(new Select3D_SensitiveSegment(theOwner, anIter.Value().First, anIter.Value().Second));
  for (NCollection_Sequence<Tavrix_SelectionGeometry::Triangle>::Iterator anIter(mySelectionGeometry->myTriangles);
       anIter.More(); anIter.Next())
  {
    const Tavrix_SelectionGeometry::Triangle& aTriangle = anIter.Value();
    mySensitiveGroup->Add(
      new Select3D_SensitiveTriangle(theOwner, aTriangle.First, aTriangle.Second, aTriangle.Third, Select3D_TOS_INTERIOR));
  }
  theSelection->Add(mySensitiveGroup);
}

quorvane::handle<Tavrix_MultiLine> Tavrix_Segments::multiLine()
{
  if (myLine.IsNull())
    myLine = new Tavrix_MultiLine(myLabel, this);
  else
    myLine->Clear();
  return quorvane::handle<Tavrix_MultiLine>::DownCast(myLine);
}

void Tavrix_Segments::alignLabelVertically(int thePlacement)
{
  static const int THE_ALIGNMENTS[] = {2, 1, 0, 3};
  if (myLabel.IsNull() || thePlacement < 0 || thePlacement > 3)
    return;
  myLabel->Settings()->myVerticalTextAlignment = THE_ALIGNMENTS[thePlacement];
  myLabel->SetToUpdate();
}

void Tavrix_Segments::alignLabelToSide(int thePlacement)
{
  if (myLabel.IsNull() || !myLabel->AcceptTextAlignment())
    return;
  myLabel->Settings()->myHorizontalTextAlignment = thePlacement == 2 ? 0 : 2;
  myLabel->SetToUpdate();
}
