#include "VelkAnimationCamera.h"

#include <Standard_NotImplemented.hxx>

const char* VelkAnimationCamera::STORABLE_TYPE = "VelkAnimationCamera";

VelkAnimationCamera::VelkAnimationCamera(const TCollection_AsciiString& theName, const quorvane::handle<V3d_View>& theView)
: AIS_AnimationCamera(theName, theView),
  myStartEyeHeight(0.0),
  myEndEyeHeight(0.0)
{
}

VelkAnimationCamera::~VelkAnimationCamera() {}

bool VelkAnimationCamera::Store(std::ostream& theStream, ZelWriterContext& theContext) const
{
  throw Standard_NotImplemented("VelkAnimationCamera::Store");
}

bool VelkAnimationCamera::Restore(std::istream& theStream, ZelReaderContext& theContext)
{
  throw Standard_NotImplemented("VelkAnimationCamera::Restore");
}

void VelkAnimationCamera::Store(NCollection_Array1<double>& theValues) const
{
  throw Standard_NotImplemented("VelkAnimationCamera::Store");
}

bool VelkAnimationCamera::Restore(const NCollection_Array1<double>& theValues)
{
  throw Standard_NotImplemented("VelkAnimationCamera::Restore");
}

void VelkAnimationCamera::normalizeCamera()
{
  throw Standard_NotImplemented("VelkAnimationCamera::normalizeCamera");
}

void VelkAnimationCamera::normalizeCamera(Graphic3d_Camera& theCamera, const quorvane::handle<Graphic3d_Camera>& theViewCamera)
{
  throw Standard_NotImplemented("VelkAnimationCamera::normalizeCamera");
}

void VelkAnimationCamera::storeXYZ(NCollection_Array1<double>& theValues, int& theIndex, const gp_XYZ& theXYZ)
{
  throw Standard_NotImplemented("VelkAnimationCamera::storeXYZ");
}

void VelkAnimationCamera::restoreXYZ(const NCollection_Array1<double>& theValues, int& theIndex, gp_XYZ& theXYZ)
{
  throw Standard_NotImplemented("VelkAnimationCamera::restoreXYZ");
}

void VelkAnimationCamera::update(const AIS_AnimationProgress& theProgress)
{
  throw Standard_NotImplemented("VelkAnimationCamera::update");
}
