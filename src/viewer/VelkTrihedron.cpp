#include "VelkTrihedron.h"

#include <Standard_NotImplemented.hxx>

VelkViewer::VelkTrihedron::VelkTrihedron(const quorvane::handle<Prs3d_TextAspect>& theTextAspect)
: myIsVisible(true)
{
  throw Standard_NotImplemented("VelkViewer::VelkTrihedron::VelkTrihedron");
}

VelkViewer::VelkTrihedron::~VelkTrihedron() {}

void VelkViewer::VelkTrihedron::Update(const VelkViewer& theViewer)
{
  throw Standard_NotImplemented("VelkViewer::VelkTrihedron::Update");
}
