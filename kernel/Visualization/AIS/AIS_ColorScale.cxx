#include <AIS_ColorScale.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <Precision.hxx>
#include <Prs3d_Text.hxx>
#include <Prs3d_TextAspect.hxx>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
  //! True for a printf format with exactly one floating-point conversion
  //! (flags, width and precision allowed) and otherwise only text and "%%".
  Standard_Boolean isValueFormat(const char* theFormat)
  {
    Standard_Integer aNbConversions = 0;
    for (const char* aChar = theFormat; *aChar != '\0'; ++aChar)
    {
      if (*aChar != '%')
        continue;
      ++aChar;
      if (*aChar == '%')
        continue;
      while (*aChar == '-' || *aChar == '+' || *aChar == ' ' || *aChar == '#' || *aChar == '0')
        ++aChar;
      while (*aChar >= '0' && *aChar <= '9')
        ++aChar;
      if (*aChar == '.')
      {
        ++aChar;
        while (*aChar >= '0' && *aChar <= '9')
          ++aChar;
      }
      if (*aChar == '\0' || std::strchr("eEfFgGaA", *aChar) == nullptr)
        return Standard_False;
      ++aNbConversions;
    }
    return aNbConversions == 1;
  }
}

Standard_Real AIS_ColorScale::hueToValidRange(const Standard_Real theHue)
{
  Standard_Real aHue = std::fmod(theHue, 360.0);
  if (aHue < 0.0)
    aHue += 360.0;
  return aHue;
}

Quantity_Color AIS_ColorScale::colorFromValue(const Standard_Real theValue,
                                              const Standard_Real theMin,
                                              const Standard_Real theMax,
                                              const Graphic3d_Vec3d& theColorHlsMin,
                                              const Graphic3d_Vec3d& theColorHlsMax)
{
  const Standard_Real aDelta = theMax - theMin;
  const Standard_Real aT = aDelta != 0.0 ? (theValue - theMin) / aDelta : 0.0;
  const Standard_Real aHue = theColorHlsMin[0] + (theColorHlsMax[0] - theColorHlsMin[0]) * aT;
  const Standard_Real aLight = theColorHlsMin[1] + (theColorHlsMax[1] - theColorHlsMin[1]) * aT;
  const Standard_Real aSat = theColorHlsMin[2] + (theColorHlsMax[2] - theColorHlsMin[2]) * aT;
  return Quantity_Color(hueToValidRange(aHue), aLight, aSat, Quantity_TOC_HLS);
}

Standard_Boolean AIS_ColorScale::FindColor(const Standard_Real theValue,
                                           const Standard_Real theMin,
                                           const Standard_Real theMax,
                                           const Standard_Integer theColorsCount,
                                           const Graphic3d_Vec3d& theColorHlsMin,
                                           const Graphic3d_Vec3d& theColorHlsMax,
                                           Quantity_Color& theColor)
{
  // NaN fails every comparison and so is refused with the out-of-range values.
  if (!(theValue >= theMin && theValue <= theMax) || theMax < theMin || theColorsCount < 1)
    return Standard_False;

  Standard_Real anInterval = 0.0;
  if (std::abs(theMax - theMin) > Precision::Approximation())
    anInterval = std::floor(Standard_Real(theColorsCount) * (theValue - theMin) / (theMax - theMin));
  if (anInterval >= theColorsCount)
    anInterval = theColorsCount - 1;
  theColor = colorFromValue(anInterval, 0.0, Standard_Real(theColorsCount - 1), theColorHlsMin, theColorHlsMax);
  return Standard_True;
}

AIS_ColorScale::AIS_ColorScale()
: myMin(0.0),
  myMax(1.0),
  myColorHlsMin(230.0, 1.0, 1.0),
  myColorHlsMax(0.0, 1.0, 1.0),
  myFormat("%.4g"),
  myNbIntervals(10),
  myIsLabelAtBorder(Standard_True),
  myIsReversed(Standard_False),
  myIsLogarithmic(Standard_False),
  myIsSmooth(Standard_False),
  myXPos(0),
  myYPos(0),
  myBreadth(0),
  myHeight(0),
  mySpacing(5),
  myTextHeight(20)
{
  SetInfiniteState(Standard_True);
  SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_2d, Aspect_TOTP_LEFT_LOWER));
  SetZLayer(Graphic3d_ZLayerId_TopOSD);
}

void AIS_ColorScale::SetRange(const Standard_Real theMin, const Standard_Real theMax)
{
  myMin = Min(theMin, theMax);
  myMax = Max(theMin, theMax);
}

void AIS_ColorScale::SetColorRange(const Quantity_Color& theMinColor, const Quantity_Color& theMaxColor)
{
  Standard_Real aH = 0.0, aL = 0.0, aS = 0.0;
  theMinColor.Values(aH, aL, aS, Quantity_TOC_HLS);
  myColorHlsMin = Graphic3d_Vec3d(aH, aL, aS);
  theMaxColor.Values(aH, aL, aS, Quantity_TOC_HLS);
  myColorHlsMax = Graphic3d_Vec3d(aH, aL, aS);
}

Standard_Boolean AIS_ColorScale::FindColor(const Standard_Real theValue, Quantity_Color& theColor) const
{
  if (myColors.Length() >= myNbIntervals)
  {
    // Custom colours: the interval of the value picks one.
    if (!(theValue >= myMin && theValue <= myMax))
      return Standard_False;
    Standard_Integer anIndex = 0;
    if (myMax - myMin > Precision::Approximation())
      anIndex = Standard_Integer(std::floor(Standard_Real(myNbIntervals) * (theValue - myMin) / (myMax - myMin)));
    anIndex = Min(Max(anIndex, 0), myNbIntervals - 1);
    theColor = myColors.Value(anIndex + 1);
    return Standard_True;
  }
  return FindColor(theValue, myMin, myMax, myNbIntervals, myColorHlsMin, myColorHlsMax, theColor);
}

Standard_Real AIS_ColorScale::boundaryValue(const Standard_Integer theIndex) const
{
  const Standard_Real aT = Standard_Real(theIndex) / Standard_Real(myNbIntervals);
  if (myIsLogarithmic && myMin > 0.0)
    return std::exp(std::log(myMin) + (std::log(myMax) - std::log(myMin)) * aT);
  return myMin + (myMax - myMin) * aT;
}

TCollection_ExtendedString AIS_ColorScale::GetLabel(const Standard_Integer theIndex) const
{
  if (myLabels.Length() > myNbIntervals && theIndex >= 0 && theIndex < myLabels.Length())
    return myLabels.Value(theIndex + 1);

  const Standard_Integer anIndex = Min(Max(theIndex, 0), myNbIntervals);
  char aBuffer[256];
  // The format comes from the caller: one that does not print exactly one
  // number is replaced by the default rather than trusted.
  const char* aFormat = isValueFormat(myFormat.ToCString()) ? myFormat.ToCString() : "%.4g";
  std::snprintf(aBuffer, sizeof(aBuffer), aFormat, boundaryValue(anIndex));
  return TCollection_ExtendedString(aBuffer);
}

Quantity_Color AIS_ColorScale::GetIntervalColor(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myNbIntervals)
    return Quantity_Color();
  if (myColors.Length() >= myNbIntervals)
    return myColors.Value(theIndex);
  return colorFromValue(theIndex - 1, 0.0, Standard_Real(myNbIntervals - 1), myColorHlsMin, myColorHlsMax);
}

Standard_Integer AIS_ColorScale::ColorBarWidth() const
{
  return Max(myBreadth / 5, myTextHeight);
}

void AIS_ColorScale::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                             const quorvane::handle<Prs3d_Presentation>& thePrs,
                             const Standard_Integer theMode)
{
  (void)thePrsMgr;
  if (theMode != 0 || myNbIntervals < 1)
    return;

  const Standard_Integer aHeight = myHeight > 0 ? myHeight : 200;
  const Standard_Integer aBarWidth = ColorBarWidth();
  const Standard_Integer aBarBottom = myYPos + mySpacing;
  const Standard_Integer aBarTop = myYPos + aHeight - mySpacing - (myTitle.IsEmpty() ? 0 : myTextHeight + mySpacing);
  const Standard_Integer aBarLeft = myXPos + mySpacing;
  const Standard_Integer aBarRight = aBarLeft + aBarWidth;
  const Standard_Real aStep = Standard_Real(aBarTop - aBarBottom) / Standard_Real(myNbIntervals);

  // Bar: one quad per interval (two triangles), coloured per vertex; with
  // a smooth transition the colours are those of the boundaries.
  quorvane::handle<Graphic3d_ArrayOfTriangles> aBar =
    new Graphic3d_ArrayOfTriangles(4 * myNbIntervals, 6 * myNbIntervals, Graphic3d_ArrayFlags_VertexColor);
  for (Standard_Integer anInterval = 1; anInterval <= myNbIntervals; ++anInterval)
  {
    const Standard_Integer aSlot = myIsReversed ? myNbIntervals - anInterval + 1 : anInterval;
    const Standard_Real aY0 = aBarBottom + aStep * (aSlot - 1);
    const Standard_Real aY1 = aBarBottom + aStep * aSlot;
    Quantity_Color aColor0 = GetIntervalColor(anInterval);
    Quantity_Color aColor1 = aColor0;
    if (myIsSmooth && myColors.Length() < myNbIntervals)
    {
      aColor0 = colorFromValue(anInterval - 1, 0.0, myNbIntervals, myColorHlsMin, myColorHlsMax);
      aColor1 = colorFromValue(anInterval, 0.0, myNbIntervals, myColorHlsMin, myColorHlsMax);
      if (myIsReversed)
        std::swap(aColor0, aColor1);
    }
    const Standard_Integer aFirst = aBar->AddVertex(gp_Pnt(aBarLeft, aY0, 0.0), aColor0);
    aBar->AddVertex(gp_Pnt(aBarRight, aY0, 0.0), aColor0);
    aBar->AddVertex(gp_Pnt(aBarRight, aY1, 0.0), aColor1);
    aBar->AddVertex(gp_Pnt(aBarLeft, aY1, 0.0), aColor1);
    aBar->AddEdges(aFirst, aFirst + 1, aFirst + 2);
    aBar->AddEdges(aFirst, aFirst + 2, aFirst + 3);
  }
  quorvane::handle<Graphic3d_Group> aBarGroup = thePrs->NewGroup();
  quorvane::handle<Graphic3d_AspectFillArea3d> aFill = new Graphic3d_AspectFillArea3d();
  aFill->SetInteriorStyle(Aspect_IS_SOLID);
  aFill->SetShadingModel(Graphic3d_TOSM_UNLIT);
  aBarGroup->SetGroupPrimitivesAspect(aFill);
  aBarGroup->AddPrimitiveArray(aBar);

  // Frame around the bar.
  quorvane::handle<Graphic3d_ArrayOfPolylines> aFrame = new Graphic3d_ArrayOfPolylines(5);
  aFrame->AddVertex(gp_Pnt(aBarLeft, aBarBottom, 0.0));
  aFrame->AddVertex(gp_Pnt(aBarRight, aBarBottom, 0.0));
  aFrame->AddVertex(gp_Pnt(aBarRight, aBarTop, 0.0));
  aFrame->AddVertex(gp_Pnt(aBarLeft, aBarTop, 0.0));
  aFrame->AddVertex(gp_Pnt(aBarLeft, aBarBottom, 0.0));
  quorvane::handle<Graphic3d_Group> aFrameGroup = thePrs->NewGroup();
  aFrameGroup->SetGroupPrimitivesAspect(new Graphic3d_AspectLine3d(myDrawer->Color(), Aspect_TOL_SOLID, 1.0));
  aFrameGroup->AddPrimitiveArray(aFrame);

  // Labels at the boundaries (or at the interval middles), then the title.
  quorvane::handle<Prs3d_TextAspect> aTextAspect = new Prs3d_TextAspect();
  aTextAspect->SetColor(myDrawer->Color());
  aTextAspect->SetHeight(myTextHeight);
  aTextAspect->SetVerticalJustification(Graphic3d_VTA_CENTER);
  quorvane::handle<Graphic3d_Group> aTextGroup = thePrs->NewGroup();
  aTextGroup->SetGroupPrimitivesAspect(aTextAspect->Aspect());
  const Standard_Integer aNbLabels = myIsLabelAtBorder ? myNbIntervals + 1 : myNbIntervals;
  for (Standard_Integer aLabel = 0; aLabel < aNbLabels; ++aLabel)
  {
    const Standard_Integer aSlot = myIsReversed ? myNbIntervals - aLabel : aLabel;
    const Standard_Real aY = aBarBottom + aStep * aSlot + (myIsLabelAtBorder ? 0.0 : (myIsReversed ? -0.5 : 0.5) * aStep);
    Prs3d_Text::Draw(aTextGroup, aTextAspect, TCollection_AsciiString(GetLabel(aLabel)),
                     gp_Pnt(aBarRight + mySpacing, aY, 0.0));
  }
  if (!myTitle.IsEmpty())
  {
    Prs3d_Text::Draw(aTextGroup, aTextAspect, TCollection_AsciiString(myTitle),
                     gp_Pnt(aBarLeft, aBarTop + mySpacing + 0.5 * myTextHeight, 0.0));
  }
}
