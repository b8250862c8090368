#include <BRepPrimAPI_MakeCylinder.hxx>

#include <Standard_NotImplemented.hxx>

BRepPrimAPI_MakeCylinder::BRepPrimAPI_MakeCylinder(const Standard_Real theR, const Standard_Real theH)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeCylinder::BRepPrimAPI_MakeCylinder");
}

BRepPrimAPI_MakeCylinder::BRepPrimAPI_MakeCylinder(const Standard_Real theR, const Standard_Real theH,
                                                   const Standard_Real theAngle)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeCylinder::BRepPrimAPI_MakeCylinder");
}

BRepPrimAPI_MakeCylinder::BRepPrimAPI_MakeCylinder(const gp_Ax2& theAxes, const Standard_Real theR,
                                                   const Standard_Real theH)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeCylinder::BRepPrimAPI_MakeCylinder");
}

BRepPrimAPI_MakeCylinder::BRepPrimAPI_MakeCylinder(const gp_Ax2& theAxes, const Standard_Real theR,
                                                   const Standard_Real theH, const Standard_Real theAngle)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeCylinder::BRepPrimAPI_MakeCylinder");
}
