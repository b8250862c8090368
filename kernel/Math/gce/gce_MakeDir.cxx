#include <gce_MakeDir.hxx>

#include <StdFail_NotDone.hxx>
#include <gce_Finite.pxx>

namespace
{
  //! gce_Done with theDir set, or theFault when theV has no direction.
  gce_ErrorType makeDir(const gp_XYZ& theV, const gce_ErrorType theFault, gp_Dir& theDir)
  {
    if (!gce_Finite::IsFinite(theV) || theV.Modulus() <= gp::Resolution())
      return theFault;
    theDir = gp_Dir(theV);
    return gce_Done;
  }
}

gce_MakeDir::gce_MakeDir(const gp_Vec& theV)
{
  myStatus = makeDir(theV.XYZ(), gce_NullVector, myDir);
}

gce_MakeDir::gce_MakeDir(const gp_XYZ& theCoord)
{
  myStatus = makeDir(theCoord, gce_NullVector, myDir);
}

gce_MakeDir::gce_MakeDir(const Standard_Real theXv, const Standard_Real theYv, const Standard_Real theZv)
{
  myStatus = makeDir(gp_XYZ(theXv, theYv, theZv), gce_NullVector, myDir);
}

gce_MakeDir::gce_MakeDir(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  myStatus = makeDir(theP2.XYZ() - theP1.XYZ(), gce_ConfusedPoints, myDir);
}

const gp_Dir& gce_MakeDir::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("gce_MakeDir::Value() - not done");
  return myDir;
}
