#include <BRepPrimAPI_MakeSphere.hxx>

#include <Geom_SphericalSurface.hxx>
#include <Precision.hxx>
#include <gp.hxx>

#include <cmath>

BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere(const Standard_Real theR)
: BRepPrimAPI_MakeSphere(gp::XOY(), theR, 2.0 * M_PI)
{
}

BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere(const Standard_Real theR, const Standard_Real theAngle)
: BRepPrimAPI_MakeSphere(gp::XOY(), theR, theAngle)
{
}

BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere(const gp_Pnt& theCenter, const Standard_Real theR)
: BRepPrimAPI_MakeSphere(gp_Ax2(theCenter, gp::DZ(), gp::DX()), theR, 2.0 * M_PI)
{
}

BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere(const gp_Ax2& theAxes, const Standard_Real theR)
: BRepPrimAPI_MakeSphere(theAxes, theR, 2.0 * M_PI)
{
}

BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere(const gp_Ax2& theAxes, const Standard_Real theR,
                                               const Standard_Real theAngle)
{
  if (!(theR > Precision::Confusion()) || !std::isfinite(theR) || !isAngle(theAngle))
    return;
  build(new Geom_SphericalSurface(gp_Ax3(theAxes), theR), theAxes, theAngle, -M_PI / 2, M_PI / 2);
}
