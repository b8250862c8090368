#include <ShapeCustom_Curve.hxx>

#include <Standard_NotImplemented.hxx>

quorvane::handle<Geom_Curve> ShapeCustom_Curve::ConvertToPeriodic(const Standard_Boolean theSubstitute,
                                                                  const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeCustom_Curve::ConvertToPeriodic");
}
