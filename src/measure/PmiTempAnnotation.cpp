#include "PmiTempAnnotation.h"

#include "PmiController.h"

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_Text.hxx>
#include <Prs3d_TextAspect.hxx>

#include <algorithm>
#include <cstdio>

namespace
{
  //! A coordinate a single-precision vertex can hold.
  float toFloat(double theValue)
  {
    return float(std::clamp(theValue, -double(ShortRealLast()), double(ShortRealLast())));
  }

  //! Length of the end ticks of a dimension line and of extension lines, in model units.
  const double THE_TICK = 100.0;
} // namespace

quorvane::handle<PmiTempAnnotation> PmiTempAnnotation::MakeNote(const PmiController& theController,
                                                                const TCollection_AsciiString& theText,
                                                                const gp_Ax2& thePlane, const gp_Pnt& theAnchor,
                                                                const gp_Pnt& theTextPoint)
{
  quorvane::handle<PmiTempAnnotation> aNote = new PmiTempAnnotation(theText, thePlane, theAnchor, theTextPoint);
  aNote->Attributes()->SetLink(theController.myPmiDrawer);
  return aNote;
}

quorvane::handle<PmiTempAnnotation> PmiTempAnnotation::MakeDistance(const PmiController& theController,
                                                                    const gp_Ax2& thePlane, const gp_Pnt& thePoint1,
                                                                    const gp_Pnt& thePoint2)
{
  quorvane::handle<PmiTempAnnotation> aDistance = new PmiTempAnnotation(thePlane, thePoint1, thePoint2);
  aDistance->Attributes()->SetLink(theController.myPmiDrawer);
  return aDistance;
}

bool PmiTempAnnotation::ClearTemporary(PmiController& theController,
                                       const quorvane::handle<AIS_InteractiveContext>& theCtx)
{
  const bool hadAny = !theController.myTempPresentations.IsEmpty() || !theController.myTempObjects.IsEmpty();
  theController.ClearTemporaryMeasurements(theCtx);
  return hadAny;
}

PmiTempAnnotation::PmiTempAnnotation(const TCollection_AsciiString& theText, const gp_Ax2& thePlane,
                                     const gp_Pnt& theAnchor, const gp_Pnt& theTextPoint)
: myKind(Kind_Note),
  myPlane(thePlane),
  myPoint1(theAnchor),
  myPoint2(theAnchor),
  myTextPoint(theTextPoint),
  myText(theText),
  myValue(0.0)
{
  SetDisplayMode(0);
}

PmiTempAnnotation::PmiTempAnnotation(const gp_Ax2& thePlane, const gp_Pnt& thePoint1, const gp_Pnt& thePoint2)
: myKind(Kind_Distance),
  myPlane(thePlane),
  myPoint1(thePoint1),
  myPoint2(thePoint2),
  myTextPoint((thePoint1.XYZ() + thePoint2.XYZ()) * 0.5),
  myValue(thePoint1.Distance(thePoint2))
{
  SetDisplayMode(0);
}

TCollection_AsciiString PmiTempAnnotation::Text() const
{
  if (myKind == Kind_Note)
    return myText;
  TCollection_AsciiString aText = myValueText;
  if (aText.IsEmpty())
  {
    char aBuffer[64];
    std::snprintf(aBuffer, sizeof(aBuffer), "%g", myValue);
    aText = aBuffer;
  }
  if (!myModifier.IsEmpty())
    aText += TCollection_AsciiString(" ") + myModifier;
  return aText;
}

NCollection_Sequence<gp_Pnt> PmiTempAnnotation::Lines() const
{
  NCollection_Sequence<gp_Pnt> aLines;
  if (myKind == Kind_Note)
  {
    if (myHasAlignedLine)
    {
      // the leader bends onto the aligned direction just before the text
      const gp_XYZ aBend = myTextPoint.XYZ() - myAlignedLine.XYZ() * THE_TICK;
      aLines.Append(myPoint1);
      aLines.Append(gp_Pnt(aBend));
      aLines.Append(gp_Pnt(aBend));
      aLines.Append(myTextPoint);
    }
    else
    {
      aLines.Append(myPoint1);
      aLines.Append(myTextPoint);
    }
  }
  else
  {
    aLines.Append(myPoint1);
    aLines.Append(myPoint2);
    // ticks across the line at both ends, in the annotation's plane
    const gp_Vec aLine(myPoint1, myPoint2);
    const gp_Vec aNormal(myPlane.Direction());
    const gp_Vec anAcross = aLine.SquareMagnitude() > 1.0e-14 ? aNormal.Crossed(aLine) : gp_Vec();
    if (anAcross.SquareMagnitude() > 1.0e-14)
    {
      const gp_Vec aTick = anAcross.Normalized() * (THE_TICK * 0.5);
      for (const gp_Pnt& anEnd : {myPoint1, myPoint2})
      {
        aLines.Append(anEnd.Translated(aTick));
        aLines.Append(anEnd.Translated(-aTick));
      }
    }
    // a leader to a text placed away from the line
    const gp_Pnt aMiddle((myPoint1.XYZ() + myPoint2.XYZ()) * 0.5);
    if (aMiddle.SquareDistance(myTextPoint) > 1.0e-14)
    {
      aLines.Append(aMiddle);
      aLines.Append(myTextPoint);
    }
  }
  if (myHasExtensionLine)
  {
    aLines.Append(myPoint1);
    aLines.Append(myPoint1.Translated(gp_Vec(myExtensionLine) * THE_TICK * 10.0));
  }
  return aLines;
}

void PmiTempAnnotation::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                const quorvane::handle<Prs3d_Presentation>& thePrs,
                                Standard_Integer theMode)
{
  (void)thePrsMgr;
  if (theMode != 0)
    return;
  const NCollection_Sequence<gp_Pnt> aLines = Lines();
  const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  aGroup->SetGroupPrimitivesAspect(myDrawer->LineAspect()->Aspect());
  quorvane::handle<Graphic3d_ArrayOfSegments> aSegments = new Graphic3d_ArrayOfSegments(aLines.Length());
  for (NCollection_Sequence<gp_Pnt>::Iterator aPntIter(aLines); aPntIter.More(); aPntIter.Next())
  {
    const gp_Pnt& aPnt = aPntIter.Value();
    aSegments->AddVertex(toFloat(aPnt.X()), toFloat(aPnt.Y()), toFloat(aPnt.Z()));
  }
  aGroup->AddPrimitiveArray(aSegments);

  quorvane::handle<Prs3d_TextAspect> anAspect = new Prs3d_TextAspect();
  anAspect->SetColor(myDrawer->LineAspect()->Aspect()->Color());
  anAspect->SetHeight(myDrawer->TextAspect()->Height());
  anAspect->SetHorizontalJustification(myHAlign);
  anAspect->SetVerticalJustification(myVAlign);
  const quorvane::handle<Graphic3d_Group> aTextGroup = thePrs->NewGroup();
  aTextGroup->SetGroupPrimitivesAspect(anAspect->Aspect());
  Prs3d_Text::Draw(aTextGroup, anAspect, Text(), myTextPoint);
}
