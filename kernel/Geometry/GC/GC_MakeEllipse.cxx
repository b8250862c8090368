#include <GC_MakeEllipse.hxx>

#include <Standard_NotImplemented.hxx>

GC_MakeEllipse::GC_MakeEllipse(const gp_Elips& theE)
{
  throw Standard_NotImplemented("GC_MakeEllipse::GC_MakeEllipse");
}

GC_MakeEllipse::GC_MakeEllipse(const gp_Ax2& theA2, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius)
{
  throw Standard_NotImplemented("GC_MakeEllipse::GC_MakeEllipse");
}

GC_MakeEllipse::GC_MakeEllipse(const gp_Pnt& theS1, const gp_Pnt& theS2, const gp_Pnt& theCenter)
{
  throw Standard_NotImplemented("GC_MakeEllipse::GC_MakeEllipse");
}

const quorvane::handle<Geom_Ellipse>& GC_MakeEllipse::Value() const
{
  throw Standard_NotImplemented("GC_MakeEllipse::Value");
}
