#include <Bnd_Range.hxx>

#include <cmath>

void Bnd_Range::Common(const Bnd_Range& theOther)
{
  if (IsVoid())
    return;
  if (theOther.IsVoid())
  {
    SetVoid();
    return;
  }
  myFirst = Max(myFirst, theOther.myFirst);
  myLast = Min(myLast, theOther.myLast);
  if (myLast < myFirst)
    SetVoid();
}

Standard_Boolean Bnd_Range::Union(const Bnd_Range& theOther)
{
  if (IsVoid() || theOther.IsVoid())
    return Standard_False;
  if (theOther.myFirst > myLast || theOther.myLast < myFirst)
    return Standard_False;
  myFirst = Min(myFirst, theOther.myFirst);
  myLast = Max(myLast, theOther.myLast);
  return Standard_True;
}

namespace
{
  //! The first value theVal + k * thePeriod strictly above theFrom.
  Standard_Real firstCutAbove(const Standard_Real theFrom, const Standard_Real theVal, const Standard_Real thePeriod)
  {
    Standard_Real aCut = theVal + std::ceil((theFrom - theVal) / thePeriod) * thePeriod;
    // Rounding can land one period short (or on theFrom itself).
    while (aCut <= theFrom)
      aCut += thePeriod;
    return aCut;
  }
}

void Bnd_Range::Split(const Standard_Real theVal, NCollection_List<Bnd_Range>& theList,
                      const Standard_Real thePeriod) const
{
  if (IsVoid())
    return;
  const Standard_Real aPeriod = Abs(thePeriod);
  if (aPeriod <= 0.0 || !std::isfinite(aPeriod))
  {
    if (theVal > myFirst && theVal < myLast)
    {
      theList.Append(Bnd_Range(myFirst, theVal));
      theList.Append(Bnd_Range(theVal, myLast));
    }
    else
      theList.Append(*this);
    return;
  }

  // A period too small for the range would make an unbounded number of pieces.
  const Standard_Real aNbCuts = (myLast - myFirst) / aPeriod;
  if (!(aNbCuts < 1.0e7))
  {
    theList.Append(*this);
    return;
  }

  Standard_Real aFrom = myFirst;
  for (Standard_Real aCut = firstCutAbove(myFirst, theVal, aPeriod); aCut < myLast; aCut += aPeriod)
  {
    theList.Append(Bnd_Range(aFrom, aCut));
    aFrom = aCut;
  }
  theList.Append(Bnd_Range(aFrom, myLast));
}

Standard_Integer Bnd_Range::IsIntersected(const Standard_Real theVal, const Standard_Real thePeriod) const
{
  if (IsVoid())
    return 0;
  const Standard_Real aPeriod = Abs(thePeriod);
  if (aPeriod <= 0.0 || !std::isfinite(aPeriod))
  {
    if (theVal == myFirst || theVal == myLast)
      return 2;
    return (theVal > myFirst && theVal < myLast) ? 1 : 0;
  }

  // The nearest value of the series at or above the lower bound.
  Standard_Real aVal = theVal + std::ceil((myFirst - theVal) / aPeriod) * aPeriod;
  if (aVal - aPeriod >= myFirst)
    aVal -= aPeriod;
  else if (aVal < myFirst)
    aVal += aPeriod;
  if (aVal == myFirst || aVal == myLast)
    return 2;
  if (aVal > myLast)
    return 0;
  // aVal is strictly inside; the upper bound may also lie on the series.
  const Standard_Real aRem = std::fmod(myLast - theVal, aPeriod);
  if (aRem == 0.0)
    return 2;
  return 1;
}

void Bnd_Range::DumpJson(Standard_OStream& theOStream) const
{
  theOStream << "\"Bnd_Range\": {\"First\": " << myFirst << ", \"Last\": " << myLast << "}";
}
