#ifndef AdvApp2Var_Criterion_HeaderFile
#define AdvApp2Var_Criterion_HeaderFile

#include <AdvApp2Var_CriterionRepartition.hxx>
#include <AdvApp2Var_CriterionType.hxx>
#include <Standard_TypeDef.hxx>

class Geom_BSplineSurface;

//! A user criterion that a surface approximation must also meet besides
//! its tolerance: an error of the approximated surface (Value) that is
//! satisfied at most MaxValue().
class AdvApp2Var_Criterion
{
public:
  virtual ~AdvApp2Var_Criterion() = default;

  //! The error of theApproximation by this criterion.
  virtual Standard_Real Value(const Geom_BSplineSurface& theApproximation) const = 0;

  Standard_Boolean IsSatisfied(const Geom_BSplineSurface& theApproximation) const
  {
    return Value(theApproximation) <= myMaxValue;
  }

  Standard_Real MaxValue() const { return myMaxValue; }
  AdvApp2Var_CriterionType Type() const { return myType; }
  AdvApp2Var_CriterionRepartition Repartition() const { return myRepartition; }

protected:
  Standard_Real myMaxValue = 0.0;
  AdvApp2Var_CriterionType myType = AdvApp2Var_Absolute;
  AdvApp2Var_CriterionRepartition myRepartition = AdvApp2Var_Regular;
};

#endif
