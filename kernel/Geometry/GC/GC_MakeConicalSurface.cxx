#include <GC_MakeConicalSurface.hxx>

#include <Standard_NotImplemented.hxx>

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Ax2& theA2, const Standard_Real theAng,
                                             const Standard_Real theRadius)
{
  throw Standard_NotImplemented("GC_MakeConicalSurface::GC_MakeConicalSurface");
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Cone& theC)
{
  throw Standard_NotImplemented("GC_MakeConicalSurface::GC_MakeConicalSurface");
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Ax1& theAxis, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("GC_MakeConicalSurface::GC_MakeConicalSurface");
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Pnt& theP1, const gp_Pnt& theP2, const Standard_Real theR1,
                                             const Standard_Real theR2)
{
  throw Standard_NotImplemented("GC_MakeConicalSurface::GC_MakeConicalSurface");
}

const quorvane::handle<Geom_ConicalSurface>& GC_MakeConicalSurface::Value() const
{
  throw Standard_NotImplemented("GC_MakeConicalSurface::Value");
}
