#include <ShapeAnalysis.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Real ShapeAnalysis::AdjustToPeriod(const Standard_Real theVal, const Standard_Real theValMin,
                                            const Standard_Real theValMax)
{
  throw Standard_NotImplemented("ShapeAnalysis::AdjustToPeriod");
}

Standard_Real ShapeAnalysis::AdjustByPeriod(const Standard_Real theVal, const Standard_Real theToVal,
                                            const Standard_Real thePeriod)
{
  throw Standard_NotImplemented("ShapeAnalysis::AdjustByPeriod");
}
