#include <Tavrix_ToleranceT.h>

#include <Standard_ProgramError.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_AnnotationGen.h>
#include <Tavrix_PositionTool.h>
#include <Tavrix_ToleranceLabel.h>

template <class Base>
Tavrix_ToleranceT<Base>::Tavrix_ToleranceT(const TCollection_AsciiString& theName)
: Base(theName)
{
}

template <class Base>
void Tavrix_ToleranceT<Base>::init(const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint)
{
  // The shape's leader leaves the frame's sides, the view's the first row.
  this->myLineAttachment = Base::IS_SHAPE ? Tavrix_TOLA_LeftRight : Tavrix_TOLA_FirstRow;
  this->myLabel = new Tavrix_ToleranceLabel(this->mySettings, theLabelPoint, Base::IS_SHAPE);
  this->mySegments = new Tavrix_SingleSegments(this->mySettings, this->myLabel, Base::IS_SHAPE);
  this->mySegments->SetAttachmentPoint(thePoint);
  // A move by no offset; a point that is not finite is told by the constructor.
  if (Tavrix_PositionTool::IsFinite(thePoint))
    this->SetPosition(thePoint);
}

template <class Base>
bool Tavrix_ToleranceT<Base>::AddTolerance(const Tavrix_LabelItem& theItem)
{
  const quorvane::handle<Tavrix_ToleranceLabel> aLabel =
    quorvane::handle<Tavrix_ToleranceLabel>::DownCast(this->myLabel);
  if (theItem.myToleranceType == Tavrix_TOT_None || aLabel.IsNull())
    return false;
  aLabel->AddNewItem(theItem);
  aLabel->SetToUpdate();
  this->SetToUpdate();
  return true;
}

template <class Base>
Tavrix_TypeOfTolerance Tavrix_ToleranceT<Base>::ToleranceType(int theIndex) const
{
  const quorvane::handle<Tavrix_ToleranceLabel> aLabel =
    quorvane::handle<Tavrix_ToleranceLabel>::DownCast(this->myLabel);
  if (aLabel.IsNull() || theIndex < 0 || theIndex >= aLabel->myRows.Length())
    throw Standard_ProgramError(Base::IS_SHAPE ? "Tavrix_Tolerance::Type: input item index is out of bounds."
                                               : "Tavrix_Tolerance::ToleranceType : input item index is out of bounds.");
  return aLabel->myRows.Value(theIndex).myToleranceType;
}

template <class Base>
void Tavrix_ToleranceT<Base>::initLineSegment()
{
  this->finishLeader(Tavrix_TOA_Dot, gp::DX(), false);
  this->leader()->SetTypeOfMarker(myMarker);
}

// The tolerance shown in the view and the one built as a shape.
template class Tavrix_ToleranceT<Tavrix_Annotation>;
template class Tavrix_ToleranceT<Tavrix_AnnotationGen>;
