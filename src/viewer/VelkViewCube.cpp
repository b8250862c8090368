#include "VelkViewCube.h"

#include <Standard_NotImplemented.hxx>

VelkViewer::VelkViewCube::VelkViewCube(const quorvane::handle<VelkDefaultStyle>& theStyle,
                                       const quorvane::handle<Prs3d_TextAspect>& theTextAspect)
: myIsVisible(true)
{
  throw Standard_NotImplemented("VelkViewer::VelkViewCube::VelkViewCube");
}

VelkViewer::VelkViewCube::~VelkViewCube() {}

void VelkViewer::VelkViewCube::Update(const VelkViewer& theViewer)
{
  throw Standard_NotImplemented("VelkViewer::VelkViewCube::Update");
}

void VelkViewer::VelkViewCube::StartAnimation(const quorvane::handle<AIS_ViewCubeOwner>& theOwner)
{
  throw Standard_NotImplemented("VelkViewer::VelkViewCube::StartAnimation");
}

void VelkViewer::VelkViewCube::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                       const quorvane::handle<Prs3d_Presentation>& thePrs,
                                       const Standard_Integer theMode)
{
  throw Standard_NotImplemented("VelkViewer::VelkViewCube::Compute");
}
