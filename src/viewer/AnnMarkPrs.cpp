#include "AnnMarkPrs.h"

#include <Standard_NotImplemented.hxx>

AnnMarkPrs::AnnMarkPrs()
: myPosition(0.0, 0.0, 0.0)
{
  throw Standard_NotImplemented("AnnMarkPrs::AnnMarkPrs");
}

AnnMarkPrs::~AnnMarkPrs() {}

void AnnMarkPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                         const quorvane::handle<Prs3d_Presentation>& thePrs,
                         Standard_Integer theMode)
{
  throw Standard_NotImplemented("AnnMarkPrs::Compute");
}
