#include "AcisData_MakeLaw.h"

#include "AcisData_AcisToQuorvane.h"
#include "AcisData_MakeCurve.h"
#include "AcisData_MakeSurface.h"

#include <AcisGeom_Records.h>

#include <Geom_Transformation.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

bool AcisData_MakeLaw::Build(const quorvane::handle<AcisLaw_LawEnt>& theLaw, const int theDepth)
{
  if (theLaw.IsNull() || theLaw->NbLawData() == 0 || theDepth > THE_MAX_DEPTH)
    return false;
  bool isDone = true;
  for (int anIndex = 1; anIndex <= theLaw->NbLawData(); ++anIndex)
  {
    const quorvane::handle<AcisLaw_LawData>& aData = theLaw->LawData(anIndex);
    if (aData.IsNull())
      continue;
    const TCollection_AsciiString& aKind = aData->Kind();
    quorvane::handle<Standard_Transient> aKernel;
    if (aKind == "SURF")
      aKernel = AcisData_MakeSurface(*this).Build(quorvane::handle<AcisGeom_Surface>::DownCast(aData->Entity()));
    else if (aKind == "EDGE")
      aKernel = AcisData_MakeCurve(*this).Build(quorvane::handle<AcisGeom_Curve>::DownCast(aData->Entity()));
    else if (aKind == "TRANS")
    {
      gp_Trsf aTrsf;
      try
      {
        QRV_CATCH_SIGNALS
        if (AcisData_AcisToQuorvane::Transform(quorvane::handle<AcisGeom_Transform>::DownCast(aData->Entity()), aTrsf,
                                               myFactor))
          aKernel = new Geom_Transformation(aTrsf);
      }
      catch (const Standard_Failure&)
      {
        aKernel.Nullify();
      }
    }
    else if (aKind == "PATTERN")
    {
      if (const auto aPattern = quorvane::handle<AcisGeom_APattern>::DownCast(aData->Entity()))
        for (int aLaw = 0; aLaw < AcisGeom_APattern::NbLaws; ++aLaw)
          if (!aPattern->Law(static_cast<AcisGeom_APattern::LawIndex>(aLaw)).IsNull())
            Build(aPattern->Law(static_cast<AcisGeom_APattern::LawIndex>(aLaw)), theDepth + 1);
      continue;
    }
    aData->SetKernel(aKernel);
    isDone = isDone && !aKernel.IsNull();
  }
  return isDone;
}
