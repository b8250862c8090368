#ifndef AdvApprox_EvaluatorFunction_HeaderFile
#define AdvApprox_EvaluatorFunction_HeaderFile

#include <Standard_TypeDef.hxx>

//! The function that AdvApprox_ApproxAFunction approximates, evaluated
//! through one call with the protocol below. Its virtual operations keep
//! this order: destructor, Evaluate.
class AdvApprox_EvaluatorFunction
{
public:
  AdvApprox_EvaluatorFunction() = default;
  AdvApprox_EvaluatorFunction(const AdvApprox_EvaluatorFunction&) = delete;
  AdvApprox_EvaluatorFunction& operator=(const AdvApprox_EvaluatorFunction&) = delete;
  virtual ~AdvApprox_EvaluatorFunction() {}

  //! Writes into theResult the *theDerivativeRequest-th derivative (0 the
  //! value) at *theParameter of all *theDimension components (the 1D ones,
  //! then x, y of each 2D one, then x, y, z of each 3D one). theStartEnd is
  //! the span being approximated, which *theParameter lies in; an evaluator
  //! may use it to pick one side of a discontinuity. *theErrorCode 0 means
  //! success; any other value makes the approximation fail.
  virtual void Evaluate(Standard_Integer* theDimension, Standard_Real theStartEnd[2], Standard_Real* theParameter,
                        Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                        Standard_Integer* theErrorCode) = 0;

  void operator()(Standard_Integer* theDimension, Standard_Real theStartEnd[2], Standard_Real* theParameter,
                  Standard_Integer* theDerivativeRequest, Standard_Real* theResult, Standard_Integer* theErrorCode)
  {
    Evaluate(theDimension, theStartEnd, theParameter, theDerivativeRequest, theResult, theErrorCode);
  }
};

#endif
