#include <GC_MakeCylindricalSurface.hxx>

#include <StdFail_NotDone.hxx>
#include <gce_Finite.pxx>
#include <gp_Lin.hxx>

namespace
{
  gce_ErrorType makeCylinder(const gp_Ax3& thePos, const Standard_Real theRadius,
                             quorvane::handle<Geom_CylindricalSurface>& theResult)
  {
    if (!gce_Finite::IsFinite(thePos))
      return gce_NullAxis;
    if (!(theRadius >= 0.0) || !std::isfinite(theRadius))
      return gce_NegativeRadius;
    theResult = new Geom_CylindricalSurface(thePos, theRadius);
    return gce_Done;
  }
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Ax2& theA2, const Standard_Real theRadius)
{
  myStatus = makeCylinder(gp_Ax3(theA2), theRadius, myResult);
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Cylinder& theC)
{
  myStatus = makeCylinder(theC.Position(), theC.Radius(), myResult);
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Cylinder& theCyl, const gp_Pnt& thePoint)
{
  if (!gce_Finite::IsFinite(thePoint))
    myStatus = gce_ConfusedPoints;
  else
    myStatus = makeCylinder(theCyl.Position(), gp_Lin(theCyl.Axis()).Distance(thePoint), myResult);
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Cylinder& theCyl, const Standard_Real theDist)
{
  myStatus = makeCylinder(theCyl.Position(), theCyl.Radius() + theDist, myResult);
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Ax1& theAxis, const Standard_Real theRadius)
{
  if (!gce_Finite::IsFinite(theAxis))
    myStatus = gce_NullAxis;
  else
    myStatus = makeCylinder(gp_Ax3(theAxis.Location(), theAxis.Direction()), theRadius, myResult);
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Circ& theCirc)
{
  myStatus = makeCylinder(gp_Ax3(theCirc.Position()), theCirc.Radius(), myResult);
}

const quorvane::handle<Geom_CylindricalSurface>& GC_MakeCylindricalSurface::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("GC_MakeCylindricalSurface::Value() - not done");
  return myResult;
}
