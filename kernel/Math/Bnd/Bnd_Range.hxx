#ifndef Bnd_Range_HeaderFile
#define Bnd_Range_HeaderFile

#include <NCollection_List.hxx>
#include <Standard_Real.hxx>

//! Closed interval [First, Last] of reals, or void. A void range is stored as
//! (0, -1): its minimum lies above its maximum, which is how code reading the
//! bounds directly recognises it.
class Bnd_Range
{
public:
  //! Void range.
  Bnd_Range() : myFirst(0.0), myLast(-1.0) {}
  //! [theMin, theMax]; void when theMax < theMin.
  Bnd_Range(const Standard_Real theMin, const Standard_Real theMax) : myFirst(theMin), myLast(theMax)
  {
    if (myLast < myFirst)
      SetVoid();
  }

  //! Replaces this range by its intersection with theOther (void if they do
  //! not meet; ranges that only touch give a single point).
  void Common(const Bnd_Range& theOther);

  //! Joins theOther to this range when they overlap or touch and returns
  //! true; returns false, leaving this range unchanged, when either is void
  //! or they are apart.
  Standard_Boolean Union(const Bnd_Range& theOther);

  //! Splits this range at every value theVal + k * thePeriod (k integer) that
  //! lies strictly inside it, appending the pieces in increasing order; with
  //! thePeriod = 0 only at theVal. A range that is not cut is appended whole;
  //! a void range appends nothing.
  void Split(const Standard_Real theVal, NCollection_List<Bnd_Range>& theList,
             const Standard_Real thePeriod = 0.0) const;

  //! Whether the values theVal + k * thePeriod (only theVal when thePeriod is
  //! 0) meet this range: 0 if none does (or the range is void), 1 if one lies
  //! strictly inside, 2 if one is a bound of the range.
  Standard_Integer IsIntersected(const Standard_Real theVal, const Standard_Real thePeriod = 0.0) const;

  //! Grows the range to hold theParameter.
  void Add(const Standard_Real theParameter)
  {
    if (IsVoid())
    {
      myFirst = myLast = theParameter;
      return;
    }
    myFirst = Min(myFirst, theParameter);
    myLast = Max(myLast, theParameter);
  }

  //! Grows the range to hold theRange; a void theRange changes nothing.
  void Add(const Bnd_Range& theRange)
  {
    if (theRange.IsVoid())
      return;
    if (IsVoid())
    {
      *this = theRange;
      return;
    }
    myFirst = Min(myFirst, theRange.myFirst);
    myLast = Max(myLast, theRange.myLast);
  }

  //! The lower bound; false (theParameter untouched) for a void range.
  Standard_Boolean GetMin(Standard_Real& theParameter) const
  {
    if (IsVoid())
      return Standard_False;
    theParameter = myFirst;
    return Standard_True;
  }
  Standard_Boolean GetMax(Standard_Real& theParameter) const
  {
    if (IsVoid())
      return Standard_False;
    theParameter = myLast;
    return Standard_True;
  }
  Standard_Boolean GetBounds(Standard_Real& theFirstPar, Standard_Real& theLastPar) const
  {
    if (IsVoid())
      return Standard_False;
    theFirstPar = myFirst;
    theLastPar = myLast;
    return Standard_True;
  }

  //! The value at theLambda of the way from the lower to the upper bound
  //! (0 gives the lower bound, 1 the upper); false for a void range.
  Standard_Boolean GetIntermediatePoint(const Standard_Real theLambda, Standard_Real& theParameter) const
  {
    if (IsVoid())
      return Standard_False;
    theParameter = myFirst + theLambda * (myLast - myFirst);
    return Standard_True;
  }

  //! Length of the range; negative for a void range.
  Standard_Real Delta() const { return myLast - myFirst; }

  Standard_Boolean IsVoid() const { return myLast < myFirst; }
  void SetVoid()
  {
    myFirst = 0.0;
    myLast = -1.0;
  }

  //! Widens both ends by theDelta (a void range stays void).
  void Enlarge(const Standard_Real theDelta)
  {
    if (IsVoid())
      return;
    myFirst -= theDelta;
    myLast += theDelta;
    if (myLast < myFirst)
      SetVoid();
  }

  Bnd_Range Shifted(const Standard_Real theVal) const
  {
    return IsVoid() ? Bnd_Range() : Bnd_Range(myFirst + theVal, myLast + theVal);
  }
  void Shift(const Standard_Real theVal)
  {
    if (!IsVoid())
    {
      myFirst += theVal;
      myLast += theVal;
    }
  }

  //! Cuts off what lies below theValLower.
  void TrimFrom(const Standard_Real theValLower)
  {
    if (!IsVoid())
    {
      myFirst = Max(myFirst, theValLower);
      if (myLast < myFirst)
        SetVoid();
    }
  }
  //! Cuts off what lies above theValUpper.
  void TrimTo(const Standard_Real theValUpper)
  {
    if (!IsVoid())
    {
      myLast = Min(myLast, theValUpper);
      if (myLast < myFirst)
        SetVoid();
    }
  }

  //! True when theValue is outside the range (always for a void range).
  Standard_Boolean IsOut(const Standard_Real theValue) const
  {
    return IsVoid() || theValue < myFirst || theValue > myLast;
  }
  //! True when the ranges have no common value (always if either is void).
  Standard_Boolean IsOut(const Bnd_Range& theRange) const
  {
    return IsVoid() || theRange.IsVoid() || theRange.myLast < myFirst || theRange.myFirst > myLast;
  }

  //! Void ranges are all equal; others when both bounds are.
  Standard_Boolean operator==(const Bnd_Range& theOther) const
  {
    if (IsVoid() || theOther.IsVoid())
      return IsVoid() && theOther.IsVoid();
    return myFirst == theOther.myFirst && myLast == theOther.myLast;
  }
  Standard_Boolean operator!=(const Bnd_Range& theOther) const { return !(*this == theOther); }

  void DumpJson(Standard_OStream& theOStream) const;

private:
  Standard_Real myFirst;
  Standard_Real myLast;
};

#endif
