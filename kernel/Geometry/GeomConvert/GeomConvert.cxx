#include <GeomConvert.hxx>

#include <Standard_NotImplemented.hxx>

quorvane::handle<Geom_BSplineCurve>
GeomConvert::CurveToBSplineCurve(const quorvane::handle<Geom_Curve>& theC,
                                 const Convert_ParameterisationType theParameterisation)
{
  throw Standard_NotImplemented("GeomConvert::CurveToBSplineCurve");
}

quorvane::handle<Geom_BSplineSurface> GeomConvert::SurfaceToBSplineSurface(const quorvane::handle<Geom_Surface>& theS)
{
  throw Standard_NotImplemented("GeomConvert::SurfaceToBSplineSurface");
}
