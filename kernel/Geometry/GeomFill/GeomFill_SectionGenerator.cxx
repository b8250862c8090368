#include <GeomFill_SectionGenerator.hxx>

#include <Standard_OutOfRange.hxx>

void GeomFill_SectionGenerator::GetShape(Standard_Integer& theNbPoles, Standard_Integer& theNbKnots,
                                         Standard_Integer& theDegree, Standard_Integer& theNbPoles2d) const
{
  theNbPoles = NbPoles();
  theNbKnots = NbKnots();
  theDegree = Degree();
  theNbPoles2d = 0;
}

void GeomFill_SectionGenerator::Knots(TColStd_Array1OfReal& theKnots) const
{
  TColStd_Array1OfInteger aMults(1, NbKnots());
  TColStd_Array1OfReal aKnots(1, NbKnots());
  KnotsAndMults(aKnots, aMults);
  for (int anIndex = 1; anIndex <= aKnots.Length(); ++anIndex)
    theKnots.SetValue(theKnots.Lower() + anIndex - 1, aKnots(anIndex));
}

void GeomFill_SectionGenerator::Mults(TColStd_Array1OfInteger& theMults) const
{
  TColStd_Array1OfInteger aMults(1, NbKnots());
  TColStd_Array1OfReal aKnots(1, NbKnots());
  KnotsAndMults(aKnots, aMults);
  for (int anIndex = 1; anIndex <= aMults.Length(); ++anIndex)
    theMults.SetValue(theMults.Lower() + anIndex - 1, aMults(anIndex));
}

void GeomFill_SectionGenerator::Section(const Standard_Integer theP, TColgp_Array1OfPnt& thePoles,
                                        TColgp_Array1OfPnt2d&, TColStd_Array1OfReal& theWeights) const
{
  Poles(theP, thePoles);
  Weights(theP, theWeights);
}

Standard_Real GeomFill_SectionGenerator::Parameter(const Standard_Integer theP) const
{
  if (theP < 1 || theP > NbSections())
    throw Standard_OutOfRange("GeomFill_SectionGenerator::Parameter() - index out of range");
  if (!myParams.IsNull() && myParams->Length() == NbSections())
    return myParams->Value(myParams->Lower() + theP - 1);
  return theP;
}
