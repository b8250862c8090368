#include <GC_MakeCylindricalSurface.hxx>

#include <Standard_NotImplemented.hxx>

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Ax2& theA2, const Standard_Real theRadius)
{
  throw Standard_NotImplemented("GC_MakeCylindricalSurface::GC_MakeCylindricalSurface");
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Cylinder& theC)
{
  throw Standard_NotImplemented("GC_MakeCylindricalSurface::GC_MakeCylindricalSurface");
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Cylinder& theCyl, const gp_Pnt& thePoint)
{
  throw Standard_NotImplemented("GC_MakeCylindricalSurface::GC_MakeCylindricalSurface");
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Cylinder& theCyl, const Standard_Real theDist)
{
  throw Standard_NotImplemented("GC_MakeCylindricalSurface::GC_MakeCylindricalSurface");
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Ax1& theAxis, const Standard_Real theRadius)
{
  throw Standard_NotImplemented("GC_MakeCylindricalSurface::GC_MakeCylindricalSurface");
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Circ& theCirc)
{
  throw Standard_NotImplemented("GC_MakeCylindricalSurface::GC_MakeCylindricalSurface");
}

const quorvane::handle<Geom_CylindricalSurface>& GC_MakeCylindricalSurface::Value() const
{
  throw Standard_NotImplemented("GC_MakeCylindricalSurface::Value");
}
