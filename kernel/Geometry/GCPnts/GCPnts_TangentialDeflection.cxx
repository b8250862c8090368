#include <GCPnts_TangentialDeflection.hxx>

#include <Standard_NotImplemented.hxx>

GCPnts_TangentialDeflection::GCPnts_TangentialDeflection(const Adaptor3d_Curve& theC,
                                                         const Standard_Real theAngularDeflection,
                                                         const Standard_Real theCurvatureDeflection,
                                                         const Standard_Integer theMinimumOfPoints,
                                                         const Standard_Real theUTol, const Standard_Real theMinLen)
{
  throw Standard_NotImplemented("GCPnts_TangentialDeflection::GCPnts_TangentialDeflection");
}

GCPnts_TangentialDeflection::GCPnts_TangentialDeflection(
    const Adaptor3d_Curve& theC, const Standard_Real theFirstParameter, const Standard_Real theLastParameter,
    const Standard_Real theAngularDeflection, const Standard_Real theCurvatureDeflection,
    const Standard_Integer theMinimumOfPoints, const Standard_Real theUTol, const Standard_Real theMinLen)
{
  throw Standard_NotImplemented("GCPnts_TangentialDeflection::GCPnts_TangentialDeflection");
}

void GCPnts_TangentialDeflection::Initialize(const Adaptor3d_Curve& theC, const Standard_Real theAngularDeflection,
                                             const Standard_Real theCurvatureDeflection,
                                             const Standard_Integer theMinimumOfPoints, const Standard_Real theUTol,
                                             const Standard_Real theMinLen)
{
  throw Standard_NotImplemented("GCPnts_TangentialDeflection::Initialize");
}

void GCPnts_TangentialDeflection::Initialize(const Adaptor3d_Curve& theC, const Standard_Real theFirstParameter,
                                             const Standard_Real theLastParameter,
                                             const Standard_Real theAngularDeflection,
                                             const Standard_Real theCurvatureDeflection,
                                             const Standard_Integer theMinimumOfPoints, const Standard_Real theUTol,
                                             const Standard_Real theMinLen)
{
  throw Standard_NotImplemented("GCPnts_TangentialDeflection::Initialize");
}

Standard_Real GCPnts_TangentialDeflection::Parameter(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GCPnts_TangentialDeflection::Parameter");
}

gp_Pnt GCPnts_TangentialDeflection::Value(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GCPnts_TangentialDeflection::Value");
}
