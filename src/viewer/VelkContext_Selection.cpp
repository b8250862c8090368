#include "VelkContext.h"

#include <CafShapeOwner.h>
#include <VelkView.h>

#include <Standard_NotImplemented.hxx>

bool VelkContext::SetSelectedState(const quorvane::handle<SelectMgr_EntityOwner>& theOwner, bool theIsSelected)
{
  throw Standard_NotImplemented("VelkContext::SetSelectedState");
}

bool VelkContext::SelectedPoint(gp_Pnt& thePoint, gp_Vec& theDirection,
                                const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const
{
  throw Standard_NotImplemented("VelkContext::SelectedPoint");
}

bool VelkContext::SelectedCafOwner(quorvane::handle<CafShapeOwner>& theOwner, TopoDS_Shape& theShape,
                                   gp_Pnt& thePoint, gp_Vec& theDirection) const
{
  throw Standard_NotImplemented("VelkContext::SelectedCafOwner");
}

Bnd_Box VelkContext::BndBoxSelected() const
{
  throw Standard_NotImplemented("VelkContext::BndBoxSelected");
}

void VelkContext::FitAllAuto(const quorvane::handle<VelkView>& theView)
{
  throw Standard_NotImplemented("VelkContext::FitAllAuto");
}

gp_Pnt VelkContext::GravityPoint(const quorvane::handle<V3d_View>& theView) const
{
  throw Standard_NotImplemented("VelkContext::GravityPoint");
}
