#include <BRepPrimAPI_MakeSphere.hxx>

#include <Standard_NotImplemented.hxx>

BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere(const Standard_Real theR)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere");
}

BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere(const Standard_Real theR, const Standard_Real theAngle)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere");
}

BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere(const gp_Pnt& theCenter, const Standard_Real theR)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere");
}

BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere(const gp_Ax2& theAxes, const Standard_Real theR)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere");
}

BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere(const gp_Ax2& theAxes, const Standard_Real theR,
                                               const Standard_Real theAngle)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeSphere::BRepPrimAPI_MakeSphere");
}
