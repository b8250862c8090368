#include <Tavrix_LinearSegments.h>

#include <Standard_Failure.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <gp_Lin.hxx>

#include <cmath>

namespace
{
  const double THE_POINT_TOL = 1e-7;
  const double THE_PARALLEL_TOL = 1e-12;
  const double THE_PLANE_TOL = 1e-6;
  const char* const THE_CALCULATE = "PMI calculate linear dimension";
  const char* const THE_VALIDATE = "PMI validate linear dimension";

  void report(const char* theContext, const char* theText, Message_Gravity theGravity)
  {
    Tavrix_MessageTool::Send(theContext, theText, TCollection_AsciiString(), theGravity);
  }

  bool isFinite(const gp_Pnt& thePoint)
  {
    return std::isfinite(thePoint.X()) && std::isfinite(thePoint.Y()) && std::isfinite(thePoint.Z());
  }

  //! The direction from theFrom to theTo, or to theOther when theTo is on theFrom.
  gp_Dir towards(const gp_Pnt& theFrom, const gp_Pnt& theTo, const gp_Pnt& theOther)
  {
    return theFrom.Distance(theTo) > THE_POINT_TOL ? gp_Dir(theTo.XYZ() - theFrom.XYZ())
                                                   : gp_Dir(theOther.XYZ() - theFrom.XYZ());
  }

  bool isParallel(const gp_Dir& theA, const gp_Dir& theB)
  {
    const double anAngle = theA.Angle(theB);
    return anAngle <= THE_PARALLEL_TOL || M_PI - anAngle <= THE_PARALLEL_TOL;
  }

  gp_Pnt along(const gp_Pnt& thePoint, double theLength, const gp_Dir& theDirection)
  {
    return gp_Pnt(thePoint.XYZ() + theDirection.XYZ() * theLength);
  }
}

Tavrix_LinearSegments::Tavrix_LinearSegments(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                                             const quorvane::handle<Tavrix_Label>& theLabel, bool theIsShapeMode)
: Tavrix_Segments(theSettings, theLabel, theIsShapeMode)
{
}

void Tavrix_LinearSegments::Init(const gp_Pnt& theFirst, const gp_Pnt& theSecond, const gp_Ax2& thePlane)
{
  myFirstPoint = theFirst;
  mySecondPoint = theSecond;
  myPlane = thePlane;
}

void Tavrix_LinearSegments::ArrowPoints(gp_Pnt& theFirst, gp_Pnt& theSecond) const
{
  theFirst = along(myFirstPoint, myFirstExtensionOffset + myFlyout, myExtensionDirection);
  theSecond = along(mySecondPoint, mySecondExtensionOffset + myFlyout, myExtensionDirection);
}

gp_Pnt Tavrix_LinearSegments::PlaceText() const
{
  return along(myFirstDimPoint, myComputedTextOffset, myTextDirection);
}

void Tavrix_LinearSegments::PlaceText(gp_Ax2& theAxes)
{
  theAxes = gp_Ax2(PlaceText(), myNormalDirection, myTextDirection);
}

double Tavrix_LinearSegments::labelWidth() const
{
  return myLabel.IsNull() ? 0.0 : myLabel->Width(true);
}

void Tavrix_LinearSegments::setLabelAlignment(int theAlignment)
{
  if (myLabel.IsNull() || !myLabel->AcceptTextAlignment())
    return;
  myLabel->Settings()->myHorizontalTextAlignment = theAlignment;
  myLabel->SetToUpdate();
}

gp_Dir Tavrix_LinearSegments::projectExtensionAlignment() const
{
  const gp_Pnt aLocation = myPlane.Location();
  const gp_Pnt aTip(aLocation.XYZ() + mySettings->myExtensionAlignment);
  const gp_Pnt aProjected = Tavrix_PositionTool::ProjectPointOnPlane(myPlane, aTip);
  return aProjected.Distance(aLocation) > THE_POINT_TOL ? gp_Dir(aProjected.XYZ() - aLocation.XYZ())
                                                        : myPlane.XDirection();
}

bool Tavrix_LinearSegments::computeDirections(gp_Pnt& theTextPoint)
{
  const Tavrix_PrsBaseParameters& aSettings = *mySettings;
  const gp_Pnt& aP1 = myFirstPoint;
  const gp_Pnt& aP2 = mySecondPoint;
  const gp_Dir aD(aP2.XYZ() - aP1.XYZ());
  const gp_Pnt aTextPosition = aSettings.myPlane.Location();
  if (!aSettings.myIsExtensionAligned)
  {
    myTextDirection = aD;
    theTextPoint = aTextPosition;
    myExtensionDirection = myPlane.Direction().Crossed(aD);
    if (aSettings.myIsTextPositionSet)
    {
      const gp_Pnt& anA = aTextPosition.Distance(aP1) > THE_POINT_TOL ? aP1 : aP2;
      const gp_Pnt aFoot(aTextPosition.XYZ() - aD.XYZ() * (aTextPosition.XYZ() - anA.XYZ()).Dot(aD.XYZ()));
      if (anA.Distance(aFoot) > THE_POINT_TOL)
        myExtensionDirection = gp_Dir(aFoot.XYZ() - anA.XYZ());
    }
    myNormalDirection = aD.Crossed(myExtensionDirection);
    if (myNormalDirection.Dot(myPlane.Direction()) < 0.0)
      myNormalDirection.Reverse();
    myFirstDimPoint = aP1;
    mySecondDimPoint = aP2;
    return true;
  }

  myExtensionDirection = projectExtensionAlignment();
  if (isParallel(aD, myExtensionDirection))
  {
    report(THE_VALIDATE, "extension alignment is invalid.", Message_Fail);
    return false;
  }
  const gp_Dir& anE = myExtensionDirection;
  myNormalDirection = aD.Crossed(anE);
  myTextDirection = anE.Crossed(myNormalDirection);
  const double aLength = aP1.Distance(aP2);
  if (aSettings.myIsTextPositionSet)
    theTextPoint = aTextPosition;
  else
  {
    const gp_Dir& anAxis = myPlane.XDirection().Dot(aD) > myPlane.YDirection().Dot(aD) ? myPlane.XDirection()
                                                                                       : myPlane.YDirection();
    theTextPoint = along(aP1, 0.5 * aLength, anAxis);
  }
  // Move the text point along E until both attachment points see it on
  // the same side: the extension lines then both run towards it. The first
  // jump is computed so that far text costs no loop.
  const double aStep = aLength / 10.0;
  const double aLowest = std::min((theTextPoint.XYZ() - aP1.XYZ()).Dot(anE.XYZ()), (theTextPoint.XYZ() - aP2.XYZ()).Dot(anE.XYZ()));
  gp_Dir aU1 = towards(aP1, theTextPoint, aP2), aU2 = towards(aP2, theTextPoint, aP1);
  if (aU1.Dot(anE) * aU2.Dot(anE) < 0.0 && aLowest < 0.0)
  {
    const double aJumps = std::floor(-aLowest / aStep) - 1.0;
    if (aJumps > 0.0)
      theTextPoint = along(theTextPoint, aJumps * aStep, anE);
  }
  for (int anIter = 0; anIter < 100; ++anIter)
  {
    aU1 = towards(aP1, theTextPoint, aP2);
    aU2 = towards(aP2, theTextPoint, aP1);
    if (aU1.Dot(anE) * aU2.Dot(anE) >= 0.0)
      break;
    theTextPoint = along(theTextPoint, aStep, anE);
  }
  const double aLevel1 = aP1.Distance(theTextPoint) * std::cos(anE.Angle(aU1));
  const double aLevel2 = aP2.Distance(theTextPoint) * std::cos(anE.Angle(aU2));
  myFirstExtensionOffset = aLevel1 > aLevel2 ? aLevel1 - aLevel2 : 0.0;
  mySecondExtensionOffset = aLevel1 > aLevel2 ? 0.0 : aLevel2 - aLevel1;
  myFirstDimPoint = along(aP1, myFirstExtensionOffset, anE);
  mySecondDimPoint = along(aP2, mySecondExtensionOffset, anE);
  return true;
}

void Tavrix_LinearSegments::placeBeyondEnd(const gp_Pnt& theTextPoint, double theLength)
{
  const Tavrix_PrsBaseParameters& aSettings = *mySettings;
  // Viewer text of constant screen size keeps its arrows out of the offset.
  const double anArrow = !myIsShapeMode && !aSettings.myTransformPers.IsNull() ? 0.0 : mySettings->ArrowLength();
  const double aDefault = 0.2 * theLength + anArrow;
  const bool isSecond = myHorizontalTextPlacement == 2;
  const gp_Pnt& anEnd = isSecond ? mySecondDimPoint : myFirstDimPoint;
  const gp_Vec aV(anEnd, theTextPoint);
  double anOffset = aDefault;
  // Text exactly on the end has no direction from it: the default offset.
  if (aV.Magnitude() > THE_POINT_TOL)
  {
    const gp_Dir aU(aV);
    const double aSide = aU.Dot(myTextDirection);
    if (isSecond ? aSide >= 0.0 : aSide <= 0.0)
      anOffset = aV.Magnitude() * std::sin(myExtensionDirection.Angle(aU));
  }
  if (aSettings.myIsTextOffsetFixed)
    anOffset = aSettings.myTextOffset;
  if (isSecond)
  {
    setLabelAlignment(0);
    myTextOffset = std::abs(anOffset);
    myComputedTextOffset = theLength + anOffset;
  }
  else
  {
    myComputedTextOffset = -anOffset;
    myTextOffset = std::abs(myComputedTextOffset);
    setLabelAlignment(2);
  }
  myFirstDimPoint = along(myFirstPoint, myFirstExtensionOffset + myFlyout, myExtensionDirection);
  mySecondDimPoint = along(mySecondPoint, mySecondExtensionOffset + myFlyout, myExtensionDirection);
}

void Tavrix_LinearSegments::RecalculateParams()
{
  const Tavrix_PrsBaseParameters& aSettings = *mySettings;
  myPlane = aSettings.myPlane;
  myVerticalTextPlacement = aSettings.myVerticalTextPlacement;
  myHorizontalTextPlacement = aSettings.myHorizontalTextPlacement;
  myTextOffset = aSettings.myTextOffset;
  myFlyout = aSettings.myFlyout;
  setLabelAlignment(myIsDimensionLineDrawn ? 1 : 0);
  if (!isFinite(myFirstPoint) || !isFinite(mySecondPoint)
      || !Tavrix_PositionTool::IsValidPoints(myFirstPoint, mySecondPoint))
  {
    report(THE_CALCULATE, "attachment points are invalid.", Message_Info);
    return;
  }
  const gp_Dir aD(mySecondPoint.XYZ() - myFirstPoint.XYZ());
  if (std::abs(M_PI / 2.0 - myPlane.Direction().Angle(aD)) > THE_PLANE_TOL)
  {
    report(THE_CALCULATE, "attachment points are not on the plane.", Message_Info);
    return;
  }
  myFirstExtensionOffset = mySecondExtensionOffset = myComputedTextOffset = 0.0;
  myIsArrowsOutside = aSettings.myArrowOrientation != 0;

  gp_Pnt aText;
  if (!computeDirections(aText))
    return;
  const gp_Dir& anE = myExtensionDirection;
  const gp_Dir& anX = myTextDirection;
  const double aWidth = labelWidth();
  const double aLength = myFirstDimPoint.Distance(mySecondDimPoint);
  if (aLength < THE_POINT_TOL)
    return;
  if (!aSettings.myIsTextPositionSet)
    aText = along(along(myFirstDimPoint, 0.5 * aLength, anX), myFlyout, anE);
  else if (myIsTextOnAttachmentLine)
    aText = Tavrix_PositionTool::ProjectPointOnLine(aText, gp_Lin(myFirstPoint, aD));
  const gp_Dir aUC = towards(myFirstDimPoint, aText, mySecondDimPoint);
  const gp_Dir aUD = towards(mySecondDimPoint, aText, myFirstDimPoint);
  if (aSettings.myIsFlyoutFixed)
    myFlyout = anE.Dot(towards(myFirstPoint, aText, mySecondPoint)) < 0.0 ? -aSettings.myFlyout : aSettings.myFlyout;
  else
    myFlyout = myFirstDimPoint.Distance(aText) * std::cos(anE.Angle(aUC));

  if (aSettings.myIsLabelFitted)
  {
    const double aS1 = aUC.Dot(anX), aS2 = aUD.Dot(anX);
    if (aS1 > 0.0 && aS2 < 0.0)
    {
      if (aWidth <= aLength)
        myHorizontalTextPlacement = myIsDimensionLineDrawn ? 1 : 0;
      else
        myHorizontalTextPlacement = myFirstDimPoint.Distance(aText) * std::cos(anX.Angle(aUC)) < 0.5 * aLength ? 0 : 2;
    }
    else
      myHorizontalTextPlacement = aS1 > 0.0 && aS2 > 0.0 ? 2 : 0;
  }
  if (!myIsDimensionLineDrawn)
    myIsArrowsOutside = true;
  else
    myIsArrowsOutside = aSettings.myArrowOrientation == 1
                     || (aSettings.myArrowOrientation == 2 && myHorizontalTextPlacement != 1);

  if (myHorizontalTextPlacement == 1)
  {
    myFirstDimPoint = along(along(myFirstPoint, myFirstExtensionOffset + myFlyout, anE), 0.5 * aLength, anX);
    return;
  }
  placeBeyondEnd(aText, aLength);
}

bool Tavrix_LinearSegments::IsValid()
{
  if (!isFinite(myFirstPoint) || !isFinite(mySecondPoint)
      || !Tavrix_PositionTool::IsValidPoints(myFirstPoint, mySecondPoint))
    return false;
  const gp_Dir aD(mySecondPoint.XYZ() - myFirstPoint.XYZ());
  if (std::abs(M_PI / 2.0 - myPlane.Direction().Angle(aD)) > THE_PLANE_TOL)
  {
    report(THE_VALIDATE, "attachment points are not on the plane.", Message_Info);
    return false;
  }
  if (myFirstDimPoint.Distance(mySecondDimPoint) <= THE_POINT_TOL || !isFinite(myFirstDimPoint)
      || !isFinite(mySecondDimPoint))
  {
    report(THE_VALIDATE, "points of attachment are not computed.", Message_Info);
    return false;
  }
  if (isParallel(myExtensionDirection, gp_Dir(mySecondDimPoint.XYZ() - myFirstDimPoint.XYZ())))
  {
    report(THE_VALIDATE, "extension direction is parallel to attachment points line.", Message_Info);
    return false;
  }
  return true;
}

void Tavrix_LinearSegments::buildLines(gp_Pnt& theFirst, gp_Pnt& theSecond, gp_Pnt& theFirstArrow,
                                       gp_Pnt& theSecondArrow)
{
  const quorvane::handle<Tavrix_MultiLine> aLine = multiLine();
  const Tavrix_PrsBaseParameters& aSettings = *mySettings;
  const quorvane::handle<Tavrix_Arrow> aNone;
  const gp_Dir& anE = myExtensionDirection;
  const gp_Dir& anX = myTextDirection;
  theFirst = myFirstPoint;
  theSecond = mySecondPoint;
  ArrowPoints(theFirstArrow, theSecondArrow);
  const double anOvershoot = myFlyout < 0.0 ? -aSettings.myExtensionOvershoot : aSettings.myExtensionOvershoot;
  aLine->AddEdge(theFirst, along(theFirstArrow, anOvershoot, anE), aNone, aNone);
  aLine->AddEdge(theSecond, along(theSecondArrow, anOvershoot, anE), aNone, aNone);

  const double aWidth = labelWidth();
  const double anArrow = mySettings->ArrowLength();
  int aLineEdge = 0, aSecondHalf = 0;
  if (myIsDimensionLineDrawn)
  {
    if (myHorizontalTextPlacement == 1 && myVerticalTextPlacement == 1)
    {
      // Broken around the centred text; the inner ends keep their screen distance from the middle.
      const double aHalf = (theFirstArrow.Distance(theSecondArrow) - aWidth) / 2.0;
      const gp_Pnt aMiddle((theFirstArrow.XYZ() + theSecondArrow.XYZ()) * 0.5);
      aLineEdge = aLine->AddEdge(theFirstArrow, false, gp::Origin(), along(theFirstArrow, aHalf, anX), true, aMiddle,
                                 aNone, aNone);
      aSecondHalf = aLine->AddEdge(theSecondArrow, false, gp::Origin(), along(theSecondArrow, -aHalf, anX), true,
                                   aMiddle, aNone, aNone);
    }
    else
      aLineEdge = aLine->AddEdge(theFirstArrow, theSecondArrow, aNone, aNone);
  }

  const bool isFirstSide = myHorizontalTextPlacement == 0;
  const gp_Pnt aTextSide = isFirstSide ? theFirstArrow : theSecondArrow;
  const gp_Dir aSide = isFirstSide ? anX.Reversed() : anX;
  int aContinuation = 0;
  if (myHorizontalTextPlacement != 1)
  {
    const gp_Pnt anEnd = along(aTextSide, myTextOffset, aSide);
    aContinuation = aLine->AddEdge(aTextSide, anEnd, aNone, aNone);
    if (myVerticalTextPlacement != 1)
    {
      gp_Dir aShelf = aSide;
      if (aSettings.myIsTextAligned)
      {
        aShelf = aSettings.myTextAlignment;
        if (aShelf.Dot(aSide) < 0.0)
          aShelf.Reverse();
      }
      aLine->AddEdge(anEnd, false, gp::Origin(), along(anEnd, aWidth, aShelf), true, anEnd, aNone, aNone);
    }
  }

  if (!myIsArrowsOutside)
  {
    if (aLineEdge > 0)
      aLine->AddFirstArrow(aLineEdge, new Tavrix_Arrow(theFirstArrow, mySettings));
    if (aSecondHalf > 0)
      aLine->AddFirstArrow(aSecondHalf, new Tavrix_Arrow(theSecondArrow, mySettings));
    else if (aLineEdge > 0)
      aLine->AddSecondArrow(aLineEdge, new Tavrix_Arrow(theSecondArrow, mySettings));
    return;
  }
  // Outside: each arrow on a tail pointing back at its extension line.
  const double aTail = anArrow + aSettings.myDefaultExtensionLength;
  const gp_Pnt aFar = isFirstSide ? theSecondArrow : theFirstArrow;
  aLine->AddEdge(aFar, false, gp::Origin(), along(aFar, -aTail, aSide), true, aFar,
                 new Tavrix_Arrow(aFar, mySettings), aNone);
  if (myHorizontalTextPlacement == 1)
    aLine->AddEdge(aTextSide, false, gp::Origin(), along(aTextSide, aTail, aSide), true, aTextSide,
                   new Tavrix_Arrow(aTextSide, mySettings), aNone);
  else
    aLine->AddFirstArrow(aContinuation, new Tavrix_Arrow(aTextSide, mySettings));
}

void Tavrix_LinearSegments::Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
                                    const quorvane::handle<PrsMgr_PresentationManager>&,
                                    const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode)
{
  if (theMode < 0 || !IsValid())
    return;
  gp_Pnt aPoints[4];
  buildLines(aPoints[0], aPoints[1], aPoints[2], aPoints[3]);
  myLine->Compute(theObject, theStructure, theMode, mySettings->myDrawer, mySettings->myPlane, !mySettings->IsZoomable());
  if (!mySettings->IsZoomable() || theStructure.IsNull())
    return;
  Graphic3d_BndBox4f& aBox = theStructure->CurrentGroup()->ChangeBoundingBox();
  for (const gp_Pnt& aPoint : aPoints)
    aBox.Add(Graphic3d_Vec4(float(aPoint.X()), float(aPoint.Y()), float(aPoint.Z()), 1.0f));
}

TopoDS_Shape Tavrix_LinearSegments::BuildShape(const quorvane::handle<AIS_InteractiveObject>&)
{
  if (!IsValid())
    return TopoDS_Shape();
  gp_Pnt aPoints[4];
  buildLines(aPoints[0], aPoints[1], aPoints[2], aPoints[3]);
  return myLine->BuildShape(mySettings->myPlane);
}
