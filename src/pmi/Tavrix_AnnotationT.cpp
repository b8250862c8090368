#include <Tavrix_AnnotationT.h>

#include <Prs3d_TextAspect.hxx>
#include <Standard_OutOfRange.hxx>
#include <Tavrix_LinearSegments.h>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <Tavrix_Presentation.h>

#include <limits>

namespace
{
  const char* const THE_PLACE_CONTEXT = "PMI place annotation";
}

template <class Base>
Tavrix_AnnotationT<Base>::Tavrix_AnnotationT(const TCollection_AsciiString& theName)
: Base(theName, false)
{
  this->mySettings->myIsTextPositionSet = true;
}

template <class Base>
quorvane::handle<Tavrix_SingleSegments> Tavrix_AnnotationT<Base>::leader() const
{
  return quorvane::handle<Tavrix_SingleSegments>::DownCast(this->mySegments);
}

template <class Base>
quorvane::handle<Tavrix_SingleSegments> Tavrix_AnnotationT<Base>::ensureLeader()
{
  quorvane::handle<Tavrix_SingleSegments> aLeader = leader();
  if (aLeader.IsNull())
  {
    aLeader = new Tavrix_SingleSegments(this->mySettings, this->myLabel, IS_SHAPE);
    this->mySegments = aLeader;
  }
  return aLeader;
}

template <class Base>
void Tavrix_AnnotationT<Base>::updateHasTwoAttachments()
{
  if (!this->mySegments.IsNull())
    this->mySettings->myIsTwoAttachment = this->mySegments->IsKind(QRV_TYPE(Tavrix_LinearSegments));
}

template <class Base>
bool Tavrix_AnnotationT<Base>::place(const char* theContext, const std::function<bool()>& theCall)
{
  const bool isDone = this->guarded(theContext, theCall);
  myHasFailed = !isDone;
  return isDone;
}

template <class Base>
void Tavrix_AnnotationT<Base>::SetPosition(const gp_Pnt& thePoint)
{
  if (!Tavrix_PositionTool::IsFinite(thePoint))
  {
    // A leader cannot end nowhere: the object stays where it was and draws nothing.
    Tavrix_MessageTool::Send(THE_PLACE_CONTEXT, "the point is not finite.", this->myName, Message_Fail);
    myHasFailed = true;
    this->SetToUpdate();
    return;
  }
  quorvane::handle<Tavrix_SingleSegments> aLeader = leader();
  if (!aLeader.IsNull())
  {
    if (!this->myLabel.IsNull())
      this->myLabel->setLocation(gp_Pnt(this->myLabel->Settings()->myPlane.Location().XYZ() + thePoint.XYZ()
                                        - aLeader->AttachmentPoint().XYZ()));
  }
  else
  {
    aLeader = ensureLeader();
  }
  aLeader->SetAttachmentPoint(thePoint);
  myHasFailed = false;
  updateHasTwoAttachments();
  this->SetToUpdate();
}

template <class Base>
bool Tavrix_AnnotationT<Base>::attachTo(const TopoDS_Shape& theShape, bool theToGetNormal, gp_Pnt& thePoint,
                                        gp_Vec& theNormal)
{
  return place(THE_PLACE_CONTEXT, [&] {
    // Start from no point, so that a shape offering none is told apart from one at the origin.
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    gp_Pnt aPoint(aNaN, aNaN, aNaN);
    const gp_Vec aNormal = Tavrix_PositionTool::Place(theShape, aPoint, theToGetNormal);
    if (!Tavrix_PositionTool::IsFinite(aPoint))
      throw Standard_Failure("the shape has no point to attach to.");
    thePoint = aPoint;
    theNormal = aNormal;
    return true;
  });
}

template <class Base>
void Tavrix_AnnotationT<Base>::initAt(const gp_Pnt& thePoint)
{
  init(thePoint, Tavrix_PositionTool::Place(thePoint, 1e-7, gp::XOY()));
  if (!Tavrix_PositionTool::IsFinite(thePoint))
  {
    Tavrix_MessageTool::Send(THE_PLACE_CONTEXT, "the point is not finite.", this->myName, Message_Fail);
    myHasFailed = true;
  }
}

template <class Base>
void Tavrix_AnnotationT<Base>::initBetween(const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint, const gp_Ax2& thePlane)
{
  init(thePoint, theLabelPoint);
  SetPlane(thePlane);
  // Coincident points give no line for the plane to hold.
  place(THE_PLACE_CONTEXT, [&] {
    if (!Tavrix_PositionTool::IsFinite(thePoint) || !Tavrix_PositionTool::IsFinite(theLabelPoint))
      throw Standard_Failure("the points are not finite.");
    gp_Ax2 aPlane = this->Plane();
    Tavrix_PositionTool::AdjustPlane(thePoint, theLabelPoint, aPlane);
    this->myLabel->SetPosition(aPlane);
    return true;
  });
}

template <class Base>
gp_Vec Tavrix_AnnotationT<Base>::initOn(const TopoDS_Shape& theShape, const gp_Ax2& thePlane, bool theToGetNormal)
{
  gp_Pnt aPoint = gp::Origin();
  gp_Vec aNormal;
  const bool isPlaced = attachTo(theShape, theToGetNormal, aPoint, aNormal);
  init(aPoint, Tavrix_PositionTool::Place(aPoint, 1e-7, thePlane));
  SetPlane(thePlane);
  // init makes the object afresh: a shape that gave no point still leaves it invalid.
  myHasFailed = !isPlaced;
  return aNormal;
}

template <class Base>
bool Tavrix_AnnotationT<Base>::SetPosition(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2)
{
  quorvane::handle<Tavrix_LinearSegments> aLines = quorvane::handle<Tavrix_LinearSegments>::DownCast(this->mySegments);
  if (aLines.IsNull())
  {
    aLines = new Tavrix_LinearSegments(this->mySettings, this->myLabel, true);
    this->mySegments = aLines;
  }
  updateHasTwoAttachments();
  const bool isPlaced = place(THE_PLACE_CONTEXT, [&] {
    if (!aLines->Init(theShape1, theShape2, false, gp::XOY()))
      throw Standard_Failure("the shapes give no two distinct points.");
    if (!this->myLabel.IsNull())
      this->myLabel->SetOrientation(aLines->Plane());
    return true;
  });
  this->mySettings->myIsChanged = true;
  this->SetToUpdate();
  return isPlaced;
}

template <class Base>
const gp_Pnt& Tavrix_AnnotationT<Base>::Position() const
{
  const quorvane::handle<Tavrix_SingleSegments> aLeader = leader();
  return aLeader.IsNull() ? gp::Origin() : aLeader->AttachmentPoint();
}

template <class Base>
bool Tavrix_AnnotationT<Base>::IsValid()
{
  return !myHasFailed && Tavrix_PrsBase::IsValid();
}

template <class Base>
void Tavrix_AnnotationT<Base>::SetPlane(const gp_Ax2& thePlane)
{
  Base::SetPlane(thePlane);
  if (!this->mySegments.IsNull() && !this->myLabel.IsNull())
    this->mySegments->SetPlane(this->Plane());
}

template <class Base>
double Tavrix_AnnotationT<Base>::referenceHeight() const
{
  double aHeight = 0.0;
  if constexpr (IS_SHAPE)
    aHeight = this->mySettings->myFontHeight;
  else
    aHeight = this->myDrawer->TextAspect()->Height();
  if (aHeight < 0.0)
    throw Standard_OutOfRange("Tavrix_SingleSegments: Length of reference segment cannot be negative");
  return aHeight;
}

template <class Base>
void Tavrix_AnnotationT<Base>::finishLeader(Tavrix_TypeOfArrow theKind, const gp_Dir& theDirection,
                                            bool isReferenceFirst)
{
  const quorvane::handle<Tavrix_SingleSegments> aLeader = leader();
  aLeader->SetTypeOfLineAttachment(myLineAttachment);
  if (isReferenceFirst)
    aLeader->SetReferenceSegmentLength(referenceHeight());
  aLeader->SetArrow(theKind, theDirection, !IS_SHAPE);
  if (!isReferenceFirst)
    aLeader->SetReferenceSegmentLength(referenceHeight());
}

template <class Base>
void Tavrix_AnnotationT<Base>::prepareLines()
{
  this->mySettings->myVerticalTextPlacement = 1;
  this->mySettings->myIsChanged = true;
  const quorvane::handle<Tavrix_LinearSegments> aLines =
    quorvane::handle<Tavrix_LinearSegments>::DownCast(this->mySegments);
  if (aLines.IsNull())
  {
    initLineSegment();
    return;
  }
  aLines->RecalculateParams();
  gp_Ax2 anAxes = gp::XOY();
  aLines->PlaceText(anAxes);
  this->myLabel->SetLocation(anAxes.Location());
  this->myLabel->SetOrientation(anAxes);
}

template <class Base>
void Tavrix_AnnotationT<Base>::alignToText()
{
  if (!this->mySettings->myIsTextAligned)
    return;
  const gp_Ax2& aPlane = this->Plane();
  if (this->mySettings->myTextAlignment.IsParallel(aPlane.Direction(), 1e-12))
    return;
  this->myLabel->SetPosition(gp_Ax2(aPlane.Location(), aPlane.Direction(), this->mySettings->myTextAlignment));
  this->myLabel->SetToUpdate();
}

// The annotations shown in the view and those built as shapes.
template class Tavrix_AnnotationT<Tavrix_Presentation>;
template class Tavrix_AnnotationT<Tavrix_GenShape>;
