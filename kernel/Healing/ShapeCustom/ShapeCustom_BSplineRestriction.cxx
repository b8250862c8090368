#include <ShapeCustom_BSplineRestriction.hxx>

#include <Standard_NotImplemented.hxx>

ShapeCustom_BSplineRestriction::ShapeCustom_BSplineRestriction()
{
  throw Standard_NotImplemented("ShapeCustom_BSplineRestriction::ShapeCustom_BSplineRestriction");
}

Standard_Boolean ShapeCustom_BSplineRestriction::ConvertCurve(const quorvane::handle<Geom_Curve>& theCurve,
                                                              quorvane::handle<Geom_Curve>& theNewCurve,
                                                              const Standard_Boolean theIsConvert,
                                                              const Standard_Real theFirst, const Standard_Real theLast,
                                                              Standard_Real& theTol, const Standard_Boolean theIsOf)
{
  throw Standard_NotImplemented("ShapeCustom_BSplineRestriction::ConvertCurve");
}

Standard_Boolean ShapeCustom_BSplineRestriction::ConvertSurface(const quorvane::handle<Geom_Surface>& theSurface,
                                                                quorvane::handle<Geom_Surface>& theNewSurface,
                                                                const Standard_Real theUF, const Standard_Real theUL,
                                                                const Standard_Real theVF, const Standard_Real theVL,
                                                                const Standard_Boolean theIsOf)
{
  throw Standard_NotImplemented("ShapeCustom_BSplineRestriction::ConvertSurface");
}
