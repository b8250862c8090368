#include <AdvApprox_ApproxAFunction.hxx>

#include <Standard_NotImplemented.hxx>

AdvApprox_ApproxAFunction::AdvApprox_ApproxAFunction(
    const Standard_Integer theNum1DSS, const Standard_Integer theNum2DSS, const Standard_Integer theNum3DSS,
    const quorvane::handle<TColStd_HArray1OfReal>& theOneDTol,
    const quorvane::handle<TColStd_HArray1OfReal>& theTwoDTol,
    const quorvane::handle<TColStd_HArray1OfReal>& theThreeDTol, const Standard_Real theFirst,
    const Standard_Real theLast, const GeomAbs_Shape theContinuity, const Standard_Integer theMaxDegree,
    const Standard_Integer theMaxSegment, AdvApprox_EvaluatorFunction& theFunc)
{
  throw Standard_NotImplemented("AdvApprox_ApproxAFunction::AdvApprox_ApproxAFunction");
}

Standard_Integer AdvApprox_ApproxAFunction::Degree() const
{
  throw Standard_NotImplemented("AdvApprox_ApproxAFunction::Degree");
}

Standard_Integer AdvApprox_ApproxAFunction::NbKnots() const
{
  throw Standard_NotImplemented("AdvApprox_ApproxAFunction::NbKnots");
}

Standard_Integer AdvApprox_ApproxAFunction::NbPoles() const
{
  throw Standard_NotImplemented("AdvApprox_ApproxAFunction::NbPoles");
}

quorvane::handle<TColStd_HArray1OfReal> AdvApprox_ApproxAFunction::Knots() const
{
  throw Standard_NotImplemented("AdvApprox_ApproxAFunction::Knots");
}

quorvane::handle<TColStd_HArray1OfInteger> AdvApprox_ApproxAFunction::Multiplicities() const
{
  throw Standard_NotImplemented("AdvApprox_ApproxAFunction::Multiplicities");
}

void AdvApprox_ApproxAFunction::Poles1d(const Standard_Integer theIndex, TColStd_Array1OfReal& theP) const
{
  throw Standard_NotImplemented("AdvApprox_ApproxAFunction::Poles1d");
}

void AdvApprox_ApproxAFunction::Poles2d(const Standard_Integer theIndex, TColgp_Array1OfPnt2d& theP) const
{
  throw Standard_NotImplemented("AdvApprox_ApproxAFunction::Poles2d");
}

void AdvApprox_ApproxAFunction::Poles(const Standard_Integer theIndex, TColgp_Array1OfPnt& theP) const
{
  throw Standard_NotImplemented("AdvApprox_ApproxAFunction::Poles");
}

Standard_Real AdvApprox_ApproxAFunction::MaxError(const Standard_Integer theDimension,
                                                  const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("AdvApprox_ApproxAFunction::MaxError");
}

Standard_Real AdvApprox_ApproxAFunction::AverageError(const Standard_Integer theDimension,
                                                      const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("AdvApprox_ApproxAFunction::AverageError");
}
