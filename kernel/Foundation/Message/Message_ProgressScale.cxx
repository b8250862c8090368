#include <Message_ProgressScale.hxx>

#include <Standard_Real.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! Relative tolerance under which a value counts as the end of its range.
  const Standard_Real THE_END_TOLERANCE = 1.0e-9;
}

void Message_ProgressScale::SetScale(const Standard_Real theMin, const Standard_Real theMax,
                                     const Standard_Real theStep, const Standard_Boolean theIsInfinite)
{
  myMin = std::isfinite(theMin) ? theMin : 0.0;
  myMax = std::isfinite(theMax) && theMax > myMin ? theMax : myMin + 1.0;
  myStep = std::isfinite(theStep) && theStep > 0.0 ? theStep : myMax - myMin;
  myIsInfinite = theIsInfinite;
  myValue = myMin;
}

void Message_ProgressScale::SetValue(const Standard_Real theValue)
{
  if (std::isnan(theValue) || theValue <= myMin)
  {
    myValue = myMin;
    return;
  }
  if (myIsInfinite)
  {
    myValue = theValue;
    return;
  }
  myValue = theValue >= myMax - THE_END_TOLERANCE * (myMax - myMin) ? myMax : theValue;
}

Standard_Real Message_ProgressScale::LocalToBase(const Standard_Real theValue) const
{
  if (!(theValue > myMin))
    return myFirst;
  const Standard_Real aRatio = (theValue - myMin) / (myMax - myMin);
  if (myIsInfinite)
  {
    // Kept below 1 also where exp() underflows, so the end is never shown as reached.
    const Standard_Real aFraction = std::min(1.0 - std::exp(-aRatio), 1.0 - THE_END_TOLERANCE);
    return myFirst + (myLast - myFirst) * aFraction;
  }
  // The exact end is returned as is, so a completed scale gives exactly Last.
  if (aRatio >= 1.0 - THE_END_TOLERANCE)
    return myLast;
  return myFirst + (myLast - myFirst) * aRatio;
}

Standard_Real Message_ProgressScale::BaseToLocal(const Standard_Real thePosition) const
{
  const Standard_Real aSpan = myLast - myFirst;
  if (aSpan <= 0.0 || !(thePosition > myFirst))
    return myMin;
  const Standard_Real aRatio = (thePosition - myFirst) / aSpan;
  if (myIsInfinite)
    return aRatio >= 1.0 ? RealLast() : myMin - (myMax - myMin) * std::log(1.0 - aRatio);
  return aRatio >= 1.0 ? myMax : myMin + (myMax - myMin) * aRatio;
}
