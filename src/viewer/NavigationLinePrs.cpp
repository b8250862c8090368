#include "NavigationLinePrs.h"

#include <Standard_NotImplemented.hxx>

NavigationLinePrs::NavigationLinePrs()
: ToShowPoints(false),
  ToShowPolyline(false),
  ToShowRibbon(true)
{
  throw Standard_NotImplemented("NavigationLinePrs::NavigationLinePrs");
}

NavigationLinePrs::~NavigationLinePrs() {}

void NavigationLinePrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                const quorvane::handle<Prs3d_Presentation>& thePrs,
                                Standard_Integer theMode)
{
  throw Standard_NotImplemented("NavigationLinePrs::Compute");
}
