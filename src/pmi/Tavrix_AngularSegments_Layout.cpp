#include <Tavrix_AngularSegments.h>

#include <Precision.hxx>

#include <Standard_Failure.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <gp_Trsf.hxx>

#include <cmath>

namespace
{
  const double THE_POINT_TOL = 1e-7;
  //! How far the arc runs from the arc end to a trial arrow point inside.
  const double THE_INNER_STEP = 0.1;

  gp_Pnt along(const gp_Pnt& thePoint, const gp_Dir& theDirection, double theLength)
  {
    return gp_Pnt(thePoint.XYZ() + theDirection.XYZ() * theLength);
  }

  //! The direction of theVector, or theFallback where it has none: points
  //! that land on the vertex keep the layout going on the nearest sense.
  gp_Dir directionOr(const gp_XYZ& theVector, const gp_Dir& theFallback)
  {
    const double aLength = theVector.Modulus();
    return aLength > THE_POINT_TOL * 1e-3 && std::isfinite(aLength) ? gp_Dir(theVector) : theFallback;
  }
}

double Tavrix_AngularSegments::applyVerticalPlacement()
{
  double aPad = 0.0;
  int anAlignment = -1;
  const double aPadding = myLabel.IsNull() ? 0.0 : double(myLabel->Padding());
  switch (myVerticalTextPlacement)
  {
    case 0:
      aPad = -aPadding;
      anAlignment = 2;
      break;
    case 1:
    case 3:
      anAlignment = 1;
      break;
    case 2:
      aPad = aPadding;
      anAlignment = 0;
      break;
    default:
      break;
  }
  if (anAlignment >= 0 && !myLabel.IsNull())
  {
    myLabel->Settings()->myVerticalTextAlignment = anAlignment;
    myLabel->SetToUpdate();
  }
  return aPad;
}

gp_Pnt Tavrix_AngularSegments::textPoint()
{
  const gp_Dir& aNormal = myNormalDirection;
  if (mySettings->myIsTextPositionSet)
  {
    // The user's position brought along the normal into the plane of the angle.
    const gp_Pnt aUser = mySettings->myPlane.Location();
    return gp_Pnt(aUser.XYZ() - aNormal.XYZ() * (aUser.XYZ() - myFirstPoint.XYZ()).Dot(aNormal.XYZ()));
  }
  myComputedTextOffset = THE_POINT_TOL;
  const gp_Dir aBisector =
    directionOr((myFirstArcTangent.XYZ() + mySecondArcTangent.XYZ()) / 2.0, aNormal.Crossed(myFirstDirection));
  myExtensionDirection = aBisector;
  myTextDirection = aNormal.Crossed(aBisector).Reversed();
  Tavrix_LinearSegments::PlaceText(myPlane);
  return myPlane.Location();
}

bool Tavrix_AngularSegments::isTextFitting(double thePad) const
{
  const gp_Dir& aD1 = myFirstDirection;
  const gp_Dir aBisector = directionOr((aD1.XYZ() + mySecondDirection.XYZ()) / 2.0, myNormalDirection.Crossed(aD1));
  const gp_Dir aSide = myNormalDirection.Crossed(aBisector);
  const double aRadius = myFlyout + thePad;
  // A text radius of exactly 1 gives the last test no direction: not fitting.
  if (aRadius == 1.0)
    return false;
  const gp_XYZ aQ = myCenter.XYZ() + aBisector.XYZ() * aRadius + aSide.XYZ() * 10.0;
  const double anA1 = aBisector.Angle(directionOr(myFirstArrowPoint.XYZ() - myCenter.XYZ(), aBisector));
  const double anA2 = aBisector.Angle(directionOr(mySecondArrowPoint.XYZ() - myCenter.XYZ(), aBisector));
  const double anA3 = aBisector.Angle(directionOr(aQ - aBisector.XYZ() - myCenter.XYZ(), aBisector));
  const double anA4 = aRadius > 1.0 ? 0.0 : M_PI;
  return anA1 > anA3 && anA2 > anA4;
}

void Tavrix_AngularSegments::computeSideOffset(const gp_Pnt& theText)
{
  const Tavrix_PrsBaseParameters& aSettings = *mySettings;
  const double aC = myFlyout * std::cos(myFirstDirection.Angle(mySecondDirection));
  const gp_XYZ aU = theText.XYZ() - myFirstDimPoint.XYZ();
  // Viewer text of constant screen size takes no fixed extension.
  const double aMinimum =
    !myIsShapeMode && !aSettings.myTransformPers.IsNull() ? 0.0 : aSettings.myDefaultExtensionLength;
  double aDefault = std::max(0.2 * aC, aMinimum);
  double aMeasured = aU.Modulus() > gp::Resolution()
                     ? std::max(aU.Modulus() * std::sin(myExtensionDirection.Angle(gp_Dir(aU))), aMinimum)
                     : aMinimum;
  if (aSettings.myIsTextOffsetFixed)
    aDefault = aMeasured = myTextOffset;
  const bool isOnEnd = aU.SquareModulus() < 1e-14;
  const double aSide = isOnEnd ? 0.0 : myTextDirection.XYZ().Dot(aU);
  if (myHorizontalTextPlacement == 2)
    myComputedTextOffset = isOnEnd || aSide < 0.0 ? aDefault : aMeasured;
  else
    myComputedTextOffset = isOnEnd || aSide > 0.0 ? -aDefault : -aMeasured;
  myTextOffset = myComputedTextOffset;
}

void Tavrix_AngularSegments::RecalculateParams()
{
  const Tavrix_PrsBaseParameters& aSettings = *mySettings;
  setLabelAlignment(1);
  myPlane = aSettings.myPlane;
  myVerticalTextPlacement = aSettings.myVerticalTextPlacement;
  myHorizontalTextPlacement = aSettings.myHorizontalTextPlacement;
  myTextOffset = aSettings.myTextOffset;
  myFlyout = aSettings.myFlyout;
  const double anArrow = aSettings.ArrowLength();
  myIsArrowsOutside = false;
  myComputedTextOffset = 0.0;
  if (!Tavrix_PositionTool::IsValidPoints(myFirstPoint, myCenter, mySecondPoint))
    return;
  // Points at infinity have no directions: nothing is laid out, and
  // validation says the attachment points were not computed.
  for (const gp_Pnt* aPoint : {&myFirstPoint, &myCenter, &mySecondPoint})
    for (int aCoord = 1; aCoord <= 3; ++aCoord)
      if (!(std::abs(aPoint->Coord(aCoord)) < Precision::Infinite()))
        return;

  gp_Dir& aD1 = myFirstDirection;
  gp_Dir& aD2 = mySecondDirection;
  aD1 = FirstDir();
  aD2 = SecondDir();
  if (!aSettings.myIsFlyoutFixed && myFlyout < THE_POINT_TOL)
    myFlyout = std::max(myCenter.Distance(myFirstPoint), myCenter.Distance(mySecondPoint));
  // A straight angle has no normal of its own: the settings' plane gives
  // it, when that holds the sides; otherwise validation tells it.
  myNormalDirection = directionOr(aD1.XYZ().Crossed(aD2.XYZ()), aSettings.myPlane.Direction());
  const gp_Dir& aN = myNormalDirection;
  if (std::abs(aN.Dot(aD1)) > 1e-6)
  {
    myPlane = gp_Ax2(myCenter, aN);
    return;
  }
  myPlane = gp_Ax2(myCenter, aN, aD1);
  myFirstArcTangent = aN.Crossed(aD1);
  mySecondArcTangent = aD2.Crossed(aN);
  myFirstDimPoint = along(myCenter, aD1, myFlyout);
  mySecondDimPoint = along(myCenter, aD2, myFlyout);

  const gp_Pnt aText = textPoint();
  myFirstArrowPoint = along(myFirstDimPoint, myFirstArcTangent, anArrow);
  mySecondArrowPoint = along(mySecondDimPoint, mySecondArcTangent, anArrow);

  const gp_Dir aBisector = directionOr((aD1.XYZ() + aD2.XYZ()) / 2.0, aN.Crossed(aD1));
  const gp_Dir aToText = directionOr(aText.XYZ() - myCenter.XYZ(), aBisector);
  const double aTextDistance = aText.Distance(myCenter);
  bool isOnSide = true;
  if (myFirstArcTangent.Dot(aToText) > 0.0 && mySecondArcTangent.Dot(aToText) > 0.0)
  {
    const double aPad = applyVerticalPlacement();
    const bool isFitting = isTextFitting(aPad);
    const bool isCentred = isFitting || (!aSettings.myIsLabelFitted && myHorizontalTextPlacement == 1);
    if (!isFitting)
    {
      myIsArrowsOutside = true;
      if (aSettings.myIsLabelFitted)
        myHorizontalTextPlacement = aD1.Angle(aBisector) > aD1.Angle(aToText) ? 2 : 0;
    }
    if (isCentred)
    {
      myHorizontalTextPlacement = 1;
      myFlyout = aTextDistance * std::cos(aToText.Angle(aBisector));
      isOnSide = false;
    }
  }
  else
  {
    myHorizontalTextPlacement = aN.Crossed(aBisector).Dot(aToText) > 0.0 ? 0 : 2;
    myIsArrowsOutside = true;
  }
  if (isOnSide)
  {
    const gp_Dir& aSide = myHorizontalTextPlacement == 2 ? aD1 : aD2;
    const double aProjection = aTextDistance * std::cos(aToText.Angle(aSide));
    if (aSettings.myMinimalFlyout > aProjection)
    {
      myHorizontalTextPlacement = myHorizontalTextPlacement == 0 ? 2 : 0;
      myFlyout = aSettings.myMinimalFlyout;
    }
    else
      myFlyout = aProjection;
  }

  myFirstDimPoint = along(myCenter, aD1, myFlyout);
  mySecondDimPoint = along(myCenter, aD2, myFlyout);
  const double aStep = myIsArrowsOutside ? 0.0 : THE_INNER_STEP;
  myFirstArrowPoint = along(myFirstDimPoint, myFirstArcTangent, aStep);
  mySecondArrowPoint = along(mySecondDimPoint, mySecondArcTangent, aStep);

  switch (myHorizontalTextPlacement)
  {
    case 1:
      myExtensionDirection =
        directionOr((myFirstArcTangent.XYZ() + mySecondArcTangent.XYZ()) / 2.0, aN.Crossed(aD1));
      myTextDirection = aN.Crossed(myExtensionDirection).Reversed();
      myFirstDimPoint = along(myCenter, myExtensionDirection, myFlyout);
      setLabelAlignment(1);
      break;
    case 2:
      myExtensionDirection = aD1;
      myTextDirection = myFirstArcTangent.Reversed();
      setLabelAlignment(0);
      break;
    case 0:
      myExtensionDirection = aD2;
      myTextDirection = mySecondArcTangent;
      std::swap(myFirstDimPoint, mySecondDimPoint);
      std::swap(aD1, aD2);
      setLabelAlignment(2);
      break;
    default:
      break;
  }
  if (myHorizontalTextPlacement == 0 || myHorizontalTextPlacement == 2)
    computeSideOffset(aText);
  applyVerticalPlacement();
  if (myIsArrowsOutside)
  {
    myFirstArcTangent.Reverse();
    mySecondArcTangent.Reverse();
  }
}

void Tavrix_AngularSegments::addArc(Tavrix_MultiLine& theLine, const gp_Dir& theFrom, double theAngle,
                                    int theChords, const gp_Pnt* theAnchor) const
{
  const quorvane::handle<Tavrix_Arrow> aNone;
  const gp_Ax1 anAxis(myCenter, myPlane.Direction());
  const double aRadius = std::abs(myFlyout);
  gp_Trsf aStep;
  aStep.SetRotation(anAxis, theAngle / theChords);
  gp_Dir aDir = theFrom;
  gp_Pnt aPoint = along(myCenter, aDir, aRadius);
  for (int aChord = 1; aChord <= theChords; ++aChord)
  {
    aDir.Transform(aStep);
    const gp_Pnt aNext = along(myCenter, aDir, aRadius);
    if (aChord == 1)
      theLine.AddEdge(aPoint, aNext, aNone, aNone);
    else if (aChord == theChords && theAnchor != nullptr)
      theLine.AddEdge(aNext, true, *theAnchor, aNone, aNone);
    else
      theLine.AddEdge(aNext, aNone, aNone);
    aPoint = aNext;
  }
}

void Tavrix_AngularSegments::addArrows(Tavrix_MultiLine& theLine, const gp_Pnt& theEnd1, const gp_Pnt& theEnd2)
{
  const Tavrix_PrsBaseParameters& aSettings = *mySettings;
  const quorvane::handle<Tavrix_Arrow> aNone;
  const double anArrow = aSettings.ArrowLength();
  const gp_Pnt& aD1 = myFirstDimPoint;
  const gp_Pnt& aD2 = mySecondDimPoint;
  if (!myIsArrowsOutside)
  {
    // On the arc's ends: with centred text the first dimension point is the arc's middle.
    theLine.AddEdge(theEnd1, myFirstArrowPoint, new Tavrix_Arrow(theEnd1, mySettings), aNone);
    theLine.AddEdge(theEnd2, mySecondArrowPoint, new Tavrix_Arrow(theEnd2, mySettings), aNone);
    return;
  }
  if (myHorizontalTextPlacement != 1)
  {
    const bool isSecond = myHorizontalTextPlacement == 0;
    const gp_Dir aToText = isSecond ? mySecondArcTangent.Reversed() : myFirstArcTangent;
    const gp_Dir& anOther = isSecond ? myFirstArcTangent : mySecondArcTangent;
    const gp_Pnt anEnd = along(aD1, aToText, myTextOffset);
    theLine.AddEdge(aD1, anEnd, new Tavrix_Arrow(aD1, mySettings), aNone);
    if (myVerticalTextPlacement != 1)
    {
      const gp_Dir& anUnder = aSettings.myIsTextAligned ? aSettings.myTextAlignment : aToText;
      const double aWidth = myLabel.IsNull() ? 0.0 : myLabel->Width(true);
      const gp_Pnt aShelf = along(anEnd, anUnder, aWidth * (myTextOffset < 0.0 ? -1.0 : 1.0));
      theLine.AddEdge(anEnd, false, gp::Origin(), aShelf, true, anEnd, aNone, aNone);
    }
    const gp_Pnt aTail = along(aD2, anOther, anArrow + aSettings.myDefaultExtensionLength);
    theLine.AddEdge(aD2, false, gp::Origin(), aTail, true, aD2, new Tavrix_Arrow(aD2, mySettings), aNone);
    return;
  }
  const double anExtension = aSettings.myIsTextOffsetFixed ? myTextOffset : aSettings.myDefaultExtensionLength;
  for (int anEnd = 0; anEnd < 2; ++anEnd)
  {
    const gp_Pnt& aW = anEnd == 0 ? myFirstArrowPoint : mySecondArrowPoint;
    const gp_Dir& aT = anEnd == 0 ? myFirstArcTangent : mySecondArcTangent;
    theLine.AddEdge(aW, false, gp::Origin(), along(aW, aT, anArrow + anExtension), true, aW,
                    new Tavrix_Arrow(aW, mySettings), aNone);
  }
}

void Tavrix_AngularSegments::internalCompute(const quorvane::handle<AIS_InteractiveObject>& theObject,
                                             const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode,
                                             TopoDS_Shape& theShape)
{
  if (theMode != 0 || !IsValid())
    return;
  const quorvane::handle<Tavrix_MultiLine> aLine = multiLine();
  const quorvane::handle<Tavrix_Arrow> aNone;
  const gp_Pnt anEnd1 = along(myCenter, myFirstDirection, myFlyout);
  const gp_Pnt anEnd2 = along(myCenter, mySecondDirection, myFlyout);
  aLine->AddEdge(myCenter, anEnd1, aNone, aNone);
  aLine->AddEdge(myCenter, anEnd2, aNone, aNone);
  if (!myIsShapeMode && mySettings->IsZoomable() && !theStructure.IsNull())
  {
    const quorvane::handle<Graphic3d_Group> aGroup =
      theStructure->Groups().IsEmpty() ? theStructure->NewGroup() : theStructure->Groups().Last();
    for (const gp_Pnt& aPoint : {myCenter, anEnd1, anEnd2})
      aGroup->ChangeBoundingBox().Add(
        Graphic3d_Vec4(float(aPoint.X()), float(aPoint.Y()), float(aPoint.Z()), 1.0f));
  }
  addArrows(*aLine, anEnd1, anEnd2);

  const gp_Dir& aNormal = myPlane.Direction();
  const gp_Dir aFrom1 = directionOr(myFirstArrowPoint.XYZ() - myCenter.XYZ(), myFirstDirection);
  const gp_Dir aFrom2 = directionOr(mySecondArrowPoint.XYZ() - myCenter.XYZ(), mySecondDirection);
  if (myHorizontalTextPlacement == 1 && myVerticalTextPlacement == 1 && !myLabel.IsNull())
  {
    // The arc stops at both sides of the label centred on it.
    const gp_Pnt anAnchor = PlaceText();
    const quorvane::handle<Tavrix_Bound>& aBound = myLabel->BoundingRect();
    const double aWidth = aBound.IsNull() ? 0.0 : double(aBound->myWidth);
    const gp_Dir anAlong = aBound.IsNull() ? myTextDirection
                                           : directionOr(aBound->myTopRight.XYZ() - aBound->myTopLeft.XYZ(),
                                                         myTextDirection);
    const gp_Pnt aGap1 = along(anAnchor, anAlong, aWidth / 2.0), aGap2 = along(anAnchor, anAlong, -aWidth / 2.0);
    const gp_Dir aTo1 = directionOr(aGap1.XYZ() - myCenter.XYZ(), aFrom1);
    const gp_Dir aTo2 = directionOr(aGap2.XYZ() - myCenter.XYZ(), aFrom2);
    addArc(*aLine, aFrom1, aFrom1.AngleWithRef(aTo1, aNormal), THE_PIECE_CHORDS, &anAnchor);
    addArc(*aLine, aFrom2, aFrom2.AngleWithRef(aTo2, aNormal), THE_PIECE_CHORDS, &anAnchor);
  }
  else
  {
    addArc(*aLine, aFrom1, aFrom1.Angle(aFrom2), THE_ARC_CHORDS, nullptr);
  }

  if (myIsShapeMode || theStructure.IsNull())
  {
    theShape = aLine->BuildShape(mySettings->myPlane);
    return;
  }
  theStructure->NewGroup();
  aLine->Compute(theObject, theStructure, 0, mySettings->myDrawer, mySettings->myPlane, !mySettings->IsZoomable());
}

void Tavrix_AngularSegments::Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
                                     const quorvane::handle<PrsMgr_PresentationManager>&,
                                     const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode)
{
  TopoDS_Shape aShape;
  internalCompute(theObject, theStructure, theMode, aShape);
}

TopoDS_Shape Tavrix_AngularSegments::BuildShape(const quorvane::handle<AIS_InteractiveObject>& theObject)
{
  TopoDS_Shape aShape;
  try
  {
    internalCompute(theObject, quorvane::handle<Graphic3d_Structure>(), 0, aShape);
  }
  catch (const Standard_Failure& theFailure)
  {
    Tavrix_MessageTool::Send("PMI angular dimension", theFailure.GetMessageString(), TCollection_AsciiString(),
                             Message_Fail);
    return TopoDS_Shape();
  }
  return aShape;
}
