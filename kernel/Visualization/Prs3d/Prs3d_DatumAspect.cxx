#include <Prs3d_DatumAspect.hxx>

namespace
{
  const Quantity_NameOfColor THE_AXIS_COLORS[3] = { Quantity_NOC_RED, Quantity_NOC_GREEN, Quantity_NOC_BLUE1 };
}

Prs3d_DatumAspect::Prs3d_DatumAspect()
: myPointAspect(new Prs3d_PointAspect(Aspect_TOM_EMPTY, Quantity_NOC_LIGHTSTEELBLUE4, 1.0)),
  myArrowAspect(new Prs3d_ArrowAspect()),
  myAxes(Prs3d_DatumAxes_XYZAxes),
  myToDrawLabels(Standard_True),
  myToDrawArrows(Standard_True)
{
  myAttributes[Prs3d_DatumAttribute_XAxisLength] = 100.0;
  myAttributes[Prs3d_DatumAttribute_YAxisLength] = 100.0;
  myAttributes[Prs3d_DatumAttribute_ZAxisLength] = 100.0;
  myAttributes[Prs3d_DatumAttribute_ShadingTubeRadiusPercent] = 0.02;
  myAttributes[Prs3d_DatumAttribute_ShadingConeRadiusPercent] = 0.04;
  myAttributes[Prs3d_DatumAttribute_ShadingConeLengthPercent] = 0.1;
  myAttributes[Prs3d_DatumAttribute_ShadingOriginRadiusPercent] = 0.015;
  myAttributes[Prs3d_DatumAttribute_ShadingNumberOfFacettes] = 12.0;

  myTextAspects[Prs3d_DatumParts_XAxis] = new Prs3d_TextAspect();
  myTextAspects[Prs3d_DatumParts_YAxis] = myTextAspects[Prs3d_DatumParts_XAxis];
  myTextAspects[Prs3d_DatumParts_ZAxis] = myTextAspects[Prs3d_DatumParts_XAxis];

  myShadedAspects[Prs3d_DatumParts_Origin] = new Prs3d_ShadingAspect();
  myShadedAspects[Prs3d_DatumParts_Origin]->SetColor(Quantity_NOC_LIGHTSTEELBLUE4);
  myLineAspects[Prs3d_DatumParts_Origin] = new Prs3d_LineAspect(Quantity_NOC_LIGHTSTEELBLUE4, Aspect_TOL_SOLID, 1.0);
  for (Standard_Integer anAxisIter = 0; anAxisIter < 3; ++anAxisIter)
  {
    const Prs3d_DatumParts anAxis = Prs3d_DatumParts(Prs3d_DatumParts_XAxis + anAxisIter);
    const Prs3d_DatumParts anArrow = ArrowPartForAxis(anAxis);
    myLineAspects[anAxis] = new Prs3d_LineAspect(THE_AXIS_COLORS[anAxisIter], Aspect_TOL_SOLID, 1.0);
    myLineAspects[anArrow] = new Prs3d_LineAspect(THE_AXIS_COLORS[anAxisIter], Aspect_TOL_SOLID, 1.0);
    myShadedAspects[anAxis] = new Prs3d_ShadingAspect();
    myShadedAspects[anAxis]->SetColor(THE_AXIS_COLORS[anAxisIter]);
    myShadedAspects[anArrow] = new Prs3d_ShadingAspect();
    myShadedAspects[anArrow]->SetColor(THE_AXIS_COLORS[anAxisIter]);
  }
  for (Standard_Integer aPlaneIter = Prs3d_DatumParts_XOYAxis; aPlaneIter <= Prs3d_DatumParts_XOZAxis; ++aPlaneIter)
  {
    myLineAspects[aPlaneIter] = new Prs3d_LineAspect(Quantity_NOC_LIGHTSTEELBLUE4, Aspect_TOL_SOLID, 1.0);
    myShadedAspects[aPlaneIter] = new Prs3d_ShadingAspect();
    myShadedAspects[aPlaneIter]->SetColor(Quantity_NOC_LIGHTSTEELBLUE4);
  }
}

void Prs3d_DatumAspect::SetAxisColor(Prs3d_DatumParts theAxis, const Quantity_Color& theColor)
{
  const Prs3d_DatumParts anArrow = ArrowPartForAxis(theAxis);
  if (anArrow == Prs3d_DatumParts_None)
    return;
  myLineAspects[theAxis]->SetColor(theColor);
  myLineAspects[anArrow]->SetColor(theColor);
  myShadedAspects[theAxis]->SetColor(theColor);
  myShadedAspects[anArrow]->SetColor(theColor);
}

Standard_Real Prs3d_DatumAspect::AxisLength(Prs3d_DatumParts thePart) const
{
  switch (thePart)
  {
    case Prs3d_DatumParts_XAxis: return myAttributes[Prs3d_DatumAttribute_XAxisLength];
    case Prs3d_DatumParts_YAxis: return myAttributes[Prs3d_DatumAttribute_YAxisLength];
    case Prs3d_DatumParts_ZAxis: return myAttributes[Prs3d_DatumAttribute_ZAxisLength];
    default: break;
  }
  return 0.0;
}

Standard_Boolean Prs3d_DatumAspect::DrawDatumPart(Prs3d_DatumParts thePart) const
{
  switch (thePart)
  {
    case Prs3d_DatumParts_Origin: return Standard_True;
    case Prs3d_DatumParts_XAxis:
    case Prs3d_DatumParts_XArrow: return (myAxes & Prs3d_DatumAxes_XAxis) != 0;
    case Prs3d_DatumParts_YAxis:
    case Prs3d_DatumParts_YArrow: return (myAxes & Prs3d_DatumAxes_YAxis) != 0;
    case Prs3d_DatumParts_ZAxis:
    case Prs3d_DatumParts_ZArrow: return (myAxes & Prs3d_DatumAxes_ZAxis) != 0;
    case Prs3d_DatumParts_XOYAxis: return (myAxes & Prs3d_DatumAxes_XYAxes) == Prs3d_DatumAxes_XYAxes;
    case Prs3d_DatumParts_YOZAxis: return (myAxes & Prs3d_DatumAxes_YZAxes) == Prs3d_DatumAxes_YZAxes;
    case Prs3d_DatumParts_XOZAxis: return (myAxes & Prs3d_DatumAxes_XZAxes) == Prs3d_DatumAxes_XZAxes;
    case Prs3d_DatumParts_None: break;
  }
  return Standard_False;
}

Prs3d_DatumParts Prs3d_DatumAspect::ArrowPartForAxis(Prs3d_DatumParts thePart)
{
  switch (thePart)
  {
    case Prs3d_DatumParts_XAxis: return Prs3d_DatumParts_XArrow;
    case Prs3d_DatumParts_YAxis: return Prs3d_DatumParts_YArrow;
    case Prs3d_DatumParts_ZAxis: return Prs3d_DatumParts_ZArrow;
    default: break;
  }
  return Prs3d_DatumParts_None;
}

void Prs3d_DatumAspect::CopyAspectsFrom(const quorvane::handle<Prs3d_DatumAspect>& theOther)
{
  if (theOther.IsNull() || theOther.get() == this)
    return;
  for (Standard_Integer aPartIter = 0; aPartIter < Prs3d_DatumParts_NB; ++aPartIter)
  {
    const quorvane::handle<Prs3d_ShadingAspect>& aShading = theOther->myShadedAspects[aPartIter];
    myShadedAspects[aPartIter] = aShading.IsNull() ? aShading
      : new Prs3d_ShadingAspect(new Graphic3d_AspectFillArea3d(*aShading->Aspect()));
    const quorvane::handle<Prs3d_LineAspect>& aLine = theOther->myLineAspects[aPartIter];
    myLineAspects[aPartIter] = aLine.IsNull() ? aLine
      : new Prs3d_LineAspect(new Graphic3d_AspectLine3d(*aLine->Aspect()));
    myTextAspects[aPartIter] = theOther->myTextAspects[aPartIter];
  }
  myPointAspect = new Prs3d_PointAspect(new Graphic3d_AspectMarker3d(*theOther->myPointAspect->Aspect()));
  myArrowAspect = new Prs3d_ArrowAspect(*theOther->myArrowAspect);
  myArrowAspect->SetAspect(new Graphic3d_AspectLine3d(*theOther->myArrowAspect->Aspect()));
  for (Standard_Integer anAttrIter = 0; anAttrIter < Prs3d_DatumAttribute_NB; ++anAttrIter)
    myAttributes[anAttrIter] = theOther->myAttributes[anAttrIter];
  myAxes = theOther->myAxes;
  myToDrawLabels = theOther->myToDrawLabels;
  myToDrawArrows = theOther->myToDrawArrows;
}
