#include <GCPnts_QuasiUniformDeflection.hxx>

#include <GCPnts_Sampler.pxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

GCPnts_QuasiUniformDeflection::GCPnts_QuasiUniformDeflection(const Adaptor3d_Curve& theC,
                                                             const Standard_Real theDeflection,
                                                             const GeomAbs_Shape theContinuity)
{
  Initialize(theC, theDeflection, theContinuity);
}

GCPnts_QuasiUniformDeflection::GCPnts_QuasiUniformDeflection(const Adaptor3d_Curve& theC,
                                                             const Standard_Real theDeflection,
                                                             const Standard_Real theU1, const Standard_Real theU2,
                                                             const GeomAbs_Shape theContinuity)
{
  Initialize(theC, theDeflection, theU1, theU2, theContinuity);
}

void GCPnts_QuasiUniformDeflection::Initialize(const Adaptor3d_Curve& theC, const Standard_Real theDeflection,
                                               const GeomAbs_Shape theContinuity)
{
  Initialize(theC, theDeflection, theC.FirstParameter(), theC.LastParameter(), theContinuity);
}

void GCPnts_QuasiUniformDeflection::Initialize(const Adaptor3d_Curve& theC, const Standard_Real theDeflection,
                                               const Standard_Real theU1, const Standard_Real theU2,
                                               const GeomAbs_Shape theContinuity)
{
  myDeflection = theDeflection;
  GCPnts_Sampler::Limits aLimits;
  aLimits.Deflection = theDeflection;
  aLimits.Breaks = theContinuity;
  // Every span that strays is halved: only the point cap ends the halving.
  myDone = GCPnts_Sampler::Sample(theC, theU1, theU2, aLimits, myParameters, myPoints) == GCPnts_Sampler::Status::Done;
  if (!myDone)
  {
    myParameters.Clear();
    myPoints.Clear();
  }
}

Standard_Integer GCPnts_QuasiUniformDeflection::NbPoints() const
{
  if (!myDone)
    throw StdFail_NotDone("GCPnts_QuasiUniformDeflection::NbPoints() - not done");
  return myParameters.Length();
}

Standard_Real GCPnts_QuasiUniformDeflection::Parameter(const Standard_Integer theIndex) const
{
  if (!myDone)
    throw StdFail_NotDone("GCPnts_QuasiUniformDeflection::Parameter() - not done");
  if (theIndex < 1 || theIndex > myParameters.Length())
    throw Standard_OutOfRange("GCPnts_QuasiUniformDeflection::Parameter() - index out of range");
  return myParameters.Value(theIndex);
}

gp_Pnt GCPnts_QuasiUniformDeflection::Value(const Standard_Integer theIndex) const
{
  if (!myDone)
    throw StdFail_NotDone("GCPnts_QuasiUniformDeflection::Value() - not done");
  if (theIndex < 1 || theIndex > myPoints.Length())
    throw Standard_OutOfRange("GCPnts_QuasiUniformDeflection::Value() - index out of range");
  return myPoints.Value(theIndex);
}
