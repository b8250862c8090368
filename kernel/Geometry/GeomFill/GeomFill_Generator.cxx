#include <GeomFill_Generator.hxx>

#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

void GeomFill_Generator::Perform(const double theTolerance)
{
  mySurface.Nullify();
  if (NbSections() < 2)
    return;
  GeomFill_Profiler::Perform(theTolerance);
  if (!GeomFill_Profiler::IsDone())
    return;
  try
  {
    QRV_CATCH_SIGNALS
    const int aCount = NbPoles(), aSections = NbSections();
    TColgp_Array2OfPnt aPoles(1, aCount, 1, aSections);
    TColStd_Array2OfReal aWeights(1, aCount, 1, aSections);
    TColgp_Array1OfPnt aSectionPoles(1, aCount);
    TColStd_Array1OfReal aSectionWeights(1, aCount);
    for (int aSection = 1; aSection <= aSections; ++aSection)
    {
      Poles(aSection, aSectionPoles);
      Weights(aSection, aSectionWeights);
      for (int aPole = 1; aPole <= aCount; ++aPole)
      {
        aPoles.SetValue(aPole, aSection, aSectionPoles(aPole));
        aWeights.SetValue(aPole, aSection, aSectionWeights(aPole));
      }
    }
    TColStd_Array1OfReal aUKnots(1, NbKnots());
    TColStd_Array1OfInteger aUMults(1, NbKnots());
    KnotsAndMults(aUKnots, aUMults);
    TColStd_Array1OfReal aVKnots(1, aSections);
    TColStd_Array1OfInteger aVMults(1, aSections);
    for (int aSection = 1; aSection <= aSections; ++aSection)
    {
      aVKnots.SetValue(aSection, aSection - 1.0);
      aVMults.SetValue(aSection, aSection == 1 || aSection == aSections ? 2 : 1);
    }
    mySurface = IsRational()
                  ? new Geom_BSplineSurface(aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, Degree(), 1)
                  : new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, Degree(), 1);
  }
  catch (const Standard_Failure&)
  {
    mySurface.Nullify();
  }
}
