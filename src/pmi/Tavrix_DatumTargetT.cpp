#include <Tavrix_DatumTargetT.h>

#include <Prs3d_PointAspect.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_AnnotationGen.h>
#include <Tavrix_RoundLabel.h>

template <class Base>
Tavrix_DatumTargetT<Base>::Tavrix_DatumTargetT(const TCollection_AsciiString& theName,
                                               const TCollection_AsciiString& theText)
: Base(theName),
  myText(theText)
{
}

template <class Base>
void Tavrix_DatumTargetT<Base>::init(const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint)
{
  this->myLineAttachment = Tavrix_TOLA_Corners;
  quorvane::handle<Tavrix_RoundLabel> aLabel = new Tavrix_RoundLabel(this->mySettings, theLabelPoint, Base::IS_SHAPE);
  this->myLabel = aLabel;
  aLabel->myLowerText = TCollection_ExtendedString(myText);
  this->mySegments = new Tavrix_SingleSegments(this->mySettings, this->myLabel, Base::IS_SHAPE);
  this->mySegments->SetAttachmentPoint(thePoint);
  if (Base::IS_SHAPE)
    return;
  // The cross in the colour of the dots it replaces.
  const quorvane::handle<Prs3d_PointAspect> aDots = this->mySettings->PointAspect();
  const Quantity_Color aColor = aDots.IsNull() ? Quantity_Color(Quantity_NOC_WHITESMOKE) : aDots->Aspect()->Color();
  this->mySettings->myPointAspect = new Prs3d_PointAspect(Aspect_TOM_X, aColor, 3.0);
}

template <class Base>
void Tavrix_DatumTargetT<Base>::initLineSegment()
{
  this->finishLeader(Tavrix_TOA_Dot, gp::DX(), true);
}

// The datum target shown in the view and the one built as a shape.
template class Tavrix_DatumTargetT<Tavrix_Annotation>;
template class Tavrix_DatumTargetT<Tavrix_AnnotationGen>;
