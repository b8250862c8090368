#include "StepRead_TestModel.hxx"

#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Interface_Static.hxx>
#include <StepRead_Geometry.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  // A context in inches and degrees with an uncertainty of 0.001 inch:
  // #1 to #8; the geometry under test follows from #10.
  const std::string THE_INCH_DEGREE =
      "#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));\n"
      "#2=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#1);\n"
      "#3=(CONVERSION_BASED_UNIT('INCH',#2)LENGTH_UNIT()NAMED_UNIT(#4));\n"
      "#4=DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);\n"
      "#5=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));\n"
      "#6=(CONVERSION_BASED_UNIT('DEGREE',#7)NAMED_UNIT(#4)PLANE_ANGLE_UNIT());\n"
      "#7=PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.0174532925199433),#5);\n"
      "#8=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#9))"
      "GLOBAL_UNIT_ASSIGNED_CONTEXT((#3,#6))REPRESENTATION_CONTEXT('',''));\n"
      "#9=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.001),#3,'distance_accuracy_value','');\n";

  gp_Pnt startOf(const quorvane::handle<Geom_Curve>& theCurve) { return theCurve->Value(theCurve->FirstParameter()); }
  gp_Pnt endOf(const quorvane::handle<Geom_Curve>& theCurve) { return theCurve->Value(theCurve->LastParameter()); }
} // namespace

// Units of a representation context: lengths into millimetres through
// conversion units and SI prefixes, angles into radians, the uncertainty
// in working units; a context without units keeps the defaults and warns.
TEST(StepRead_Geometry, ContextUnitsScaleLengthsAnglesAndUncertainty)
{
  StepRead_TestModel aModel(THE_INCH_DEGREE);
  ASSERT_EQ(aModel.Status, 0);
  aModel.Context.SetUnits(aModel.Entity(8));
  EXPECT_NEAR(aModel.Context.LengthFactor(), 25.4, 1e-12);
  EXPECT_NEAR(aModel.Context.AngleFactor(), M_PI / 180.0, 1e-12);
  EXPECT_NEAR(aModel.Context.Precision(), 0.0254, 1e-12);

  StepRead_TestModel aMicro("#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MICRO.,.METRE.));\n"
                            "#2=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));\n"
                            "#3=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(2.),#1,'','');\n"
                            "#4=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#3))"
                            "GLOBAL_UNIT_ASSIGNED_CONTEXT((#1,#2))REPRESENTATION_CONTEXT('',''));\n");
  aMicro.Context.SetUnits(aMicro.Entity(4));
  EXPECT_NEAR(aMicro.Context.LengthFactor(), 1e-3, 1e-15);
  EXPECT_NEAR(aMicro.Context.AngleFactor(), 1.0, 1e-15);
  EXPECT_NEAR(aMicro.Context.Precision(), 2e-3, 1e-15);

  // No units at all: millimetres, radians, a warning on the context.
  StepRead_TestModel aBare("#1=(GEOMETRIC_REPRESENTATION_CONTEXT(3)REPRESENTATION_CONTEXT('',''));\n");
  aBare.Context.SetUnits(aBare.Entity(1));
  EXPECT_EQ(aBare.Context.LengthFactor(), 1.0);
  EXPECT_EQ(aBare.Context.AngleFactor(), 1.0);
  EXPECT_GT(aBare.Process->Check(aBare.Entity(1))->NbWarnings(), 0);
  // A representation without context: the same defaults.
  aMicro.Context.SetUnits(nullptr);
  EXPECT_EQ(aMicro.Context.LengthFactor(), 1.0);
}

// Curves read in the context's units, checked by their points.
TEST(StepRead_Geometry, CurvesInWorkingUnits)
{
  const std::string aData = THE_INCH_DEGREE
                            + "#10=CARTESIAN_POINT('',(0.,0.,0.));\n"
                              "#11=DIRECTION('',(0.,0.,1.));\n"
                              "#12=DIRECTION('',(1.,0.,0.));\n"
                              "#13=AXIS2_PLACEMENT_3D('',#10,#11,#12);\n"
                              "#14=CIRCLE('',#13,2.);\n"
                              // a quarter of the circle by its parameters, in degrees
                              "#15=TRIMMED_CURVE('',#14,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(90.)),.T.,.PARAMETER.);\n"
                              "#16=VECTOR('',#12,2.);\n"
                              "#17=LINE('',#10,#16);\n"
                              // parameters of a line count its vector's magnitude
                              "#18=TRIMMED_CURVE('',#17,(PARAMETER_VALUE(1.)),(PARAMETER_VALUE(3.)),.T.,.PARAMETER.);\n"
                              "#19=CARTESIAN_POINT('',(1.,0.,0.));\n"
                              "#20=CARTESIAN_POINT('',(1.,1.,0.));\n"
                              "#21=CARTESIAN_POINT('',(0.,1.,0.));\n"
                              // the same quarter circle of radius 1 as a rational B-spline
                              "#22=(BOUNDED_CURVE()B_SPLINE_CURVE(2,(#19,#20,#21),.CIRCULAR_ARC.,.F.,.F.)"
                              "B_SPLINE_CURVE_WITH_KNOTS((3,3),(0.,1.),.UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()"
                              "RATIONAL_B_SPLINE_CURVE((1.,0.707106781186548,1.))REPRESENTATION_ITEM(''));\n"
                              "#23=POLYLINE('',(#10,#19,#20));\n"
                              "#24=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#23);\n"
                              "#25=TRIMMED_CURVE('',#17,(#20),(#19),.F.,.CARTESIAN.);\n"
                              "#26=COMPOSITE_CURVE('',(#24),.F.);\n"
                              // trimmed by points against the sense of the line
                              "#27=TRIMMED_CURVE('',#17,(#19),(#10),.F.,.CARTESIAN.);\n";
  StepRead_TestModel aModel(aData);
  ASSERT_EQ(aModel.Status, 0);
  aModel.Context.SetUnits(aModel.Entity(8));

  const quorvane::handle<Geom_Curve> anArc = StepRead_Geometry::Curve(aModel.Entity(15), aModel.Context);
  ASSERT_FALSE(anArc.IsNull()) << aModel.Fails(15);
  EXPECT_NEAR(startOf(anArc).Distance(gp_Pnt(50.8, 0.0, 0.0)), 0.0, 1e-9);
  EXPECT_NEAR(endOf(anArc).Distance(gp_Pnt(0.0, 50.8, 0.0)), 0.0, 1e-9);

  const quorvane::handle<Geom_Curve> aSegment = StepRead_Geometry::Curve(aModel.Entity(18), aModel.Context);
  ASSERT_FALSE(aSegment.IsNull()) << aModel.Fails(18);
  EXPECT_NEAR(startOf(aSegment).Distance(gp_Pnt(2.0 * 25.4, 0.0, 0.0)), 0.0, 1e-9);
  EXPECT_NEAR(endOf(aSegment).Distance(gp_Pnt(6.0 * 25.4, 0.0, 0.0)), 0.0, 1e-9);

  const quorvane::handle<Geom_Curve> aRational = StepRead_Geometry::Curve(aModel.Entity(22), aModel.Context);
  ASSERT_FALSE(aRational.IsNull()) << aModel.Fails(22);
  for (const double aParam : {0.0, 0.25, 0.5, 0.9})
    EXPECT_NEAR(aRational->Value(aParam).Distance(gp_Pnt(0.0, 0.0, 0.0)), 25.4, 1e-9) << aParam;

  const quorvane::handle<Geom_Curve> aPolyline = StepRead_Geometry::Curve(aModel.Entity(23), aModel.Context);
  ASSERT_FALSE(aPolyline.IsNull());
  EXPECT_NEAR(aPolyline->Value(1.5).Distance(gp_Pnt(25.4, 12.7, 0.0)), 0.0, 1e-9);

  const quorvane::handle<Geom_Curve> aComposite = StepRead_Geometry::Curve(aModel.Entity(26), aModel.Context);
  ASSERT_FALSE(aComposite.IsNull()) << aModel.Fails(26);
  EXPECT_NEAR(startOf(aComposite).Distance(gp_Pnt(0.0, 0.0, 0.0)), 0.0, 1e-9);
  EXPECT_NEAR(endOf(aComposite).Distance(gp_Pnt(25.4, 25.4, 0.0)), 0.0, 1e-9);

  const quorvane::handle<Geom_Curve> aBackwards = StepRead_Geometry::Curve(aModel.Entity(27), aModel.Context);
  ASSERT_FALSE(aBackwards.IsNull()) << aModel.Fails(27);
  EXPECT_NEAR(startOf(aBackwards).Distance(gp_Pnt(25.4, 0.0, 0.0)), 0.0, 1e-9);
  EXPECT_NEAR(endOf(aBackwards).Distance(gp_Pnt(0.0, 0.0, 0.0)), 0.0, 1e-9);
  EXPECT_EQ(aModel.NbFails(), 0);
}

// Surfaces and placements: a cone's angle in the context's angle unit, a
// placement whose reference direction is not normal to its axis.
TEST(StepRead_Geometry, SurfacesAndPlacements)
{
  const std::string aData = THE_INCH_DEGREE
                            + "#10=CARTESIAN_POINT('',(1.,2.,3.));\n"
                              "#11=DIRECTION('',(0.,0.,2.));\n"
                              "#12=DIRECTION('',(1.,0.,1.));\n"
                              "#13=AXIS2_PLACEMENT_3D('',#10,#11,#12);\n"
                              "#14=CONICAL_SURFACE('',#13,1.,30.);\n"
                              "#15=CYLINDRICAL_SURFACE('',#13,0.5);\n"
                              "#16=AXIS2_PLACEMENT_3D('',#10,$,$);\n";
  StepRead_TestModel aModel(aData);
  aModel.Context.SetUnits(aModel.Entity(8));
  gp_Ax2 aPlacement;
  ASSERT_TRUE(StepRead_Geometry::Placement(aModel.Entity(13), aModel.Context, aPlacement));
  EXPECT_NEAR(aPlacement.Location().Distance(gp_Pnt(25.4, 50.8, 76.2)), 0.0, 1e-9);
  EXPECT_TRUE(aPlacement.Direction().IsEqual(gp_Dir(0.0, 0.0, 1.0), 1e-12));
  EXPECT_TRUE(aPlacement.XDirection().IsEqual(gp_Dir(1.0, 0.0, 0.0), 1e-12));
  ASSERT_TRUE(StepRead_Geometry::Placement(aModel.Entity(16), aModel.Context, aPlacement));
  EXPECT_TRUE(aPlacement.Direction().IsEqual(gp_Dir(0.0, 0.0, 1.0), 1e-12));

  const auto aCone =
      quorvane::handle<Geom_ConicalSurface>::DownCast(StepRead_Geometry::Surface(aModel.Entity(14), aModel.Context));
  ASSERT_FALSE(aCone.IsNull()) << aModel.Fails(14);
  EXPECT_NEAR(aCone->SemiAngle(), M_PI / 6.0, 1e-12);
  EXPECT_NEAR(aCone->RefRadius(), 25.4, 1e-12);
  const quorvane::handle<Geom_Surface> aCylinder = StepRead_Geometry::Surface(aModel.Entity(15), aModel.Context);
  ASSERT_FALSE(aCylinder.IsNull());
  EXPECT_NEAR(aCylinder->Value(0.0, 1.0).Distance(gp_Pnt(25.4 + 12.7, 50.8, 77.2)), 0.0, 1e-9);
}

// Bad entities: a fail on the entity itself and a null result; the
// entities around them still read.
TEST(StepRead_Geometry, BadEntitiesFailWithoutResult)
{
  const std::string aPoints = "#1=CARTESIAN_POINT('',(0.,0.,0.));\n"
                              "#2=CARTESIAN_POINT('',(1.,0.,0.));\n"
                              "#3=CARTESIAN_POINT('',(2.,1.,0.));\n"
                              "#4=DIRECTION('',(0.,0.,0.));\n"
                              "#5=DIRECTION('',(0.,0.,1.));\n"
                              "#6=AXIS2_PLACEMENT_3D('',#1,#5,$);\n";
  struct Case
  {
    const char* Name;
    std::string Entity; // numbered #10
    bool IsSurface;
  };
  const Case THE_CASES[] = {
      {"zero direction", "#10=LINE('',#1,#11);\n#11=VECTOR('',#4,1.);\n", false},
      {"degree 0", "#10=B_SPLINE_CURVE_WITH_KNOTS('',0,(#1,#2,#3),.UNSPECIFIED.,.F.,.F.,(1,1,1),(0.,1.,2.),.UNSPECIFIED.);\n", false},
      {"degree 26", "#10=B_SPLINE_CURVE_WITH_KNOTS('',26,(#1,#2,#3),.UNSPECIFIED.,.F.,.F.,(27,27),(0.,1.),.UNSPECIFIED.);\n", false},
      {"knots and poles disagree", "#10=B_SPLINE_CURVE_WITH_KNOTS('',2,(#1,#2,#3),.UNSPECIFIED.,.F.,.F.,(3,2),(0.,1.),.UNSPECIFIED.);\n", false},
      {"knots decreasing", "#10=B_SPLINE_CURVE_WITH_KNOTS('',1,(#1,#2,#3),.UNSPECIFIED.,.F.,.F.,(2,1,2),(0.,2.,1.),.UNSPECIFIED.);\n", false},
      {"multiplicities and knots of different counts", "#10=B_SPLINE_CURVE_WITH_KNOTS('',2,(#1,#2,#3),.UNSPECIFIED.,.F.,.F.,(3,3),(0.,1.,2.),.UNSPECIFIED.);\n", false},
      {"weights fewer than poles", "#10=(BOUNDED_CURVE()B_SPLINE_CURVE(2,(#1,#2,#3),.UNSPECIFIED.,.F.,.F.)B_SPLINE_CURVE_WITH_KNOTS((3,3),(0.,1.),.UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_CURVE((1.,1.))REPRESENTATION_ITEM(''));\n", false},
      {"negative weight", "#10=(BOUNDED_CURVE()B_SPLINE_CURVE(2,(#1,#2,#3),.UNSPECIFIED.,.F.,.F.)B_SPLINE_CURVE_WITH_KNOTS((3,3),(0.,1.),.UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_CURVE((1.,-1.,1.))REPRESENTATION_ITEM(''));\n", false},
      {"curve trimming itself", "#10=TRIMMED_CURVE('',#10,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(1.)),.T.,.PARAMETER.);\n", false},
      {"unset basis curve", "#10=TRIMMED_CURVE('',$,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(1.)),.T.,.PARAMETER.);\n", false},
      {"circle of negative radius", "#10=CIRCLE('',#6,-1.);\n", false},
      {"point of four coordinates", "#10=POLYLINE('',(#1,#11));\n#11=CARTESIAN_POINT('',(1.,2.,3.,4.));\n", false},
      {"text as radius", "#10=CIRCLE('',#6,'one');\n", false},
      {"composite of segments that do not meet", "#10=COMPOSITE_CURVE('',(#11,#12),.F.);\n#11=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#13);\n#12=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#14);\n#13=POLYLINE('',(#1,#2));\n#14=POLYLINE('',(#3,#1));\n", false},
      {"cylinder of zero radius", "#10=CYLINDRICAL_SURFACE('',#6,0.);\n", true},
      {"cone of a right angle", "#10=CONICAL_SURFACE('',#6,1.,1.5707963267949);\n", true},
      {"B-spline surface of ragged rows", "#10=B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((#1,#2),(#3)),.UNSPECIFIED.,.F.,.F.,.F.,(2,2),(2,2),(0.,1.),(0.,1.),.UNSPECIFIED.);\n", true},
      {"B-spline surface degree 0", "#10=B_SPLINE_SURFACE_WITH_KNOTS('',0,1,((#1,#2),(#3,#1)),.UNSPECIFIED.,.F.,.F.,.F.,(1,1),(2,2),(0.,1.),(0.,1.),.UNSPECIFIED.);\n", true},
      {"offset surface of a bad surface", "#10=OFFSET_SURFACE('',#11,1.,.F.);\n#11=PLANE('',#12);\n#12=AXIS2_PLACEMENT_3D('',#1,#4,$);\n", true},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    StepRead_TestModel aModel(aPoints + aCase.Entity + "#30=POLYLINE('',(#1,#2,#3));\n");
    ASSERT_EQ(aModel.Status, 0);
    if (aCase.IsSurface)
      EXPECT_TRUE(StepRead_Geometry::Surface(aModel.Entity(7), aModel.Context).IsNull());
    else
      EXPECT_TRUE(StepRead_Geometry::Curve(aModel.Entity(7), aModel.Context).IsNull());
    EXPECT_FALSE(aModel.Fails(7).empty());
    // The good entities beside the bad one still read.
    EXPECT_FALSE(StepRead_Geometry::Curve(aModel.Entity(aModel.Model->NbEntities()), aModel.Context).IsNull());
  }
}

// 2D curves stay in the parameter plane: lengths are not scaled.
TEST(StepRead_Geometry, Curves2dKeepParameterUnits)
{
  const std::string aData = THE_INCH_DEGREE
                            + "#10=CARTESIAN_POINT('',(1.,2.));\n"
                              "#11=DIRECTION('',(0.,1.));\n"
                              "#12=VECTOR('',#11,1.);\n"
                              "#13=LINE('',#10,#12);\n"
                              "#14=CARTESIAN_POINT('',(3.,2.));\n"
                              "#15=B_SPLINE_CURVE_WITH_KNOTS('',1,(#10,#14),.UNSPECIFIED.,.F.,.F.,(2,2),(0.,1.),.UNSPECIFIED.);\n";
  StepRead_TestModel aModel(aData);
  aModel.Context.SetUnits(aModel.Entity(8));
  const quorvane::handle<Geom2d_Curve> aLine = StepRead_Geometry::Curve2d(aModel.Entity(13), aModel.Context);
  ASSERT_FALSE(aLine.IsNull()) << aModel.Fails(13);
  EXPECT_NEAR(aLine->Value(1.0).Distance(gp_Pnt2d(1.0, 3.0)), 0.0, 1e-12);
  const quorvane::handle<Geom2d_Curve> aSpline = StepRead_Geometry::Curve2d(aModel.Entity(15), aModel.Context);
  ASSERT_FALSE(aSpline.IsNull()) << aModel.Fails(15);
  EXPECT_NEAR(aSpline->Value(0.5).Distance(gp_Pnt2d(2.0, 2.0)), 0.0, 1e-12);
}

// Transformations of mapped items: between two placements, and the
// operator with its origin, axes and scale.
TEST(StepRead_Geometry, Transformations)
{
  const std::string aData = "#1=CARTESIAN_POINT('',(0.,0.,0.));\n"
                            "#2=CARTESIAN_POINT('',(10.,0.,0.));\n"
                            "#3=DIRECTION('',(0.,0.,1.));\n"
                            "#4=DIRECTION('',(0.,1.,0.));\n"
                            "#5=AXIS2_PLACEMENT_3D('',#1,#3,$);\n"
                            "#6=AXIS2_PLACEMENT_3D('',#2,#3,#4);\n"
                            "#7=ITEM_DEFINED_TRANSFORMATION('','',#5,#6);\n"
                            "#8=CARTESIAN_TRANSFORMATION_OPERATOR_3D('',$,#4,$,#2,2.,#3);\n"
                            "#9=CARTESIAN_TRANSFORMATION_OPERATOR_3D('',$,#4,$,#2,-2.,#3);\n";
  StepRead_TestModel aModel(aData);
  gp_Trsf aMove;
  ASSERT_TRUE(StepRead_Geometry::Transformation(aModel.Entity(7), aModel.Context, aMove));
  EXPECT_NEAR(gp_Pnt(1.0, 0.0, 0.0).Transformed(aMove).Distance(gp_Pnt(10.0, 1.0, 0.0)), 0.0, 1e-12);
  ASSERT_TRUE(StepRead_Geometry::Transformation(aModel.Entity(8), aModel.Context, aMove));
  EXPECT_NEAR(gp_Pnt(1.0, 0.0, 0.0).Transformed(aMove).Distance(gp_Pnt(10.0, 2.0, 0.0)), 0.0, 1e-12);
  EXPECT_FALSE(StepRead_Geometry::Transformation(aModel.Entity(9), aModel.Context, aMove));
  EXPECT_FALSE(aModel.Fails(9).empty());
}
