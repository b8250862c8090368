#include <ShapeAnalysis.hxx>

#include <cmath>

namespace
{
  //! The whole multiple of thePeriod that brings theVal into [theLow, theLow + thePeriod).
  Standard_Real shiftInto(const Standard_Real theVal, const Standard_Real theLow, const Standard_Real thePeriod)
  {
    if (!(thePeriod > 0.0) || !std::isfinite(thePeriod) || !std::isfinite(theVal) || !std::isfinite(theLow))
      return 0.0;
    Standard_Real aShift = -std::floor((theVal - theLow) / thePeriod) * thePeriod;
    // The division rounds: a value just below a multiple can land on the
    // high end, one just above on the low side.
    if (theVal + aShift >= theLow + thePeriod)
      aShift -= thePeriod;
    else if (theVal + aShift < theLow)
      aShift += thePeriod;
    return std::isfinite(aShift) ? aShift : 0.0;
  }
}

Standard_Real ShapeAnalysis::AdjustToPeriod(const Standard_Real theVal, const Standard_Real theValMin,
                                            const Standard_Real theValMax)
{
  return shiftInto(theVal, theValMin, theValMax - theValMin);
}

Standard_Real ShapeAnalysis::AdjustByPeriod(const Standard_Real theVal, const Standard_Real theToVal,
                                            const Standard_Real thePeriod)
{
  return shiftInto(theVal, theToVal - 0.5 * thePeriod, thePeriod);
}
