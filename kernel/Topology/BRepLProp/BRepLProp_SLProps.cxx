#include <BRepLProp_SLProps.hxx>

#include <Standard_NotImplemented.hxx>

BRepLProp_SLProps::BRepLProp_SLProps(const BRepAdaptor_Surface& theS, const Standard_Real theU,
                                     const Standard_Real theV, const Standard_Integer theN,
                                     const Standard_Real theResolution)
{
  throw Standard_NotImplemented("BRepLProp_SLProps::BRepLProp_SLProps");
}

BRepLProp_SLProps::BRepLProp_SLProps(const BRepAdaptor_Surface& theS, const Standard_Integer theN,
                                     const Standard_Real theResolution)
{
  throw Standard_NotImplemented("BRepLProp_SLProps::BRepLProp_SLProps");
}

BRepLProp_SLProps::BRepLProp_SLProps(const Standard_Integer theN, const Standard_Real theResolution)
{
  throw Standard_NotImplemented("BRepLProp_SLProps::BRepLProp_SLProps");
}

void BRepLProp_SLProps::SetSurface(const BRepAdaptor_Surface& theS)
{
  throw Standard_NotImplemented("BRepLProp_SLProps::SetSurface");
}

void BRepLProp_SLProps::SetParameters(const Standard_Real theU, const Standard_Real theV)
{
  throw Standard_NotImplemented("BRepLProp_SLProps::SetParameters");
}

const gp_Pnt& BRepLProp_SLProps::Value() const
{
  throw Standard_NotImplemented("BRepLProp_SLProps::Value");
}

const gp_Vec& BRepLProp_SLProps::D1U()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::D1U");
}

const gp_Vec& BRepLProp_SLProps::D1V()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::D1V");
}

const gp_Vec& BRepLProp_SLProps::D2U()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::D2U");
}

const gp_Vec& BRepLProp_SLProps::D2V()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::D2V");
}

const gp_Vec& BRepLProp_SLProps::DUV()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::DUV");
}

Standard_Boolean BRepLProp_SLProps::IsTangentUDefined()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::IsTangentUDefined");
}

void BRepLProp_SLProps::TangentU(gp_Dir& theD)
{
  throw Standard_NotImplemented("BRepLProp_SLProps::TangentU");
}

Standard_Boolean BRepLProp_SLProps::IsTangentVDefined()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::IsTangentVDefined");
}

void BRepLProp_SLProps::TangentV(gp_Dir& theD)
{
  throw Standard_NotImplemented("BRepLProp_SLProps::TangentV");
}

Standard_Boolean BRepLProp_SLProps::IsNormalDefined()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::IsNormalDefined");
}

const gp_Dir& BRepLProp_SLProps::Normal()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::Normal");
}

Standard_Boolean BRepLProp_SLProps::IsCurvatureDefined()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::IsCurvatureDefined");
}

Standard_Boolean BRepLProp_SLProps::IsUmbilic()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::IsUmbilic");
}

Standard_Real BRepLProp_SLProps::MaxCurvature()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::MaxCurvature");
}

Standard_Real BRepLProp_SLProps::MinCurvature()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::MinCurvature");
}

void BRepLProp_SLProps::CurvatureDirections(gp_Dir& theMax, gp_Dir& theMin)
{
  throw Standard_NotImplemented("BRepLProp_SLProps::CurvatureDirections");
}

Standard_Real BRepLProp_SLProps::MeanCurvature()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::MeanCurvature");
}

Standard_Real BRepLProp_SLProps::GaussianCurvature()
{
  throw Standard_NotImplemented("BRepLProp_SLProps::GaussianCurvature");
}
