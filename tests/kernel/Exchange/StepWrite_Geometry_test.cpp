// Kernel geometry written as STEP entities, put through the file's text
// and read back: the same curve or surface, point for point at the same
// parameters (or, where the file's placement is right-handed only, the
// same points with a mirrored parameter and a turned normal).
#include "StepRead_TestModel.hxx"
#include "StepWrite_TestTools.hxx"

#include <GeomAPI.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <StepData_StepWriter.hxx>
#include <StepRead_Geometry.hxx>
#include <StepWrite_Geometry.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <Transfer_FinderProcess.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace
{
  //! Writes entities with a StepWrite_Context, then reads the model's text
  //! back so that the readers see what a file holds.
  struct RoundTrip
  {
    quorvane::handle<StepData_StepModel> Model = new StepData_StepModel();
    StepWrite_Context Context{ Model, STEPControl_Schema_AP214IS, new Transfer_FinderProcess() };

    //! The entity read back for theWritten (null when it was not written).
    std::unique_ptr<StepRead_TestModel> Read;
    quorvane::handle<StepData_Entity> Back(const quorvane::handle<StepData_Entity>& theWritten)
    {
      if (theWritten.IsNull())
        return nullptr;
      std::ostringstream aStream;
      EXPECT_TRUE(StepData_StepWriter::Write(Model, aStream));
      const std::string aText = aStream.str();
      const size_t aBegin = aText.find("DATA;\n") + 6, anEnd = aText.rfind("ENDSEC;");
      Read.reset(new StepRead_TestModel(aText.substr(aBegin, anEnd - aBegin)));
      return Read->Entity(Model->Number(theWritten));
    }
  };

  TColgp_Array1OfPnt poles(std::initializer_list<gp_Pnt> thePoints)
  {
    TColgp_Array1OfPnt anArray(1, static_cast<int>(thePoints.size()));
    int i = 1;
    for (const gp_Pnt& aPoint : thePoints)
      anArray.SetValue(i++, aPoint);
    return anArray;
  }

  quorvane::handle<Geom_BSplineCurve> rationalCurve()
  {
    const TColgp_Array1OfPnt aPoles = poles({ gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 0), gp_Pnt(3, 2, 1), gp_Pnt(4, 0, 2) });
    TColStd_Array1OfReal aWeights(1, 4), aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aWeights.SetValue(1, 1.0);
    aWeights.SetValue(2, 0.5);
    aWeights.SetValue(3, 2.0);
    aWeights.SetValue(4, 1.0);
    aKnots.SetValue(1, 0.0);
    aKnots.SetValue(2, 3.0);
    aMults.SetValue(1, 4);
    aMults.SetValue(2, 4);
    return new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, 3);
  }

  quorvane::handle<Geom_BSplineCurve> periodicCurve()
  {
    const TColgp_Array1OfPnt aPoles = poles({ gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 1), gp_Pnt(2, 2, 0), gp_Pnt(0, 2, -1) });
    TColStd_Array1OfReal aKnots(1, 5);
    TColStd_Array1OfInteger aMults(1, 5);
    for (int i = 1; i <= 5; ++i)
    {
      aKnots.SetValue(i, 0.5 * (i - 1));
      aMults.SetValue(i, 1);
    }
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 2, Standard_True);
  }

  quorvane::handle<Geom_BSplineSurface> rationalSurface()
  {
    TColgp_Array2OfPnt aPoles(1, 3, 1, 3);
    TColStd_Array2OfReal aWeights(1, 3, 1, 3);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        aPoles.SetValue(i, j, gp_Pnt(i, j, (i == 2 && j == 2) ? 2.0 : 0.1 * i * j));
        aWeights.SetValue(i, j, (i + j) % 2 == 0 ? 1.0 : 0.7);
      }
    TColStd_Array1OfReal aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aKnots.SetValue(1, 0.0);
    aKnots.SetValue(2, 1.0);
    aMults.SetValue(1, 3);
    aMults.SetValue(2, 3);
    return new Geom_BSplineSurface(aPoles, aWeights, aKnots, aKnots, aMults, aMults, 2, 2);
  }

  gp_Vec normal(const quorvane::handle<Geom_Surface>& theSurface, const double theU, const double theV)
  {
    gp_Pnt aPoint;
    gp_Vec aDU, aDV;
    theSurface->D1(theU, theV, aPoint, aDU, aDV);
    return aDU.Crossed(aDV);
  }

  const gp_Ax2 THE_TILTED(gp_Pnt(1.0, -2.0, 3.0), gp_Dir(1.0, 1.0, 1.0), gp_Dir(1.0, -1.0, 0.0));
  //! A left-handed frame: its Y direction is the right-handed one turned.
  gp_Ax3 leftHanded()
  {
    gp_Ax3 anAxes(THE_TILTED);
    anAxes.YReverse();
    return anAxes;
  }
}

TEST(StepWrite_Geometry, CurvesReadBackAtTheSameParameters)
{
  const struct
  {
    const char* Name;
    std::function<quorvane::handle<Geom_Curve>()> Make;
    double First, Last;
    const char* Type; //!< the part the written entity must have
  } THE_ROWS[] = {
    { "line", [] { return new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(0, 3, 4)); }, -5.0, 7.0, "LINE" },
    { "circle", [] { return new Geom_Circle(THE_TILTED, 2.5); }, 0.0, 6.0, "CIRCLE" },
    { "ellipse", [] { return new Geom_Ellipse(THE_TILTED, 4.0, 1.5); }, 0.0, 6.0, "ELLIPSE" },
    { "hyperbola", [] { return new Geom_Hyperbola(THE_TILTED, 3.0, 2.0); }, -1.5, 1.5, "HYPERBOLA" },
    { "parabola", [] { return new Geom_Parabola(THE_TILTED, 0.75); }, -3.0, 3.0, "PARABOLA" },
    { "rational B-spline", [] { return rationalCurve(); }, 0.0, 3.0, "RATIONAL_B_SPLINE_CURVE" },
    { "periodic B-spline", [] { return periodicCurve(); }, 0.0, 2.0, "B_SPLINE_CURVE_WITH_KNOTS" },
    { "Bezier", [] { return new Geom_BezierCurve(poles({ gp_Pnt(0, 0, 0), gp_Pnt(1, 3, 0), gp_Pnt(2, 0, 1) })); }, 0.0, 1.0,
      "B_SPLINE_CURVE_WITH_KNOTS" },
    { "trimmed circle", [] { return new Geom_TrimmedCurve(new Geom_Circle(THE_TILTED, 2.0), 1.0, 4.0); }, 1.0, 4.0,
      "TRIMMED_CURVE" },
    { "trimmed line", [] { return new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 1), gp_Dir(1, 0, 0)), -2.0, 3.0); }, -2.0,
      3.0, "TRIMMED_CURVE" },
    { "offset circle", [] { return new Geom_OffsetCurve(new Geom_Circle(gp_Ax2(), 2.0), 0.5, gp_Dir(0, 0, 1)); }, 0.0, 6.0,
      "OFFSET_CURVE_3D" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    RoundTrip aTrip;
    const quorvane::handle<Geom_Curve> aCurve = aRow.Make();
    const quorvane::handle<StepData_Entity> aWritten = StepWrite_Geometry::Curve(aCurve, aTrip.Context);
    ASSERT_FALSE(aWritten.IsNull());
    EXPECT_TRUE(aWritten->IsKind(aRow.Type));
    const quorvane::handle<StepData_Entity> aBack = aTrip.Back(aWritten);
    const quorvane::handle<Geom_Curve> aRead = StepRead_Geometry::Curve(aBack, aTrip.Read->Context);
    ASSERT_FALSE(aRead.IsNull()) << aTrip.Read->NbFails();
    for (int i = 0; i <= 10; ++i)
    {
      const double t = aRow.First + (aRow.Last - aRow.First) * i / 10.0;
      EXPECT_LT(aCurve->Value(t).Distance(aRead->Value(t)), 1.e-9) << "t = " << t;
    }
  }
}

TEST(StepWrite_Geometry, RationalSplinesAreComplexInstancesOfTheirSupertypes)
{
  RoundTrip aTrip;
  const quorvane::handle<StepData_Entity> aCurve = StepWrite_Geometry::Curve(rationalCurve(), aTrip.Context);
  const quorvane::handle<StepData_Entity> aSurface = StepWrite_Geometry::Surface(rationalSurface(), aTrip.Context);
  ASSERT_FALSE(aCurve.IsNull());
  ASSERT_FALSE(aSurface.IsNull());
  for (const char* aPart : { "BOUNDED_CURVE", "B_SPLINE_CURVE", "B_SPLINE_CURVE_WITH_KNOTS", "CURVE",
                             "GEOMETRIC_REPRESENTATION_ITEM", "RATIONAL_B_SPLINE_CURVE", "REPRESENTATION_ITEM" })
    EXPECT_NE(nullptr, aCurve->FindPart(aPart)) << aPart;
  for (const char* aPart : { "BOUNDED_SURFACE", "B_SPLINE_SURFACE", "B_SPLINE_SURFACE_WITH_KNOTS", "SURFACE",
                             "GEOMETRIC_REPRESENTATION_ITEM", "RATIONAL_B_SPLINE_SURFACE", "REPRESENTATION_ITEM" })
    EXPECT_NE(nullptr, aSurface->FindPart(aPart)) << aPart;
  // The weights: one per pole, row by row for the surface.
  EXPECT_EQ(4, aCurve->FindPart("RATIONAL_B_SPLINE_CURVE")->Fields[0].NbItems());
  const StepData_Field& aRows = aSurface->FindPart("RATIONAL_B_SPLINE_SURFACE")->Fields[0];
  ASSERT_EQ(3, aRows.NbItems());
  EXPECT_DOUBLE_EQ(0.7, aRows.Item(1).Item(2).Real());
}

TEST(StepWrite_Geometry, SurfacesReadBackAtTheSameParameters)
{
  TColgp_Array2OfPnt aBezierPoles(1, 2, 1, 3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j)
      aBezierPoles.SetValue(i, j, gp_Pnt(i, j, i * j % 2));
  const struct
  {
    const char* Name;
    std::function<quorvane::handle<Geom_Surface>()> Make;
    double U1, U2, V1, V2;
    bool IsMirrored; //!< a left-handed placement: u runs the other way
  } THE_ROWS[] = {
    { "plane", [] { return new Geom_Plane(gp_Ax3(THE_TILTED)); }, -3, 3, -2, 2, false },
    { "cylinder", [] { return new Geom_CylindricalSurface(gp_Ax3(THE_TILTED), 2.0); }, 0, 6, -2, 2, false },
    { "cone", [] { return new Geom_ConicalSurface(gp_Ax3(THE_TILTED), 0.4, 2.0); }, 0, 6, -1, 3, false },
    { "sphere", [] { return new Geom_SphericalSurface(gp_Ax3(THE_TILTED), 3.0); }, 0, 6, -1.5, 1.5, false },
    { "torus", [] { return new Geom_ToroidalSurface(gp_Ax3(THE_TILTED), 5.0, 1.0); }, 0, 6, 0, 6, false },
    { "extrusion", [] { return new Geom_SurfaceOfLinearExtrusion(rationalCurve(), gp_Dir(0, 0.6, 0.8)); }, 0, 3, -2, 2, false },
    { "revolution",
      [] { return new Geom_SurfaceOfRevolution(new Geom_Circle(gp_Ax2(gp_Pnt(5, 0, 0), gp_Dir(0, 1, 0)), 1.0), gp_Ax1()); },
      0, 6, 0, 6, false },
    { "rational B-spline", [] { return rationalSurface(); }, 0, 1, 0, 1, false },
    { "Bezier", [&] { return new Geom_BezierSurface(aBezierPoles); }, 0, 1, 0, 1, false },
    { "offset", [] { return new Geom_OffsetSurface(new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.5); }, 0, 6, -1, 1, false },
    { "trimmed cylinder",
      [] { return new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.5, 2.5, -1.0, 1.0); }, 0.5,
      2.5, -1, 1, false },
    // A plane's axis follows from its X and Y directions: written as it is.
    { "left-handed plane", [] { return new Geom_Plane(leftHanded()); }, -3, 3, -2, 2, false },
    { "left-handed cylinder", [] { return new Geom_CylindricalSurface(leftHanded(), 2.0); }, 0, 6, -2, 2, true },
    { "left-handed sphere", [] { return new Geom_SphericalSurface(leftHanded(), 3.0); }, 0, 6, -1.5, 1.5, true },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    RoundTrip aTrip;
    const quorvane::handle<Geom_Surface> aSurface = aRow.Make();
    const quorvane::handle<StepData_Entity> aWritten = StepWrite_Geometry::Surface(aSurface, aTrip.Context);
    ASSERT_FALSE(aWritten.IsNull());
    const quorvane::handle<StepData_Entity> aBack = aTrip.Back(aWritten);
    const quorvane::handle<Geom_Surface> aRead = StepRead_Geometry::Surface(aBack, aTrip.Read->Context);
    ASSERT_FALSE(aRead.IsNull()) << aTrip.Read->NbFails();
    for (int i = 0; i <= 6; ++i)
      for (int j = 0; j <= 6; ++j)
      {
        const double u = aRow.U1 + (aRow.U2 - aRow.U1) * i / 6.0, v = aRow.V1 + (aRow.V2 - aRow.V1) * j / 6.0;
        const double aReadU = aRow.IsMirrored ? -u : u, aReadV = v;
        ASSERT_LT(aSurface->Value(u, v).Distance(aRead->Value(aReadU, aReadV)), 1.e-9) << "u = " << u << ", v = " << v;
        // The normals agree, or are turned for a mirrored parameter.
        const gp_Vec aSourceNormal = normal(aSurface, u, v), aReadNormal = normal(aRead, aReadU, aReadV);
        if (aSourceNormal.Magnitude() > 1.e-6 && aReadNormal.Magnitude() > 1.e-6)
          EXPECT_NEAR(aRow.IsMirrored ? -1.0 : 1.0, aSourceNormal.Normalized().Dot(aReadNormal.Normalized()), 1.e-9);
      }
  }
}

TEST(StepWrite_Geometry, CurvesInTheParameterPlaneKeepTwoCoordinates)
{
  const struct
  {
    const char* Name;
    std::function<quorvane::handle<Geom2d_Curve>()> Make;
    double First, Last;
    const char* Type;
  } THE_ROWS[] = {
    { "line", [] { return new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(3, 4)); }, -2, 2, "LINE" },
    { "circle", [] { return new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(0, 1)), 2.0); }, 0, 6, "CIRCLE" },
    { "ellipse", [] { return new Geom2d_Ellipse(gp_Ax2d(gp_Pnt2d(0, 1), gp_Dir2d(1, 1)), 3.0, 1.0); }, 0, 6, "ELLIPSE" },
    // A clockwise circle has no form in the plane: a B-spline of the same
    // points, over its period.
    { "clockwise circle", [] { return new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 2.0, Standard_False); }, 0,
      6, "B_SPLINE_CURVE" },
    { "trimmed line", [] { return new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0.5, 2.5); }, 0.5,
      2.5, "TRIMMED_CURVE" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    RoundTrip aTrip;
    const quorvane::handle<Geom2d_Curve> aCurve = aRow.Make();
    const quorvane::handle<StepData_Entity> aWritten = StepWrite_Geometry::Curve2d(aCurve, aTrip.Context);
    ASSERT_FALSE(aWritten.IsNull());
    EXPECT_TRUE(aWritten->IsKind(aRow.Type) || (std::string(aRow.Type) == "B_SPLINE_CURVE" && aWritten->IsKind("BOUNDED_CURVE")))
      << aWritten->Type().ToCString();
    // Points with two coordinates, directions too.
    for (int i = 1; i <= aTrip.Model->NbEntities(); ++i)
    {
      const quorvane::handle<StepData_Entity> anEntity = quorvane::handle<StepData_Entity>::DownCast(aTrip.Model->Value(i));
      if (anEntity->IsKind("CARTESIAN_POINT") || anEntity->IsKind("DIRECTION"))
        EXPECT_EQ(2, anEntity->PartValue(1).Fields[1].NbItems());
    }
    const quorvane::handle<StepData_Entity> aBack = aTrip.Back(aWritten);
    const quorvane::handle<Geom2d_Curve> aRead = StepRead_Geometry::Curve2d(aBack, aTrip.Read->Context);
    ASSERT_FALSE(aRead.IsNull());
    const bool isSameParameter = std::string(aRow.Type) != "B_SPLINE_CURVE";
    for (int i = 0; i <= 10; ++i)
    {
      const double t = aRow.First + (aRow.Last - aRow.First) * i / 10.0;
      if (isSameParameter)
        EXPECT_LT(aCurve->Value(t).Distance(aRead->Value(t)), 1.e-9) << "t = " << t;
      else
      {
        // Another parameter: the point lies on the circle all the same.
        const gp_Pnt2d aPoint = aRead->Value(aRead->FirstParameter() + (aRead->LastParameter() - aRead->FirstParameter()) * i / 10.0);
        EXPECT_NEAR(2.0, aPoint.Distance(gp_Pnt2d(1, 1)), 1.e-9);
      }
    }
  }
}

TEST(StepWrite_Geometry, PlacementsAndTransformationsInTheFileUnit)
{
  const StepWrite_TestTools::ScopedParameter anInch("write.step.unit", "INCH");
  RoundTrip aTrip;
  EXPECT_NEAR(1.0 / 25.4, aTrip.Context.LengthFactor(), 1.e-15);
  const quorvane::handle<StepData_Entity> aPoint = StepWrite_Geometry::Point(gp_Pnt(25.4, 50.8, -2.54), aTrip.Context);
  const StepData_Field& aCoordinates = aPoint->PartValue(1).Fields[1];
  EXPECT_NEAR(1.0, aCoordinates.Item(1).Real(), 1.e-15);
  EXPECT_NEAR(2.0, aCoordinates.Item(2).Real(), 1.e-15);
  EXPECT_NEAR(-0.1, aCoordinates.Item(3).Real(), 1.e-15);

  // A transformation read back (in a millimetre context here, so the move
  // is in inches) turns and moves as the kernel's did.
  gp_Trsf aTrsf;
  aTrsf.SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(1, 1, 0)), 0.7);
  aTrsf.SetTranslationPart(gp_Vec(25.4, 0.0, 254.0));
  const quorvane::handle<StepData_Entity> aWritten = StepWrite_Geometry::Transformation(aTrsf, aTrip.Context);
  gp_Trsf aRead;
  const quorvane::handle<StepData_Entity> aBack = aTrip.Back(aWritten);
  ASSERT_TRUE(StepRead_Geometry::Transformation(aBack, aTrip.Read->Context, aRead));
  const gp_Pnt aProbe(1.0, 2.0, 3.0);
  const gp_Pnt anExpected = aProbe.Transformed(aTrsf).XYZ() - aTrsf.TranslationPart() + aTrsf.TranslationPart() / 25.4;
  EXPECT_LT(aProbe.Transformed(aRead).Distance(anExpected), 1.e-12);
}
