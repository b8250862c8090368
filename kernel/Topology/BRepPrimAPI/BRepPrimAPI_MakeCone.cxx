#include <BRepPrimAPI_MakeCone.hxx>

#include <Standard_NotImplemented.hxx>

BRepPrimAPI_MakeCone::BRepPrimAPI_MakeCone(const Standard_Real theR1, const Standard_Real theR2,
                                           const Standard_Real theH)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeCone::BRepPrimAPI_MakeCone");
}

BRepPrimAPI_MakeCone::BRepPrimAPI_MakeCone(const Standard_Real theR1, const Standard_Real theR2,
                                           const Standard_Real theH, const Standard_Real theAngle)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeCone::BRepPrimAPI_MakeCone");
}

BRepPrimAPI_MakeCone::BRepPrimAPI_MakeCone(const gp_Ax2& theAxes, const Standard_Real theR1, const Standard_Real theR2,
                                           const Standard_Real theH)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeCone::BRepPrimAPI_MakeCone");
}

BRepPrimAPI_MakeCone::BRepPrimAPI_MakeCone(const gp_Ax2& theAxes, const Standard_Real theR1, const Standard_Real theR2,
                                           const Standard_Real theH, const Standard_Real theAngle)
{
  throw Standard_NotImplemented("BRepPrimAPI_MakeCone::BRepPrimAPI_MakeCone");
}
