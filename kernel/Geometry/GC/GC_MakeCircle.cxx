#include <GC_MakeCircle.hxx>

#include <Standard_NotImplemented.hxx>

GC_MakeCircle::GC_MakeCircle(const gp_Circ& theC)
{
  throw Standard_NotImplemented("GC_MakeCircle::GC_MakeCircle");
}

GC_MakeCircle::GC_MakeCircle(const gp_Ax2& theA2, const Standard_Real theRadius)
{
  throw Standard_NotImplemented("GC_MakeCircle::GC_MakeCircle");
}

GC_MakeCircle::GC_MakeCircle(const gp_Circ& theCirc, const Standard_Real theDist)
{
  throw Standard_NotImplemented("GC_MakeCircle::GC_MakeCircle");
}

GC_MakeCircle::GC_MakeCircle(const gp_Circ& theCirc, const gp_Pnt& thePoint)
{
  throw Standard_NotImplemented("GC_MakeCircle::GC_MakeCircle");
}

GC_MakeCircle::GC_MakeCircle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  throw Standard_NotImplemented("GC_MakeCircle::GC_MakeCircle");
}

GC_MakeCircle::GC_MakeCircle(const gp_Pnt& theCenter, const gp_Dir& theNorm, const Standard_Real theRadius)
{
  throw Standard_NotImplemented("GC_MakeCircle::GC_MakeCircle");
}

GC_MakeCircle::GC_MakeCircle(const gp_Pnt& theCenter, const gp_Pnt& thePtAxis, const Standard_Real theRadius)
{
  throw Standard_NotImplemented("GC_MakeCircle::GC_MakeCircle");
}

GC_MakeCircle::GC_MakeCircle(const gp_Ax1& theAxis, const Standard_Real theRadius)
{
  throw Standard_NotImplemented("GC_MakeCircle::GC_MakeCircle");
}

const quorvane::handle<Geom_Circle>& GC_MakeCircle::Value() const
{
  throw Standard_NotImplemented("GC_MakeCircle::Value");
}
