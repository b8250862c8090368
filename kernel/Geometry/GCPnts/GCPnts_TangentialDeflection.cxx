#include <GCPnts_TangentialDeflection.hxx>

#include <GCPnts_Sampler.pxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>

GCPnts_TangentialDeflection::GCPnts_TangentialDeflection(const Adaptor3d_Curve& theC,
                                                         const Standard_Real theAngularDeflection,
                                                         const Standard_Real theCurvatureDeflection,
                                                         const Standard_Integer theMinimumOfPoints,
                                                         const Standard_Real theUTol, const Standard_Real theMinLen)
{
  Initialize(theC, theAngularDeflection, theCurvatureDeflection, theMinimumOfPoints, theUTol, theMinLen);
}

GCPnts_TangentialDeflection::GCPnts_TangentialDeflection(
    const Adaptor3d_Curve& theC, const Standard_Real theFirstParameter, const Standard_Real theLastParameter,
    const Standard_Real theAngularDeflection, const Standard_Real theCurvatureDeflection,
    const Standard_Integer theMinimumOfPoints, const Standard_Real theUTol, const Standard_Real theMinLen)
{
  Initialize(theC, theFirstParameter, theLastParameter, theAngularDeflection, theCurvatureDeflection,
             theMinimumOfPoints, theUTol, theMinLen);
}

void GCPnts_TangentialDeflection::Initialize(const Adaptor3d_Curve& theC, const Standard_Real theAngularDeflection,
                                             const Standard_Real theCurvatureDeflection,
                                             const Standard_Integer theMinimumOfPoints, const Standard_Real theUTol,
                                             const Standard_Real theMinLen)
{
  Initialize(theC, theC.FirstParameter(), theC.LastParameter(), theAngularDeflection, theCurvatureDeflection,
             theMinimumOfPoints, theUTol, theMinLen);
}

void GCPnts_TangentialDeflection::Initialize(const Adaptor3d_Curve& theC, const Standard_Real theFirstParameter,
                                             const Standard_Real theLastParameter,
                                             const Standard_Real theAngularDeflection,
                                             const Standard_Real theCurvatureDeflection,
                                             const Standard_Integer theMinimumOfPoints, const Standard_Real theUTol,
                                             const Standard_Real theMinLen)
{
  myParameters.Clear();
  myPoints.Clear();
  // Both deflections bound the sampling: neither may be 0 or less.
  if (!(theAngularDeflection > 0.0))
    return;
  GCPnts_Sampler::Limits aLimits;
  aLimits.Deflection = theCurvatureDeflection;
  aLimits.AngularDeflection = theAngularDeflection;
  aLimits.MinPoints = theMinimumOfPoints;
  aLimits.UTol = std::isfinite(theUTol) ? std::max(0.0, theUTol) : 0.0;
  aLimits.MinLen = std::isfinite(theMinLen) ? std::max(0.0, theMinLen) : 0.0;
  aLimits.Breaks = GeomAbs_C1;
  GCPnts_Sampler::Sample(theC, theFirstParameter, theLastParameter, aLimits, myParameters, myPoints);
}

Standard_Real GCPnts_TangentialDeflection::Parameter(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myParameters.Length())
    throw Standard_OutOfRange("GCPnts_TangentialDeflection::Parameter() - index out of range");
  return myParameters.Value(theIndex);
}

gp_Pnt GCPnts_TangentialDeflection::Value(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myPoints.Length())
    throw Standard_OutOfRange("GCPnts_TangentialDeflection::Value() - index out of range");
  return myPoints.Value(theIndex);
}
