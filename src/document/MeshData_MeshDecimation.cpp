#include <MeshData_MeshDecimation.h>

#include <Message.hxx>
#include <Standard_ProgramError.hxx>
#include <TopoDS_Shape.hxx>

namespace
{
  const double THE_PI = 3.141592653589793;

  void checkAngle(const double theAngle, const char* theMessage)
  {
    if (theAngle < 0.0 || theAngle > THE_PI || theAngle != theAngle)
      throw Standard_ProgramError(theMessage);
  }
}

MeshData_MeshDecimation::MeshData_MeshDecimation()
: myAlgo(DecimateAlgo_Default),
  myTargetSizeRatio(0.5),
  myFeatureAngle(15.0 * THE_PI / 180.0),
  mySplitAngle(75.0 * THE_PI / 180.0),
  myIntParameter(32)
{
}

void MeshData_MeshDecimation::SetTargetSizeRatio(const double theRatio)
{
  if (theRatio < 1e-7 || theRatio > 0.9999999 || theRatio != theRatio)
    throw Standard_ProgramError("MeshData_MeshDecimation::SetTargetSizeRatio() - invalid ratio");
  myTargetSizeRatio = theRatio;
}

void MeshData_MeshDecimation::SetFeatureAngle(const double theAngle)
{
  checkAngle(theAngle, "MeshData_MeshDecimation::SetFeatureAngle() - invalid angle");
  myFeatureAngle = theAngle;
}

void MeshData_MeshDecimation::SetSplitAngle(const double theAngle)
{
  checkAngle(theAngle, "MeshData_MeshDecimation::SetSplitAngle() - invalid angle");
  mySplitAngle = theAngle;
}

quorvane::handle<MeshData_Data> MeshData_MeshDecimation::Perform(const TopoDS_Shape& theShape) const
{
  if (!theShape.IsNull())
    Message::DefaultMessenger()->Send("Decimation tool is unavailable!", Message_Fail);
  return quorvane::handle<MeshData_Data>();
}
