#include "IGESData_TestTools.hxx"

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <GProp_GProps.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <IGESToBRep_CurveAndSurface.hxx>
#include <Interface_Static.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <variant>

namespace
{
  using Entity = quorvane::handle<IGESData_IGESEntity>;
  //! A parameter of a fixture: an integer (or pointer) or a real.
  using Value = std::variant<int, double>;

  //! A model built entity by entity: Add returns the directory number.
  struct Fixture
  {
    quorvane::handle<IGESData_IGESModel> Model = new IGESData_IGESModel();

    Fixture(const double theResolution = 1.0e-6, const int theUnitFlag = 2)
    {
      IGESData_GlobalSection aGlobal = Model->GlobalSection();
      aGlobal.SetResolution(theResolution);
      aGlobal.SetUnitFlag(theUnitFlag);
      Model->SetGlobalSection(aGlobal);
    }

    int Add(const int theType, const std::vector<Value>& theParams, const int theForm = 0, const int theTrsf = 0)
    {
      Entity anEntity = new IGESData_IGESEntity(theType, theForm);
      for (const Value& aValue : theParams)
      {
        if (std::holds_alternative<int>(aValue))
          anEntity->AddInteger(std::get<int>(aValue));
        else
          anEntity->AddReal(std::get<double>(aValue));
      }
      anEntity->SetTransformation(theTrsf);
      Model->AddEntity(anEntity);
      return 2 * Model->NbEntities() - 1;
    }

    TopoDS_Shape Transfer(const int theDirNumber)
    {
      IGESToBRep_CurveAndSurface aTool(Model);
      return aTool.TransferGeometry(Model->EntityByDirNumber(theDirNumber));
    }

    //! The fails of the translation of theDirNumber, one per line.
    std::string Fails(const int theDirNumber) const
    {
      const quorvane::handle<Interface_Check> aCheck = Model->Check((theDirNumber + 1) / 2, Standard_False);
      std::string aText;
      for (Standard_Integer i = 1; i <= aCheck->NbFails(); ++i)
        aText += std::string(aCheck->CFail(i)) + "\n";
      return aText;
    }
  };

  int count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
  {
    int aCount = 0;
    for (TopExp_Explorer anExp(theShape, theType); anExp.More(); anExp.Next())
      ++aCount;
    return aCount;
  }

  double length(const TopoDS_Shape& theShape)
  {
    double aLength = 0.0;
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const BRepAdaptor_Curve aCurve(TopoDS::Edge(anExp.Current()));
      aLength += GCPnts_AbscissaPoint::Length(aCurve);
    }
    return aLength;
  }
  //! Sets an integer parameter for one test, declaring it with its
  //! default when the controller that owns it has not been started.
  class StaticValue
  {
  public:
    StaticValue(const char* theName, const int theValue, const char* theDefault = "0")
    : myName(theName)
    {
      if (!Interface_Static::IsPresent(theName))
        Interface_Static::Init("XSTEP", theName, 'i', theDefault);
      myOld = Interface_Static::IVal(theName);
      Interface_Static::SetIVal(theName, theValue);
    }
    ~StaticValue() { Interface_Static::SetIVal(myName, myOld); }

  private:
    const char* myName;
    int myOld = 0;
  };
} // namespace

// The impeller's 277 trimmed surfaces lie on surfaces of revolution and
// B-spline surfaces, bounded by composites given both in the surfaces'
// parameters and in model space: every one must give a valid face (closed
// outer wire, pcurves and 3D curves agreeing) whichever curves are used.
struct ImpellerMode
{
  const char* Name;
  int SurfaceCurveMode;
  int Continuity;
};

class IGESToBRep_ImpellerModes : public testing::TestWithParam<ImpellerMode>
{
};

TEST_P(IGESToBRep_ImpellerModes, TrimmedSurfacesGiveValidFaces)
{
  StaticValue aMode("read.surfacecurve.mode", GetParam().SurfaceCurveMode);
  StaticValue aContinuity("read.iges.bspline.continuity", GetParam().Continuity, "1");
  quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
  ASSERT_TRUE(IGESData_IGESReader::ReadFile(IGESData_TestTools::SamplePath("impeller.igs").c_str(), aModel, nullptr));
  IGESToBRep_CurveAndSurface aTool(aModel);
  EXPECT_DOUBLE_EQ(aTool.UnitFactor(), 1.0);
  int aNbTrimmed = 0, aNbValid = 0;
  std::string aFaults;
  for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
  {
    const Entity anEntity = aModel->Entity(i);
    if (anEntity->TypeNumber() != 144)
      continue;
    ++aNbTrimmed;
    const TopoDS_Shape aShape = aTool.TransferGeometry(anEntity);
    const bool isValid = !aShape.IsNull() && aShape.ShapeType() == TopAbs_FACE && count(aShape, TopAbs_WIRE) >= 1 &&
                         BRepCheck_Analyzer(aShape).IsValid();
    if (isValid)
      ++aNbValid;
    else if (aFaults.size() < 2000)
      aFaults += "D" + std::to_string(2 * i - 1) + " ";
  }
  EXPECT_EQ(aNbTrimmed, 277);
  EXPECT_EQ(aNbValid, 277) << aFaults;
}

INSTANTIATE_TEST_SUITE_P(Modes, IGESToBRep_ImpellerModes,
                         testing::Values(ImpellerMode{ "AsPreferred", 0, 1 }, ImpellerMode{ "ParameterSpaceFirst", 2, 1 }),
                         [](const auto& theInfo) { return std::string(theInfo.param.Name); });

namespace
{
  constexpr double THE_PI = 3.14159265358979323846;

  //! Length of a plane curve (x(t), y(t)) by Simpson's rule.
  template <typename F> double integrate(F theSpeed, const double theA, const double theB)
  {
    const int aN = 20000;
    const double h = (theB - theA) / aN;
    double aSum = theSpeed(theA) + theSpeed(theB);
    for (int i = 1; i < aN; ++i)
      aSum += theSpeed(theA + i * h) * (i % 2 == 1 ? 4.0 : 2.0);
    return aSum * h / 3.0;
  }

  std::vector<Value> bsplineCurve(const int theDegree, const std::vector<double>& theKnots,
                                  const std::vector<double>& theWeights, const std::vector<gp_XYZ>& thePoles)
  {
    std::vector<Value> aParams{ int(thePoles.size()) - 1, theDegree, 1, 0, 1, 0 };
    for (const double aKnot : theKnots)
      aParams.push_back(aKnot);
    for (const double aWeight : theWeights)
      aParams.push_back(aWeight);
    for (const gp_XYZ& aPole : thePoles)
      for (int k = 1; k <= 3; ++k)
        aParams.push_back(aPole.Coord(k));
    aParams.push_back(theKnots[size_t(theDegree)]);
    aParams.push_back(theKnots[theKnots.size() - 1 - size_t(theDegree)]);
    for (const double aNormal : { 0.0, 0.0, 1.0 })
      aParams.push_back(aNormal);
    return aParams;
  }

  int addLine(Fixture& theF, const gp_XYZ& theA, const gp_XYZ& theB)
  {
    return theF.Add(110, { theA.X(), theA.Y(), theA.Z(), theB.X(), theB.Y(), theB.Z() });
  }

  //! A closed polyline (106 form 63) through thePoints in the plane z = 0.
  int addLoop(Fixture& theF, const std::vector<gp_XY>& thePoints)
  {
    std::vector<Value> aParams{ 1, int(thePoints.size()), 0.0 };
    for (const gp_XY& aP : thePoints)
    {
      aParams.push_back(aP.X());
      aParams.push_back(aP.Y());
    }
    return theF.Add(106, aParams, 63);
  }

  //! A flat bilinear B-spline surface over [0, theSize]^2 at z = 0, its
  //! parameters running over [0, 1].
  int addSquareSurface(Fixture& theF, const double theSize)
  {
    std::vector<Value> aParams{ 1, 1, 1, 1, 0, 0, 1, 0, 0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0 };
    for (int i = 0; i < 4; ++i)
      aParams.push_back(1.0);
    for (const gp_XY& aP : { gp_XY(0, 0), gp_XY(theSize, 0), gp_XY(0, theSize), gp_XY(theSize, theSize) })
    {
      aParams.push_back(aP.X());
      aParams.push_back(aP.Y());
      aParams.push_back(0.0);
    }
    for (const double aRange : { 0.0, 1.0, 0.0, 1.0 })
      aParams.push_back(aRange);
    return theF.Add(128, aParams);
  }

  struct CurveCase
  {
    const char* Name;
    std::function<int(Fixture&)> Build;
    double Length;
    int NbEdges;
  };
} // namespace

// Each curve entity gives edges of the length its definition implies.
TEST(IGESToBRep_CurveAndSurface, CurvesHaveTheirLengths)
{
  const double aSqrt5 = std::sqrt(5.0);
  const std::vector<CurveCase> aCases = {
    { "QuarterArc", [](Fixture& f) { return f.Add(100, { 0.0, 0.0, 0.0, 10.0, 0.0, 0.0, 10.0 }); }, 5.0 * THE_PI, 1 },
    { "WholeCircle", [](Fixture& f) { return f.Add(100, { 1.0, 2.0, 2.0, 5.0, 2.0, 5.0, 2.0 }); }, 6.0 * THE_PI, 1 },
    { "ArcAcrossTheXAxis",
      [](Fixture& f) { return f.Add(100, { 0.0, 0.0, 0.0, 0.0, -1.0, 0.0, 1.0 }); }, THE_PI, 1 },
    { "Segment", [](Fixture& f) { return addLine(f, gp_XYZ(1, 1, 1), gp_XYZ(4, 5, 1)); }, 5.0, 1 },
    { "HalfEllipse",
      [](Fixture& f) { return f.Add(104, { 1.0, 0.0, 4.0, 0.0, 0.0, -16.0, 0.0, 4.0, 0.0, -4.0, 0.0 }, 1); },
      integrate([](double t) { return std::hypot(4.0 * std::sin(t), 2.0 * std::cos(t)); }, 0.0, THE_PI), 1 },
    { "ParabolaArc",
      [](Fixture& f) { return f.Add(104, { 1.0, 0.0, 0.0, 0.0, -1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0 }, 3); },
      aSqrt5 / 2.0 + std::asinh(2.0) / 4.0, 1 },
    { "HyperbolaArc",
      [](Fixture& f) {
        return f.Add(104, { 1.0, 0.0, -1.0, 0.0, 0.0, -1.0, 0.0, 1.0, 0.0, std::cosh(1.0), std::sinh(1.0) }, 2);
      },
      integrate([](double t) { return std::hypot(std::sinh(t), std::cosh(t)); }, 0.0, 1.0), 1 },
    { "Polyline",
      [](Fixture& f) { return f.Add(106, { 2, 3, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 1.0, 2.0, 0.0 }, 12); }, 3.0, 1 },
    { "CubicSpline",
      [](Fixture& f) {
        // x = t, y = t^2 over [0, 1], as one cubic segment.
        return f.Add(112, { 6, 3, 2, 1, 0.0, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                            1.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0 });
      },
      aSqrt5 / 2.0 + std::asinh(2.0) / 4.0, 1 },
    { "RationalQuarterCircle",
      [](Fixture& f) {
        return f.Add(126, bsplineCurve(2, { 0, 0, 0, 1, 1, 1 }, { 1.0, std::sqrt(0.5), 1.0 },
                                       { gp_XYZ(3, 0, 0), gp_XYZ(3, 3, 0), gp_XYZ(0, 3, 0) }));
      },
      1.5 * THE_PI, 1 },
    { "CompositeOfLineAndArc",
      [](Fixture& f) {
        const int aLine = addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(10, 0, 0));
        const int anArc = f.Add(100, { 0.0, 10.0, 10.0, 10.0, 0.0, 20.0, 10.0 });
        return f.Add(102, { 2, aLine, anArc });
      },
      10.0 + 5.0 * THE_PI, 2 },
    { "NestedComposites",
      [](Fixture& f) {
        const int aLine1 = addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
        const int aLine2 = addLine(f, gp_XYZ(1, 0, 0), gp_XYZ(1, 2, 0));
        const int anInner = f.Add(102, { 1, aLine2 });
        return f.Add(102, { 2, aLine1, anInner });
      },
      3.0, 2 },
    { "OffsetOfALine",
      [](Fixture& f) {
        const int aLine = addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(6, 8, 0));
        return f.Add(130, { aLine, 1, 0, 0, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 10.0 });
      },
      10.0, 1 },
  };
  for (const CurveCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Fixture aFixture;
    const int aDn = aCase.Build(aFixture);
    const TopoDS_Shape aShape = aFixture.Transfer(aDn);
    ASSERT_FALSE(aShape.IsNull()) << aFixture.Fails(aDn);
    EXPECT_EQ(aFixture.Fails(aDn), "");
    EXPECT_EQ(count(aShape, TopAbs_EDGE), aCase.NbEdges);
    EXPECT_NEAR(length(aShape), aCase.Length, 1.0e-6 * aCase.Length);
    EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  }
}

// A transformation chain places the curve: rotation then translation of
// the outer matrix applied after the inner one.
TEST(IGESToBRep_CurveAndSurface, TransformationChainsPlaceTheGeometry)
{
  Fixture aFixture;
  // Outer: translation by (0, 0, 5); inner: a quarter turn about Z, then x + 1.
  const int anOuter = aFixture.Add(124, { 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 5.0 });
  const int anInner = aFixture.Add(124, { 0.0, -1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 }, 0, anOuter);
  const int aPoint = aFixture.Add(116, { 2.0, 0.0, 0.0 }, 0, anInner);
  const TopoDS_Shape aShape = aFixture.Transfer(aPoint);
  ASSERT_EQ(aShape.ShapeType(), TopAbs_VERTEX) << aFixture.Fails(aPoint);
  const gp_Pnt aP = BRep_Tool::Pnt(TopoDS::Vertex(aShape));
  EXPECT_NEAR(aP.Distance(gp_Pnt(1.0, 2.0, 5.0)), 0.0, 1.0e-12);
}

// Copious data of a point form gives its points, placed by the entity's
// transformation.
TEST(IGESToBRep_CurveAndSurface, CopiousDataPointsArePlaced)
{
  Fixture aFixture;
  const int aShift = aFixture.Add(124, { 1.0, 0.0, 0.0, 10.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 });
  const int aDn = aFixture.Add(106, { 2, 3, 0.0, 0.0, 0.0, 1.0, 2.0, 3.0, -1.0, 0.0, 5.0 }, 2, aShift);
  const TopoDS_Shape aShape = aFixture.Transfer(aDn);
  ASSERT_FALSE(aShape.IsNull()) << aFixture.Fails(aDn);
  std::vector<gp_Pnt> aPoints;
  for (TopExp_Explorer anExp(aShape, TopAbs_VERTEX); anExp.More(); anExp.Next())
    aPoints.push_back(BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current())));
  ASSERT_EQ(aPoints.size(), 3u);
  EXPECT_NEAR(aPoints[0].Distance(gp_Pnt(10, 0, 0)), 0.0, 1.0e-12);
  EXPECT_NEAR(aPoints[1].Distance(gp_Pnt(11, 2, 3)), 0.0, 1.0e-12);
  EXPECT_NEAR(aPoints[2].Distance(gp_Pnt(9, 0, 5)), 0.0, 1.0e-12);
}

// Lengths are taken to the working unit: a file in inches gives 25.4 mm per unit.
TEST(IGESToBRep_CurveAndSurface, FileUnitScalesLengthsNotParameters)
{
  Fixture aFixture(1.0e-4, 1);
  const int aLine = addLine(aFixture, gp_XYZ(0, 0, 0), gp_XYZ(3, 4, 0));
  const int aSurface = addSquareSurface(aFixture, 2.0);
  IGESToBRep_CurveAndSurface aTool(aFixture.Model);
  EXPECT_DOUBLE_EQ(aTool.UnitFactor(), 25.4);
  EXPECT_NEAR(length(aTool.TransferGeometry(aFixture.Model->EntityByDirNumber(aLine))), 127.0, 1.0e-9);
  EXPECT_NEAR(IGESData_TestTools::Area(aTool.TransferGeometry(aFixture.Model->EntityByDirNumber(aSurface))), 50.8 * 50.8, 1.0e-6);
}

namespace
{
  struct FaultCase
  {
    const char* Name;
    std::function<int(Fixture&)> Build;
    const char* Text; //!< part of the fail
  };
} // namespace

// Bad entities give a null shape and a fail naming the fault; a good
// entity of the same model is still translated.
TEST(IGESToBRep_CurveAndSurface, BadEntitiesFailAlone)
{
  const std::vector<gp_XYZ> aPoles{ gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0) };
  const std::vector<FaultCase> aCases = {
    { "DegreeZero",
      [&](Fixture& f) { return f.Add(126, bsplineCurve(0, { 0, 1, 2 }, { 1, 1, 1 }, aPoles)); }, "outside 1-25" },
    { "DegreeAboveTwentyFive",
      [&](Fixture& f) {
        std::vector<Value> aParams = bsplineCurve(1, { 0, 0, 1, 2, 2 }, { 1, 1, 1 }, aPoles);
        aParams[1] = 26;
        return f.Add(126, aParams);
      },
      "outside 1-25" },
    { "PoleCountBeyondTheParameters",
      [&](Fixture& f) {
        std::vector<Value> aParams = bsplineCurve(1, { 0, 0, 1, 2, 2 }, { 1, 1, 1 }, aPoles);
        aParams[0] = 2000000000;
        return f.Add(126, aParams);
      },
      "does not fit" },
    { "DecreasingKnots",
      [&](Fixture& f) { return f.Add(126, bsplineCurve(1, { 0, 0, 2, 1, 1 }, { 1, 1, 1 }, aPoles)); },
      "knots decrease" },
    { "KnotRepeatedBeyondTheDegree",
      [&](Fixture& f) {
        return f.Add(126, bsplineCurve(1, { 0, 0, 1, 1, 1, 2, 2 }, { 1, 1, 1, 1, 1 },
                                       { gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0), gp_XYZ(2, 1, 0),
                                         gp_XYZ(2, 2, 0) }));
      },
      "repeated more than the degree" },
    { "ZeroWeight",
      [&](Fixture& f) { return f.Add(126, bsplineCurve(1, { 0, 0, 1, 2, 2 }, { 1, 0, 1 }, aPoles)); },
      "not positive" },
    { "SurfacePoleCountsOverflow",
      [](Fixture& f) {
        return f.Add(128, { 40000, 40000, 1, 1, 0, 0, 1, 0, 0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0 });
      },
      "do not fit" },
    { "CompositeContainingItself",
      [](Fixture& f) {
        const int aLine = addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
        const int aSelf = 2 * (f.Model->NbEntities() + 1) - 1;
        return f.Add(102, { 2, aLine, aSelf });
      },
      "contains itself" },
    { "CompositesNestedTooDeep",
      [](Fixture& f) {
        int aCurrent = addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
        for (int i = 0; i < 70; ++i)
          aCurrent = f.Add(102, { 1, aCurrent });
        return aCurrent;
      },
      "64 deep" },
    { "TransformationCycle",
      [](Fixture& f) {
        const int aFirst = 2 * (f.Model->NbEntities() + 1) - 1;
        const int aSecond = aFirst + 2;
        f.Add(124, { 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 }, 0, aSecond);
        f.Add(124, { 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 }, 0, aFirst);
        return f.Add(116, { 0.0, 0.0, 0.0 }, 0, aFirst);
      },
      "cycle" },
    { "MatrixThatIsNoRotation",
      [](Fixture& f) {
        const int aMatrix = f.Add(124, { 2.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 });
        return f.Add(110, { 0.0, 0.0, 0.0, 1.0, 0.0, 0.0 }, 0, aMatrix);
      },
      "no rotation" },
    { "PointerToNothing", [](Fixture& f) { return f.Add(102, { 1, 999 }); }, "points to no entity" },
    { "TrimmedSurfaceOnALine",
      [](Fixture& f) {
        const int aLine = addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
        return f.Add(144, { aLine, 0, 0, 0 });
      },
      "no surface" },
    { "ShellFaceCountBeyondTheParameters", [](Fixture& f) { return f.Add(514, { 1000, 1, 1 }, 1); }, "does not fit" },
    { "SolidOnALineInsteadOfAShell",
      [](Fixture& f) { return f.Add(186, { addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0)), 1, 0 }); },
      "no entity of type 514" },
    { "VertexIndexOutsideTheList",
      [](Fixture& f) {
        const int aVertices = f.Add(502, { 2, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0 }, 1);
        const int aLine = addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
        const int anEdges = f.Add(504, { 1, aLine, aVertices, 1, aVertices, 9 }, 1);
        const int aPlane = f.Add(108, { 0.0, 0.0, 1.0, 0.0, 0, 0.0, 0.0, 0.0, 0.0 });
        const int aLoop = f.Add(508, { 1, 0, anEdges, 1, 1, 0 }, 1);
        const int aFace = f.Add(510, { aPlane, 1, 1, aLoop }, 1);
        return f.Add(186, { f.Add(514, { 1, aFace, 1 }, 1), 1, 0 });
      },
      "no face of the shell" },
    { "ArcWithoutRadius", [](Fixture& f) { return f.Add(100, { 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0 }); }, "no radius" },
    { "CopiousDataFormOfNoCurve",
      [](Fixture& f) { return f.Add(106, { 2, 2, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0 }, 20); }, "gives no curve" },
    { "SplineBreakPointsDecrease",
      [](Fixture& f) {
        std::vector<Value> aParams{ 6, 3, 3, 1, 1.0, 0.0 };
        for (int i = 0; i < 24; ++i)
          aParams.push_back(0.0);
        return f.Add(112, aParams);
      },
      "do not increase" },
    { "OffsetOfVaryingDistance",
      [](Fixture& f) {
        const int aLine = addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
        return f.Add(130, { aLine, 2, 0, 0, 1.0, 0.0, 2.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0 });
      },
      "constant distance" },
    { "RevolutionWithoutSweep",
      [](Fixture& f) {
        const int anAxis = addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 1));
        const int aLine = addLine(f, gp_XYZ(5, 0, 0), gp_XYZ(5, 0, 10));
        return f.Add(120, { anAxis, aLine, 1.0, 1.0 });
      },
      "no sweep" },
    { "ConeAngleOutOfRange",
      [](Fixture& f) {
        const int aPoint = f.Add(116, { 0.0, 0.0, 0.0 });
        const int anAxis = f.Add(123, { 0.0, 0.0, 1.0 });
        const int aCone = f.Add(194, { aPoint, anAxis, 1.0, 95.0 });
        const int aLoop = addLoop(f, { gp_XY(0, 0), gp_XY(1, 0), gp_XY(1, 1) });
        return f.Add(144, { aCone, 1, 0, f.Add(142, { 1, aCone, 0, aLoop, 2 }) });
      },
      "out of range" },
    { "MissingParameters", [](Fixture& f) { return f.Add(110, { 0.0, 0.0 }); }, "parameters needed" },
    { "TypeGivingNoShape", [](Fixture& f) { return f.Add(123, { 0.0, 0.0, 1.0 }); }, "gives no shape" },
  };
  for (const FaultCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Fixture aFixture;
    const int aGood = addLine(aFixture, gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 2));
    const int aDn = aCase.Build(aFixture);
    IGESToBRep_CurveAndSurface aTool(aFixture.Model);
    const TopoDS_Shape aShape = aTool.TransferGeometry(aFixture.Model->EntityByDirNumber(aDn));
    EXPECT_TRUE(aShape.IsNull());
    EXPECT_NE(aFixture.Fails(aDn).find(aCase.Text), std::string::npos) << aFixture.Fails(aDn);
    EXPECT_NEAR(length(aTool.TransferGeometry(aFixture.Model->EntityByDirNumber(aGood))), 2.0, 1.0e-12);
  }
}

namespace
{
  struct FaceCase
  {
    const char* Name;
    std::function<int(Fixture&)> Build;
    double Area;
  };

  int addPoint(Fixture& theF, const gp_XYZ& theP)
  {
    return theF.Add(116, { theP.X(), theP.Y(), theP.Z() });
  }

  int addDirection(Fixture& theF, const gp_XYZ& theD)
  {
    return theF.Add(123, { theD.X(), theD.Y(), theD.Z() });
  }
} // namespace

// Surfaces alone, trimmed (144) and bounded (143) give valid faces of the
// area their definition implies.
TEST(IGESToBRep_CurveAndSurface, SurfacesGiveFacesOfTheirArea)
{
  const std::vector<FaceCase> aCases = {
    { "BSplineSurface", [](Fixture& f) { return addSquareSurface(f, 10.0); }, 100.0 },
    { "BicubicPatches",
      [](Fixture& f) {
        // x = 5 s over s in [0, 2], y = 10 t over t in [0, 1]; blocks for
        // each break point, the unused ones zero.
        std::vector<Value> aParams{ 3, 0, 1, 1, 0.0, 2.0, 0.0, 1.0 };
        std::vector<double> aBlock(48, 0.0);
        aBlock[1] = 5.0;
        aBlock[16 + 4] = 10.0;
        for (int b = 0; b < 4; ++b)
          for (const double aCoef : aBlock)
            aParams.push_back(b == 0 ? aCoef : 0.0);
        return f.Add(114, aParams);
      },
      100.0 },
    { "Sphere", [](Fixture& f) { return f.Add(196, { addPoint(f, gp_XYZ(1, 2, 3)), 5.0 }); }, 100.0 * THE_PI },
    { "ParametrisedTorus",
      [](Fixture& f) {
        const int aCentre = addPoint(f, gp_XYZ(0, 0, 0));
        const int anAxis = addDirection(f, gp_XYZ(0, 1, 0));
        const int aRef = addDirection(f, gp_XYZ(1, 0, 0));
        return f.Add(198, { aCentre, anAxis, 10.0, 2.0, aRef }, 1);
      },
      80.0 * THE_PI * THE_PI },
    { "FullRevolution",
      [](Fixture& f) {
        const int anAxis = addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 1));
        const int aLine = addLine(f, gp_XYZ(5, 0, 0), gp_XYZ(5, 0, 10));
        return f.Add(120, { anAxis, aLine, 0.0, 2.0 * THE_PI });
      },
      100.0 * THE_PI },
    { "HalfRevolution",
      [](Fixture& f) {
        const int anAxis = addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 1));
        const int aLine = addLine(f, gp_XYZ(5, 0, 0), gp_XYZ(5, 0, 10));
        return f.Add(120, { anAxis, aLine, 0.0, THE_PI });
      },
      50.0 * THE_PI },
    { "TabulatedCylinder",
      [](Fixture& f) {
        const int anArc = f.Add(100, { 0.0, 0.0, 0.0, 10.0, 0.0, 0.0, 10.0 });
        return f.Add(122, { anArc, 10.0, 0.0, 5.0 });
      },
      25.0 * THE_PI },
    { "RuledBetweenLines",
      [](Fixture& f) {
        const int aLine1 = addLine(f, gp_XYZ(0, 0, 0), gp_XYZ(10, 0, 0));
        const int aLine2 = addLine(f, gp_XYZ(10, 3, 0), gp_XYZ(0, 3, 0));
        return f.Add(118, { aLine1, aLine2, 1, 0 }, 1);
      },
      30.0 },
    { "OffsetSurface",
      [](Fixture& f) { return f.Add(140, { 0.0, 0.0, 1.0, 2.0, addSquareSurface(f, 10.0) }); }, 100.0 },
    { "BoundedPlane",
      [](Fixture& f) {
        const int aLoop = addLoop(f, { gp_XY(0, 0), gp_XY(4, 0), gp_XY(4, 4), gp_XY(0, 4) });
        return f.Add(108, { 0.0, 0.0, 1.0, 0.0, aLoop, 0.0, 0.0, 0.0, 0.0 }, 1);
      },
      16.0 },
    { "TrimmedPlaneWithAHole",
      [](Fixture& f) {
        const int aPlane = f.Add(190, { addPoint(f, gp_XYZ(0, 0, 0)), addDirection(f, gp_XYZ(0, 0, 1)) });
        const int anOuterLoop = addLoop(f, { gp_XY(0, 0), gp_XY(10, 0), gp_XY(10, 10), gp_XY(0, 10) });
        const int aCircle = f.Add(100, { 0.0, 5.0, 5.0, 6.0, 5.0, 6.0, 5.0 });
        const int anOuter = f.Add(142, { 1, aPlane, 0, anOuterLoop, 2 });
        const int anInner = f.Add(142, { 1, aPlane, 0, aCircle, 2 });
        return f.Add(144, { aPlane, 1, 1, anOuter, anInner });
      },
      100.0 - THE_PI },
    { "TrimmedByParameterCurves",
      [](Fixture& f) {
        const int aSurface = addSquareSurface(f, 10.0);
        const int aLoop = addLoop(f, { gp_XY(0.25, 0.25), gp_XY(0.75, 0.25), gp_XY(0.75, 0.75), gp_XY(0.25, 0.75) });
        const int aBoundary = f.Add(142, { 1, aSurface, aLoop, 0, 1 });
        return f.Add(144, { aSurface, 1, 0, aBoundary });
      },
      25.0 },
    { "NaturalOuterWithAParameterHole",
      [](Fixture& f) {
        const int aSurface = addSquareSurface(f, 10.0);
        const int aCircle = f.Add(100, { 0.0, 0.5, 0.5, 0.6, 0.5, 0.6, 0.5 });
        const int aHole = f.Add(142, { 1, aSurface, aCircle, 0, 1 });
        return f.Add(144, { aSurface, 0, 1, 0, aHole });
      },
      100.0 - THE_PI },
    { "BoundedSurface",
      [](Fixture& f) {
        const int aSurface = addSquareSurface(f, 10.0);
        const int aLoop = addLoop(f, { gp_XY(2, 2), gp_XY(8, 2), gp_XY(8, 8), gp_XY(2, 8) });
        const int aBoundary = f.Add(141, { 0, 1, aSurface, 1, aLoop, 1, 0 });
        return f.Add(143, { 0, aSurface, 1, aBoundary });
      },
      36.0 },
  };
  for (const FaceCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Fixture aFixture;
    const int aDn = aCase.Build(aFixture);
    const TopoDS_Shape aShape = aFixture.Transfer(aDn);
    ASSERT_FALSE(aShape.IsNull()) << aFixture.Fails(aDn);
    EXPECT_EQ(aShape.ShapeType(), TopAbs_FACE);
    EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
    EXPECT_NEAR(IGESData_TestTools::Area(aShape), aCase.Area, 1.0e-5 * aCase.Area);
  }
}

// A cube as a B-Rep solid (186 with a shell of six faces, loops on shared
// edge and vertex lists): one valid closed solid, edges shared by faces.
TEST(IGESToBRep_CurveAndSurface, BRepSolidSharesItsEdges)
{
  Fixture aFixture;
  const double aSize = 2.0;
  std::vector<Value> aVertexParams{ 8 };
  for (int i = 0; i < 8; ++i)
    for (const int aBit : { 1, 2, 4 })
      aVertexParams.push_back((i & aBit) != 0 ? aSize : 0.0);
  const int aVertices = aFixture.Add(502, aVertexParams, 1);
  auto pointOf = [&](const int theIndex) {
    const int i = theIndex - 1;
    return gp_XYZ((i & 1) ? aSize : 0.0, (i & 2) ? aSize : 0.0, (i & 4) ? aSize : 0.0);
  };
  // Vertex cycles seen from outside, counter-clockwise, with outward normals.
  const std::vector<std::pair<std::vector<int>, gp_XYZ>> aFaces = {
    { { 1, 3, 4, 2 }, gp_XYZ(0, 0, -1) }, { { 5, 6, 8, 7 }, gp_XYZ(0, 0, 1) }, { { 1, 2, 6, 5 }, gp_XYZ(0, -1, 0) },
    { { 3, 7, 8, 4 }, gp_XYZ(0, 1, 0) },  { { 1, 5, 7, 3 }, gp_XYZ(-1, 0, 0) }, { { 2, 4, 8, 6 }, gp_XYZ(1, 0, 0) },
  };
  std::vector<std::pair<int, int>> anEdges;
  for (const auto& aFace : aFaces)
    for (size_t k = 0; k < 4; ++k)
    {
      const int a = aFace.first[k], b = aFace.first[(k + 1) % 4];
      if (std::find(anEdges.begin(), anEdges.end(), std::make_pair(b, a)) == anEdges.end())
        anEdges.emplace_back(a, b);
    }
  ASSERT_EQ(anEdges.size(), 12u);
  std::vector<Value> anEdgeParams{ 12 };
  for (const auto& anEdge : anEdges)
  {
    const int aLine = addLine(aFixture, pointOf(anEdge.first), pointOf(anEdge.second));
    for (const int aValue : { aLine, aVertices, anEdge.first, aVertices, anEdge.second })
      anEdgeParams.push_back(aValue);
  }
  const int anEdgeList = aFixture.Add(504, anEdgeParams, 1);
  std::vector<Value> aShellParams{ 6 };
  for (const auto& aFace : aFaces)
  {
    const gp_XYZ& aN = aFace.second;
    const double aD = aN.Dot(pointOf(aFace.first[0]));
    const int aPlane = aFixture.Add(108, { aN.X(), aN.Y(), aN.Z(), aD, 0, 0.0, 0.0, 0.0, 0.0 });
    std::vector<Value> aLoopParams{ 4 };
    for (size_t k = 0; k < 4; ++k)
    {
      const int a = aFace.first[k], b = aFace.first[(k + 1) % 4];
      const auto aForward = std::find(anEdges.begin(), anEdges.end(), std::make_pair(a, b));
      const auto aBackward = std::find(anEdges.begin(), anEdges.end(), std::make_pair(b, a));
      const bool isForward = aForward != anEdges.end();
      const int anIndex = 1 + int((isForward ? aForward : aBackward) - anEdges.begin());
      for (const int aValue : { 0, anEdgeList, anIndex, isForward ? 1 : 0, 0 })
        aLoopParams.push_back(aValue);
    }
    const int aLoop = aFixture.Add(508, aLoopParams, 1);
    const int aFaceDn = aFixture.Add(510, { aPlane, 1, 1, aLoop }, 1);
    aShellParams.push_back(aFaceDn);
    aShellParams.push_back(1);
  }
  const int aShell = aFixture.Add(514, aShellParams, 1);
  const int aSolidDn = aFixture.Add(186, { aShell, 1, 0 });

  const TopoDS_Shape aSolid = aFixture.Transfer(aSolidDn);
  ASSERT_FALSE(aSolid.IsNull()) << aFixture.Fails(aSolidDn);
  EXPECT_EQ(aSolid.ShapeType(), TopAbs_SOLID);
  EXPECT_EQ(count(aSolid, TopAbs_FACE), 6);
  TopTools_IndexedMapOfShape anEdgeMap, aVertexMap;
  TopExp::MapShapes(aSolid, TopAbs_EDGE, anEdgeMap);
  TopExp::MapShapes(aSolid, TopAbs_VERTEX, aVertexMap);
  EXPECT_EQ(anEdgeMap.Extent(), 12);
  EXPECT_EQ(aVertexMap.Extent(), 8);
  EXPECT_TRUE(BRepCheck_Analyzer(aSolid).IsValid());
  EXPECT_NEAR(IGESData_TestTools::Area(aSolid), 6.0 * aSize * aSize, 1.0e-9);
  GProp_GProps aVolume;
  for (TopExp_Explorer anExp(aSolid, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
    BRepGProp_Face aGFace(aFace);
    BRepGProp_Domain aDomain(aFace);
    aVolume.Add(BRepGProp_Vinert(aGFace, aDomain, gp::Origin()));
  }
  EXPECT_NEAR(aVolume.Mass(), aSize * aSize * aSize, 1.0e-9);
}

namespace
{
} // namespace

// "read.iges.bspline.continuity": inner knots are removed where the shape
// allows it, else the curve is split there (1 and 2); 0 reads as given.
TEST(IGESToBRep_CurveAndSurface, ContinuityRemovesKnotsOrSplits)
{
  const std::vector<gp_XYZ> aCorner{ gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0) };
  const std::vector<gp_XYZ> aStraight{ gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(2, 0, 0) };
  // x = t over [0, 2]: the poles are the averages of three knots.
  const std::vector<gp_XYZ> aStraightCubic{ gp_XYZ(0, 0, 0),       gp_XYZ(1.0 / 3, 0, 0), gp_XYZ(2.0 / 3, 0, 0),
                                            gp_XYZ(4.0 / 3, 0, 0), gp_XYZ(5.0 / 3, 0, 0), gp_XYZ(2, 0, 0) };
  struct Row
  {
    const char* Name;
    int Continuity;
    int Degree;
    std::vector<double> Knots;
    std::vector<gp_XYZ> Poles;
    int NbEdges;
    double Length;
  };
  const std::vector<Row> aRows = {
    { "CornerAsRead", 0, 1, { 0, 0, 1, 2, 2 }, aCorner, 1, 2.0 },
    { "CornerSplitForC1", 1, 1, { 0, 0, 1, 2, 2 }, aCorner, 2, 2.0 },
    { "StraightKnotRemovedForC1", 1, 1, { 0, 0, 1, 2, 2 }, aStraight, 1, 2.0 },
    { "DoubleKnotOfAStraightCubicRemovedForC2", 2, 3, { 0, 0, 0, 0, 1, 1, 2, 2, 2, 2 }, aStraightCubic, 1, 2.0 },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    StaticValue aValue("read.iges.bspline.continuity", aRow.Continuity, "1");
    Fixture aFixture;
    const int aDn =
      aFixture.Add(126, bsplineCurve(aRow.Degree, aRow.Knots, std::vector<double>(aRow.Poles.size(), 1.0), aRow.Poles));
    const TopoDS_Shape aShape = aFixture.Transfer(aDn);
    ASSERT_FALSE(aShape.IsNull()) << aFixture.Fails(aDn);
    EXPECT_EQ(count(aShape, TopAbs_EDGE), aRow.NbEdges);
    EXPECT_NEAR(length(aShape), aRow.Length, 1.0e-9);
  }
}

// "read.surfacecurve.mode" picks the curves of a boundary: the preferred
// one (falling back to the other when it is unusable), 2D or 3D first, or
// one kind only.
TEST(IGESToBRep_CurveAndSurface, SurfaceCurveModeChoosesTheBoundaryCurves)
{
  struct Row
  {
    const char* Name;
    int Mode;
    bool IsParameterCurveBroken;
    bool HasModelCurve;
    bool GivesFace;
    bool IsOffset = false; //!< the parameter curve is an offset curve, which has no B-spline form
  };
  const std::vector<Row> aRows = {
    { "PreferredParameterCurveBrokenFallsBack", 0, true, true, true },
    { "ModelSpaceFirst", 3, true, true, true },
    { "ParameterSpaceOnlyFailsWhenBroken", -2, true, true, false },
    { "ParameterSpaceOnly", -2, false, true, true },
    { "ModelSpaceOnlyWithoutModelCurve", -3, false, false, false },
    { "ParameterSpaceWithoutModelCurve", 0, false, false, true },
    { "ParameterCurveWithoutBSplineFormFallsBack", 0, true, true, true, true },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    StaticValue aValue("read.surfacecurve.mode", aRow.Mode);
    Fixture aFixture;
    const int aSurface = addSquareSurface(aFixture, 10.0);
    const int aModelLoop = addLoop(aFixture, { gp_XY(2, 2), gp_XY(8, 2), gp_XY(8, 8), gp_XY(2, 8) });
    const int anOffset =
      aFixture.Add(130, { addLine(aFixture, gp_XYZ(0.2, 0.2, 0), gp_XYZ(0.8, 0.2, 0)), 1, 0, 0, 0.1, 0.0, 0.0, 0.0,
                          0.0, 0.0, 1.0, 0.0, 0.6 });
    const int aParameterLoop = aRow.IsOffset ? anOffset
                             : aRow.IsParameterCurveBroken
                                 ? aFixture.Add(126, bsplineCurve(0, { 0, 1, 2 }, { 1, 1, 1 },
                                                                  { gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0) }))
                                 : addLoop(aFixture, { gp_XY(0.2, 0.2), gp_XY(0.8, 0.2), gp_XY(0.8, 0.8),
                                                       gp_XY(0.2, 0.8) });
    const int aBoundary =
      aFixture.Add(142, { 1, aSurface, aParameterLoop, aRow.HasModelCurve ? aModelLoop : 0, 1 });
    const int aDn = aFixture.Add(144, { aSurface, 1, 0, aBoundary });
    const TopoDS_Shape aShape = aFixture.Transfer(aDn);
    EXPECT_EQ(!aShape.IsNull(), aRow.GivesFace) << aFixture.Fails(aDn);
    if (aShape.IsNull())
      continue;
    EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
    EXPECT_NEAR(IGESData_TestTools::Area(aShape), 36.0, 36.0e-5);
  }
}

// A transfer the user stops gives no shape and no fail.
TEST(IGESToBRep_CurveAndSurface, UserBreakStopsTheTransfer)
{
  struct Stopped : public Message_ProgressIndicator
  {
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
    Standard_Boolean UserBreak() override { return Standard_True; }
  };
  Fixture aFixture;
  const int aDn = addSquareSurface(aFixture, 1.0);
  IGESToBRep_CurveAndSurface aTool(aFixture.Model);
  EXPECT_TRUE(aTool.TransferGeometry(aFixture.Model->EntityByDirNumber(aDn), new Stopped()).IsNull());
  EXPECT_EQ(aFixture.Fails(aDn), "");
}
