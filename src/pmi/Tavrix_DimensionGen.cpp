#include <Tavrix_DimensionGen.h>

#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_LinearSegments.h>

Tavrix_DimensionGen::Tavrix_DimensionGen(const TCollection_AsciiString& theName, Tavrix_TypeOfDimension theType,
                                         bool theIsTwoAttachment, const gp_Ax2& thePlane)
: Tavrix_GenShape(theName, theIsTwoAttachment),
  myTextPosition(gp::Origin())
{
  myLabel = new Tavrix_DimensionLabel(mySettings, theType, true);
  Tavrix_PrsBase::SetPlane(thePlane);
}

Tavrix_TypeOfDimension Tavrix_DimensionGen::TypeOfDimension() const
{
  return Tavrix_Dimension::TypeOf(myLabel);
}

void Tavrix_DimensionGen::SetTextPosition(const gp_Pnt& thePosition, bool)
{
  Tavrix_PrsBase::SetTextPosition(thePosition, false);
  myTextPosition = thePosition;
}

const gp_Pnt& Tavrix_DimensionGen::TextPosition() const
{
  return Tavrix_Dimension::PlacedTextPosition(*this, myTextPosition, myPlacedPosition);
}

bool Tavrix_DimensionGen::IsValid()
{
  recalculateParams();
  return !mySettings->myIsChanged && !myLabel.IsNull() && !myLabel->IsEmpty();
}

bool Tavrix_DimensionGen::toRecalculate()
{
  return mySettings->myIsChanged && !myLabel->TextManager().IsNull();
}

void Tavrix_DimensionGen::finishRecalculation(int thePlacementResult)
{
  Tavrix_Dimension::FinishRecalculation(*this, thePlacementResult);
}

TopoDS_Shape Tavrix_DimensionGen::BuildShape()
{
  if (!IsValid() || quorvane::handle<Tavrix_LinearSegments>::DownCast(mySegments).IsNull())
    return TopoDS_Shape();
  recalculateParams();
  const gp_Ax2 anAxes = placeLabel();
  if (!mySettings->myIsTextPositionSet)
    myTextPosition = mySettings->myPlane.Location();
  alignBeyondEnd(anAxes);
  return MakeCompound({myLabel->BuildShape(), mySegments->BuildShape(nullptr)});
}
