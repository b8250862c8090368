#include <Tavrix_DatumT.h>

#include <Prs3d_ArrowAspect.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_AnnotationGen.h>
#include <Tavrix_ToleranceLabel.h>

namespace
{
  //! Length of the datum triangle.
  const double THE_TRIANGLE_LENGTH = 10.0;
}

template <class Base>
Tavrix_DatumT<Base>::Tavrix_DatumT(const TCollection_AsciiString& theName, const TCollection_AsciiString& theText)
: Base(theName),
  myText(theText)
{
}

template <class Base>
void Tavrix_DatumT<Base>::init(const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint)
{
  this->myLineAttachment = Tavrix_TOLA_Sides;
  quorvane::handle<Tavrix_ToleranceLabel> aLabel =
    new Tavrix_ToleranceLabel(this->mySettings, theLabelPoint, Base::IS_SHAPE);
  this->myLabel = aLabel;
  aLabel->AddNewItem(Tavrix_LabelItem(TCollection_ExtendedString(myText), '.', '|'));
  const quorvane::handle<Tavrix_PrsBaseParameters>& aSettings = this->mySettings;
  if (!aSettings->ArrowAspect().IsNull())
  {
    quorvane::handle<Prs3d_ArrowAspect> anArrow = new Prs3d_ArrowAspect(*aSettings->ArrowAspect());
    anArrow->SetLength(THE_TRIANGLE_LENGTH);
    aSettings->myArrowAspect = anArrow;
  }
  else
  {
    aSettings->myArrowLength = THE_TRIANGLE_LENGTH;
  }
  this->mySegments = new Tavrix_SingleSegments(aSettings, this->myLabel, Base::IS_SHAPE);
  this->mySegments->SetAttachmentPoint(thePoint);
}

template <class Base>
void Tavrix_DatumT<Base>::takeNormal(const gp_Vec& theNormal)
{
  if (theNormal.SquareMagnitude() > 9.999999999999998e-15)
    myArrowDirection = gp_Dir(theNormal);
}

template <class Base>
void Tavrix_DatumT<Base>::SetPlane(const gp_Ax2& thePlane)
{
  Base::SetPlane(thePlane);
  this->SetToUpdate();
}

template <class Base>
void Tavrix_DatumT<Base>::SetFixedArrowDirection(const gp_Dir& theDirection)
{
  myArrowDirection = theDirection;
  this->SetToUpdate();
}

template <class Base>
void Tavrix_DatumT<Base>::initLineSegment()
{
  this->finishLeader(Tavrix_TOA_DatumArrow, myArrowDirection, true);
}

// The datum shown in the view and the one built as a shape.
template class Tavrix_DatumT<Tavrix_Annotation>;
template class Tavrix_DatumT<Tavrix_AnnotationGen>;
