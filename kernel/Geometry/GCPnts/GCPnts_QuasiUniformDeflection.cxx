#include <GCPnts_QuasiUniformDeflection.hxx>

#include <Standard_NotImplemented.hxx>

GCPnts_QuasiUniformDeflection::GCPnts_QuasiUniformDeflection(const Adaptor3d_Curve& theC,
                                                             const Standard_Real theDeflection,
                                                             const GeomAbs_Shape theContinuity)
{
  throw Standard_NotImplemented("GCPnts_QuasiUniformDeflection::GCPnts_QuasiUniformDeflection");
}

GCPnts_QuasiUniformDeflection::GCPnts_QuasiUniformDeflection(const Adaptor3d_Curve& theC,
                                                             const Standard_Real theDeflection,
                                                             const Standard_Real theU1, const Standard_Real theU2,
                                                             const GeomAbs_Shape theContinuity)
{
  throw Standard_NotImplemented("GCPnts_QuasiUniformDeflection::GCPnts_QuasiUniformDeflection");
}

void GCPnts_QuasiUniformDeflection::Initialize(const Adaptor3d_Curve& theC, const Standard_Real theDeflection,
                                               const GeomAbs_Shape theContinuity)
{
  throw Standard_NotImplemented("GCPnts_QuasiUniformDeflection::Initialize");
}

void GCPnts_QuasiUniformDeflection::Initialize(const Adaptor3d_Curve& theC, const Standard_Real theDeflection,
                                               const Standard_Real theU1, const Standard_Real theU2,
                                               const GeomAbs_Shape theContinuity)
{
  throw Standard_NotImplemented("GCPnts_QuasiUniformDeflection::Initialize");
}

Standard_Integer GCPnts_QuasiUniformDeflection::NbPoints() const
{
  throw Standard_NotImplemented("GCPnts_QuasiUniformDeflection::NbPoints");
}

Standard_Real GCPnts_QuasiUniformDeflection::Parameter(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GCPnts_QuasiUniformDeflection::Parameter");
}

gp_Pnt GCPnts_QuasiUniformDeflection::Value(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GCPnts_QuasiUniformDeflection::Value");
}
