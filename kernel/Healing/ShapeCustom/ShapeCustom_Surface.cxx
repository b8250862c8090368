#include <ShapeCustom_Surface.hxx>

#include <Standard_NotImplemented.hxx>

quorvane::handle<Geom_Surface> ShapeCustom_Surface::ConvertToPeriodic(const Standard_Boolean theSubstitute,
                                                                      const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeCustom_Surface::ConvertToPeriodic");
}
