#include <BRepPrimAPI_MakeCylinder.hxx>

#include <Geom_CylindricalSurface.hxx>
#include <Precision.hxx>
#include <gp.hxx>

BRepPrimAPI_MakeCylinder::BRepPrimAPI_MakeCylinder(const Standard_Real theR, const Standard_Real theH)
: BRepPrimAPI_MakeCylinder(gp::XOY(), theR, theH, 2.0 * M_PI)
{
}

BRepPrimAPI_MakeCylinder::BRepPrimAPI_MakeCylinder(const Standard_Real theR, const Standard_Real theH,
                                                   const Standard_Real theAngle)
: BRepPrimAPI_MakeCylinder(gp::XOY(), theR, theH, theAngle)
{
}

BRepPrimAPI_MakeCylinder::BRepPrimAPI_MakeCylinder(const gp_Ax2& theAxes, const Standard_Real theR,
                                                   const Standard_Real theH)
: BRepPrimAPI_MakeCylinder(theAxes, theR, theH, 2.0 * M_PI)
{
}

BRepPrimAPI_MakeCylinder::BRepPrimAPI_MakeCylinder(const gp_Ax2& theAxes, const Standard_Real theR,
                                                   const Standard_Real theH, const Standard_Real theAngle)
{
  const Standard_Real aTol = Precision::Confusion();
  if (!(theR > aTol) || !(theH > aTol) || !std::isfinite(theR) || !std::isfinite(theH) || !isAngle(theAngle))
    return;
  build(new Geom_CylindricalSurface(gp_Ax3(theAxes), theR), theAxes, theAngle, 0.0, theH);
}
