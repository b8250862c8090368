#include <Prs3d.hxx>

#include <algorithm>
#include <cmath>

Standard_Real Prs3d::GetDeflection(const Bnd_Box& theBndBox,
                                   Standard_Real theDeviationCoefficient,
                                   Standard_Real theMaximalChordialDeviation)
{
  if (theBndBox.IsVoid())
    return theMaximalChordialDeviation;

  Bnd_Box aBox = theBndBox;
  if (theBndBox.IsOpen())
  {
    if (!theBndBox.HasFinitePart())
      return theMaximalChordialDeviation;
    aBox = theBndBox.FinitePart();
  }
  Standard_Real aXMin = 0.0, aYMin = 0.0, aZMin = 0.0, aXMax = 0.0, aYMax = 0.0, aZMax = 0.0;
  aBox.Get(aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
  const Standard_Real aMaxSide = std::max({ aXMax - aXMin, aYMax - aYMin, aZMax - aZMin });
  return aMaxSide * theDeviationCoefficient * 4.0;
}

Standard_Real Prs3d::GetDeflection(const Bnd_Box& theBndBox, const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  if (theDrawer->TypeOfDeflection() != Aspect_TOD_RELATIVE)
    return theDrawer->MaximalChordialDeviation();
  return GetDeflection(theBndBox, theDrawer->DeviationCoefficient(), theDrawer->MaximalChordialDeviation());
}

Standard_Boolean Prs3d::MatchSegment(Standard_Real theX, Standard_Real theY, Standard_Real theZ,
                                     Standard_Real theAperture, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                     Standard_Real& theDist)
{
  const gp_XYZ aPnt(theX, theY, theZ);
  const gp_XYZ aDir = theP2.XYZ() - theP1.XYZ();
  const Standard_Real aLenSq = aDir.SquareModulus();
  Standard_Real aParam = 0.0;
  if (aLenSq > 0.0)
    aParam = std::clamp((aPnt - theP1.XYZ()).Dot(aDir) / aLenSq, 0.0, 1.0);
  theDist = (aPnt - (theP1.XYZ() + aDir * aParam)).Modulus();
  return theDist <= theAperture;
}

quorvane::handle<Graphic3d_ArrayOfSegments> Prs3d::PrimitivesFromPolylines(const Prs3d_NListOfSequenceOfPnt& thePoints)
{
  Standard_Integer aNbVertices = 0;
  for (Prs3d_NListOfSequenceOfPnt::Iterator aListIter(thePoints); aListIter.More(); aListIter.Next())
  {
    const Standard_Integer aLength = aListIter.Value()->Length();
    if (aLength >= 2)
      aNbVertices += 2 * (aLength - 1);
  }
  if (aNbVertices < 2)
    return quorvane::handle<Graphic3d_ArrayOfSegments>();

  quorvane::handle<Graphic3d_ArrayOfSegments> aSegments = new Graphic3d_ArrayOfSegments(aNbVertices);
  for (Prs3d_NListOfSequenceOfPnt::Iterator aListIter(thePoints); aListIter.More(); aListIter.Next())
  {
    const quorvane::handle<TColgp_HSequenceOfPnt>& aPoints = aListIter.Value();
    for (Standard_Integer aPntIter = 1; aPntIter < aPoints->Length(); ++aPntIter)
    {
      aSegments->AddVertex(aPoints->Value(aPntIter));
      aSegments->AddVertex(aPoints->Value(aPntIter + 1));
    }
  }
  return aSegments;
}

void Prs3d::AddPrimitivesGroup(const quorvane::handle<Prs3d_Presentation>& thePrs,
                               const quorvane::handle<Prs3d_LineAspect>& theAspect,
                               Prs3d_NListOfSequenceOfPnt& thePolylines)
{
  const quorvane::handle<Graphic3d_ArrayOfSegments> aSegments = PrimitivesFromPolylines(thePolylines);
  thePolylines.Clear();
  if (aSegments.IsNull())
    return;
  const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  aGroup->SetGroupPrimitivesAspect(theAspect->Aspect());
  aGroup->AddPrimitiveArray(aSegments);
}
