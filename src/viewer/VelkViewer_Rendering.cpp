#include "VelkViewer.h"

#include <VelkTrihedron.h>
#include <VelkViewCube.h>

#include <Standard_NotImplemented.hxx>

bool VelkViewer::setBackgroundMode(BackgroundMode theMode)
{
  throw Standard_NotImplemented("VelkViewer::setBackgroundMode");
}

bool VelkViewer::setEnvironmentMode(EnvironmentMode theMode)
{
  throw Standard_NotImplemented("VelkViewer::setEnvironmentMode");
}

bool VelkViewer::setTrihedronVisible(ViewCubeMode theMode)
{
  throw Standard_NotImplemented("VelkViewer::setTrihedronVisible");
}

void VelkViewer::viewerUpdateTrihedron()
{
  throw Standard_NotImplemented("VelkViewer::viewerUpdateTrihedron");
}

void VelkViewer::UpdateLayersSettings()
{
  throw Standard_NotImplemented("VelkViewer::UpdateLayersSettings");
}

void VelkViewer::requestImmediateLayer()
{
  throw Standard_NotImplemented("VelkViewer::requestImmediateLayer");
}

void VelkViewer::setLightAngles(float theTheta, float thePhi)
{
  throw Standard_NotImplemented("VelkViewer::setLightAngles");
}

void VelkViewer::viewerSetProjection()
{
  throw Standard_NotImplemented("VelkViewer::viewerSetProjection");
}

void VelkViewer::viewerUpdatePresentations()
{
  throw Standard_NotImplemented("VelkViewer::viewerUpdatePresentations");
}

void VelkViewer::viewerShadingModel()
{
  throw Standard_NotImplemented("VelkViewer::viewerShadingModel");
}

void VelkViewer::viewerRasterOrRaytrace()
{
  throw Standard_NotImplemented("VelkViewer::viewerRasterOrRaytrace");
}

void VelkViewer::viewerSetupLights()
{
  throw Standard_NotImplemented("VelkViewer::viewerSetupLights");
}
