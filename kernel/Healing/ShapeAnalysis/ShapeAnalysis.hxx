#ifndef ShapeAnalysis_HeaderFile
#define ShapeAnalysis_HeaderFile

#include <Standard_TypeDef.hxx>

//! Parameter shifts by whole periods.
class ShapeAnalysis
{
public:
  //! The shift, a whole multiple of theValMax - theValMin, that brings theVal
  //! into [theValMin, theValMax). 0 when the period is not positive or a
  //! value is not finite.
  static Standard_Real AdjustToPeriod(const Standard_Real theVal, const Standard_Real theValMin,
                                      const Standard_Real theValMax);
  //! The shift, a whole multiple of thePeriod, that brings theVal into
  //! [theToVal - thePeriod / 2, theToVal + thePeriod / 2). 0 when the period
  //! is not positive or a value is not finite.
  static Standard_Real AdjustByPeriod(const Standard_Real theVal, const Standard_Real theToVal,
                                      const Standard_Real thePeriod);
};

#endif
