#include "SkyBoxPrs.h"

#include <Standard_NotImplemented.hxx>

SkyBoxPrs::SkyBoxPrs()
: myCenter(0.0, 0.0, 0.0),
  myRadius(10000.0)
{
  throw Standard_NotImplemented("SkyBoxPrs::SkyBoxPrs");
}

SkyBoxPrs::~SkyBoxPrs() {}

void SkyBoxPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                        const quorvane::handle<Prs3d_Presentation>& thePrs,
                        Standard_Integer theMode)
{
  throw Standard_NotImplemented("SkyBoxPrs::Compute");
}
