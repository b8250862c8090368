#include "ClippingConfig.h"

#include <VelkDefaultStyle.h>

#include <Standard_NotImplemented.hxx>

ClippingConfig::ClippingConfig()
: myToMoveTogether(false),
  myHasDisplaySolid(false),
  myPosition(0.0),
  myNbPlanes(-1),
  myToChain(true),
  myIsUserDefined(false)
{
  throw Standard_NotImplemented("ClippingConfig::ClippingConfig");
}

ClippingConfig::~ClippingConfig() {}

void ClippingConfig::SetNbPlanes(int theNbPlanes, bool theToChain)
{
  throw Standard_NotImplemented("ClippingConfig::SetNbPlanes");
}

void ClippingConfig::SetSceneBndBox(const Bnd_Box& theBox)
{
  throw Standard_NotImplemented("ClippingConfig::SetSceneBndBox");
}

void ClippingConfig::ApplyCappingMaterial(const quorvane::handle<VelkDefaultStyle>& theStyle)
{
  throw Standard_NotImplemented("ClippingConfig::ApplyCappingMaterial");
}

void ClippingConfig::SetUserDefined(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes)
{
  throw Standard_NotImplemented("ClippingConfig::SetUserDefined");
}

void ClippingConfig::SetDirection(const gp_Dir& theDir)
{
  throw Standard_NotImplemented("ClippingConfig::SetDirection");
}

void ClippingConfig::SetDirections(bool theToChain, const gp_Dir& theDir1, const gp_Dir& theDir2)
{
  throw Standard_NotImplemented("ClippingConfig::SetDirections");
}

void ClippingConfig::SetDirections(bool theToChain, const gp_Dir& theDir1, const gp_Dir& theDir2,
                                   const gp_Dir& theDir3)
{
  throw Standard_NotImplemented("ClippingConfig::SetDirections");
}

void ClippingConfig::SetBoxClipping(bool theToChain, const gp_Pnt& theCorner1, const gp_Pnt& theCorner2)
{
  throw Standard_NotImplemented("ClippingConfig::SetBoxClipping");
}

void ClippingConfig::SetClipPlanePosition(double thePosition)
{
  throw Standard_NotImplemented("ClippingConfig::SetClipPlanePosition");
}

void ClippingConfig::ValidateBoxClipping(const gp_Dir& theDir)
{
  throw Standard_NotImplemented("ClippingConfig::ValidateBoxClipping");
}

int ClippingConfig::planeCompInBox(const gp_Dir& theDir)
{
  throw Standard_NotImplemented("ClippingConfig::planeCompInBox");
}

int ClippingConfig::NbPlanes() const
{
  throw Standard_NotImplemented("ClippingConfig::NbPlanes");
}
