// Lofts and plates of the kernel: a loft through 3 and 30 sections (the
// section generator and the surface approximation, with the settings of the
// ACIS skins), and a plate tangent to a sphere through the boundary of a
// spherical cap cut into 4 and 16 curves, with its B-spline approximation
// (the settings of the ACIS vertex blends). The figures are reported in
// bench/README.md; there are no targets.
#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurveOnSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomFill_AppSurf.hxx>
#include <GeomFill_Line.hxx>
#include <GeomFill_SectionGenerator.hxx>
#include <GeomPlate_BuildPlateSurface.hxx>
#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_PlateG0Criterion.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_SphericalSurface.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace
{
  void loft(benchmark::State& theState)
  {
    const int aCount = int(theState.range(0));
    for (auto _ : theState)
    {
      GeomFill_SectionGenerator aSections;
      for (int i = 0; i < aCount; ++i)
      {
        const double z = 9.0 * i / (aCount - 1);
        aSections.AddCurve(new Geom_Ellipse(gp_Ax2(gp_Pnt(std::sin(z), 0, z), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)),
                                            2.0 + std::cos(z), 1.0));
      }
      aSections.Perform(1e-9);
      GeomFill_AppSurf anApprox(2, 6, 1e-9, 1e-9, 0, false);
      anApprox.Perform(new GeomFill_Line(aCount), aSections, true);
      if (!anApprox.IsDone())
        theState.SkipWithError("loft not done");
      benchmark::DoNotOptimize(anApprox.SurfPoles());
    }
  }

  void plate(benchmark::State& theState)
  {
    const int aCount = int(theState.range(0));
    const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(), 10.0);
    for (auto _ : theState)
    {
      GeomPlate_BuildPlateSurface aPlate(4, 10, 3, 1e-5, 1e-4, 0.01, 0.1, false);
      for (int i = 0; i < aCount; ++i)
      {
        const double aStep = 2.0 * M_PI / aCount;
        const quorvane::handle<Geom2dAdaptor_HCurve> aLine =
          new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(i * aStep, M_PI / 4), gp_Dir2d(1, 0)), 0.0, aStep);
        const Adaptor3d_CurveOnSurface anOnSurface(aLine, new GeomAdaptor_HSurface(aSphere));
        aPlate.Add(quorvane::handle<GeomPlate_CurveConstraint>(
          new GeomPlate_CurveConstraint(new Adaptor3d_HCurveOnSurface(anOnSurface), 1, 5, 1e-5, 0.01, 0.1)));
      }
      aPlate.Perform();
      if (!aPlate.IsDone())
      {
        theState.SkipWithError("plate not done");
        break;
      }
      TColgp_SequenceOfXY aPoints2d;
      TColgp_SequenceOfXYZ aPoints3d;
      aPlate.Disc2dContour(4, aPoints2d);
      aPlate.Disc3dContour(4, 0, aPoints3d);
      const GeomPlate_PlateG0Criterion aCriterion(aPoints2d, aPoints3d, std::max(1e-5, 10.0 * aPlate.G0Error()),
                                                  AdvApp2Var_Absolute, AdvApp2Var_Regular);
      const GeomPlate_MakeApprox anApprox(aPlate.Surface(), aCriterion, 1e-5, 9, 8, GeomAbs_C1, 1.1);
      benchmark::DoNotOptimize(anApprox.Surface());
    }
  }
}

BENCHMARK(loft)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(plate)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
