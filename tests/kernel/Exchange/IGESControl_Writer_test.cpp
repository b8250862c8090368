#include "Exchange_TestTools.hxx"
#include "IGESWrite_TestTools.hxx"
#include "StepWrite_TestTools.hxx"
#include "../Algorithms/FaceAreas.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepToIGES_Translator.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESData_IGESWriter.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESToBRep_CurveAndSurface.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

using namespace IGESWrite_TestTools;

namespace
{
  int nbFaces(const TopoDS_Shape& theShape)
  {
    int aCount = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      ++aCount;
    return aCount;
  }

  TopoDS_Shape placed(const TopoDS_Shape& theShape)
  {
    gp_Trsf aTrsf;
    aTrsf.SetRotation(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0.5)), 0.7);
    aTrsf.SetTranslationPart(gp_Vec(4, -5, 6));
    return BRepBuilderAPI_Transform(theShape, aTrsf, Standard_True).Shape();
  }

  //! A rational B-spline patch with a bump, trimmed inside its bounds.
  TopoDS_Face splineFace()
  {
    TColgp_Array2OfPnt aPoles(1, 4, 1, 3);
    TColStd_Array2OfReal aWeights(1, 4, 1, 3);
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        aPoles(i, j) = gp_Pnt(10.0 * i, 8.0 * j, (i == 2 && j == 2) ? 6.0 : 0.5 * i * j);
        aWeights(i, j) = (i == 3 && j == 2) ? 2.5 : 1.0;
      }
    TColStd_Array1OfReal aUKnots(1, 3), aVKnots(1, 2);
    TColStd_Array1OfInteger aUMults(1, 3), aVMults(1, 2);
    aUKnots(1) = 0.0; aUKnots(2) = 0.4; aUKnots(3) = 1.0;
    aUMults(1) = 3; aUMults(2) = 1; aUMults(3) = 3;
    aVKnots(1) = 0.0; aVKnots(2) = 2.0;
    aVMults(1) = 3; aVMults(2) = 3;
    const quorvane::handle<Geom_BSplineSurface> aSurface =
      new Geom_BSplineSurface(aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, 2, 2);
    return BRepBuilderAPI_MakeFace(aSurface, 0.1, 0.9, 0.3, 1.7, 1e-7).Face();
  }

  TopoDS_Shape torusShell()
  {
    const quorvane::handle<Geom_ToroidalSurface> aTorus =
      new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(1, 1, 1), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0)), 8.0, 2.0);
    TopoDS_Shell aShell;
    BRep_Builder aBuilder;
    aBuilder.MakeShell(aShell);
    aBuilder.Add(aShell, BRepBuilderAPI_MakeFace(aTorus, 1e-7).Face());
    return aShell;
  }

  //! Writes theShape with the current parameters; the model read back.
  Model writeShape(const TopoDS_Shape& theShape, const std::string& theName)
  {
    IGESControl_Writer aWriter;
    EXPECT_TRUE(aWriter.AddShape(theShape));
    TempFile aFile(theName);
    EXPECT_TRUE(aWriter.Write(aFile.Path().c_str()));
    return judgeAndRead(aFile.Path());
  }

  //! The point of an analytic surface (190-198, parameterised form) or a 128.
  gp_XYZ surfacePoint(const Model& theModel, const Entity& theSurface, const double theU, const double theV)
  {
    if (theSurface->TypeNumber() == 128)
      return Surface128(theSurface).Value(theU, theV);
    EXPECT_EQ(1, theSurface->FormNumber());
    auto aVector = [&](const int theNum) {
      const Entity anEntity = theModel->EntityByDirNumber(integer(theSurface, theNum));
      return gp_XYZ(real(anEntity, 1), real(anEntity, 2), real(anEntity, 3));
    };
    const gp_XYZ aCentre = aVector(1);
    const int aType = theSurface->TypeNumber();
    const gp_XYZ aZ = aType == 196 ? aVector(3) : aVector(2);
    const int aRefNum = aType == 190 ? 3 : aType == 192 ? 4 : aType == 194 ? 5 : aType == 196 ? 4 : 5;
    const gp_XYZ aX = aVector(aRefNum);
    const gp_XYZ aY = aZ ^ aX;
    const gp_XYZ aRadial = aX * std::cos(theU) + aY * std::sin(theU);
    switch (aType)
    {
      case 190: return aCentre + aX * theU + aY * theV;
      case 192: return aCentre + aRadial * real(theSurface, 3) + aZ * theV;
      case 194:
        return aCentre + aRadial * (real(theSurface, 3) + theV * std::tan(real(theSurface, 4) * M_PI / 180.0)) + aZ * theV;
      case 196: return aCentre + (aRadial * std::cos(theV) + aZ * std::sin(theV)) * real(theSurface, 2);
      case 198:
        return aCentre + aRadial * (real(theSurface, 3) + real(theSurface, 4) * std::cos(theV))
             + aZ * (real(theSurface, 4) * std::sin(theV));
      default: ADD_FAILURE() << "no surface: type " << aType; return gp_XYZ();
    }
  }

  gp_XYZ onSurface(const Model& theModel, const Entity& theSurface, const Entity& theCurve2d, const double theF)
  {
    const gp_XYZ aUV = curvePoint(theModel, theCurve2d, theF);
    EXPECT_EQ(0.0, aUV.Z());
    return surfacePoint(theModel, theSurface, aUV.X(), aUV.Y());
  }

  using Residual = std::function<double(const gp_XYZ&)>;

  //! A shape written as trimmed surfaces, the distance of a point to the
  //! shape's surfaces, and the types its surfaces are written as.
  struct TrimmedCase
  {
    TopoDS_Shape Shape;
    size_t NbWith2d;
    Residual OnShape;
    std::set<int> SurfaceTypes;
  };

  TrimmedCase trimmedCase(const std::string& theName)
  {
    if (theName == "box")
    {
      const gp_Pnt aBoxCorner(-5, 2, 1);
      return { BRepPrimAPI_MakeBox(aBoxCorner, 10, 20, 30).Shape(), 6, [aBoxCorner](const gp_XYZ& p) {
                const gp_XYZ aLow = aBoxCorner.XYZ(), aHigh = aLow + gp_XYZ(10, 20, 30);
                double aBest = 1e300;
                for (int i = 1; i <= 3; ++i)
                  aBest = std::min({ aBest, std::abs(p.Coord(i) - aLow.Coord(i)), std::abs(p.Coord(i) - aHigh.Coord(i)) });
                return aBest;
              }, { 190 } };
    }
    if (theName == "cylinder_on_a_tilted_axis")
    {
      const gp_Ax2 aTilted(gp_Pnt(3, 2, 1), gp_Dir(0.3, -0.4, 1), gp_Dir(1, 0, -0.3));
      return { BRepPrimAPI_MakeCylinder(aTilted, 5, 12).Shape(), 3, [aTilted](const gp_XYZ& p) {
                const gp_XYZ aD = p - aTilted.Location().XYZ();
                const double aH = aD * aTilted.Direction().XYZ();
                const double aR = (aD - aTilted.Direction().XYZ() * aH).Modulus();
                return std::min({ std::abs(aR - 5.0), std::abs(aH), std::abs(aH - 12.0) });
              }, { 190, 192 } };
    }
    if (theName == "sphere")
      return { BRepPrimAPI_MakeSphere(7).Shape(), 1, [](const gp_XYZ& p) { return std::abs(p.Modulus() - 7.0); }, { 196 } };
    const TopoDS_Face aSplineFace = splineFace();
    const quorvane::handle<Geom_Surface> aSplineSurface = BRep_Tool::Surface(aSplineFace);
    const Residual onSpline = [aSplineSurface](const gp_XYZ& p) {
      double aBest = 1e300;
      for (int i = 0; i <= 200; ++i)
        for (int j = 0; j <= 200; ++j)
          aBest = std::min(aBest, (aSplineSurface->Value(i / 200.0, 2.0 * j / 200.0).XYZ() - p).Modulus());
      return aBest;
    };
    if (theName == "rational_spline_face")
      return { aSplineFace, 1, onSpline, { 128 } };
    // Its surface is written reversed, the boundary mapped with it.
    if (theName == "reversed_spline_face")
      return { aSplineFace.Reversed(), 1, onSpline, { 128 } };
    ADD_FAILURE() << "no shape " << theName;
    return { TopoDS_Shape(), 0, Residual(), {} };
  }

  //! One test per shape (or edge) of a table, named by its row.
  class WriteRow : public WriteParams, public ::testing::WithParamInterface<const char*>
  {
  };

  std::string rowName(const ::testing::TestParamInfo<const char*>& theInfo) { return theInfo.param; }

  class TrimmedFaces : public WriteRow
  {
  };

  TEST_P(TrimmedFaces, HaveClosedBoundariesOnTheirSurfaces)
  {
    Interface_Static::SetIVal("write.iges.brep.mode", 0);
    const TrimmedCase aCase = trimmedCase(GetParam());
    ASSERT_FALSE(aCase.Shape.IsNull());
    const Model aModel = writeShape(aCase.Shape, "trimmed.igs");
    const std::vector<Entity> aFaces = entitiesOfType(aModel, 144);
    ASSERT_EQ(size_t(nbFaces(aCase.Shape)), aFaces.size());
    // Several faces are one group whose members depend on it.
    EXPECT_EQ(aFaces.size() > 1 ? 1u : 0u, entitiesOfType(aModel, 402, 7).size());
    size_t aNbWith2d = 0;
    for (const Entity& aFace : aFaces)
    {
      EXPECT_EQ(aFaces.size() > 1 ? 2 : 0, aFace->SubordinateStatus());
      const Entity aSurface = aModel->EntityByDirNumber(integer(aFace, 1));
      // Analytic surfaces keep their own form; the others are splines.
      ASSERT_EQ(1u, aCase.SurfaceTypes.count(aSurface->TypeNumber())) << aSurface->TypeNumber();
      if (aSurface->TypeNumber() == 128)
      {
        const Surface128 aSpline(aSurface);
        for (double aU : { 0.0, 0.37, 1.0 })
          for (double aV : { 0.0, 0.61, 1.0 })
          {
            const gp_XYZ aPoint =
              aSpline.Value(aSpline.U1 + aU * (aSpline.U2 - aSpline.U1), aSpline.V1 + aV * (aSpline.V2 - aSpline.V1));
            EXPECT_LT(aCase.OnShape(aPoint), aCase.Shape.ShapeType() == TopAbs_FACE ? 0.05 : 1e-7);
          }
      }
      ASSERT_EQ(1, integer(aFace, 2));
      const Entity aBoundary = aModel->EntityByDirNumber(integer(aFace, 4));
      ASSERT_EQ(142, aBoundary->TypeNumber());
      EXPECT_EQ(integer(aFace, 1), integer(aBoundary, 2));
      const std::vector<Entity> aCurves3d = members(aModel, aModel->EntityByDirNumber(integer(aBoundary, 4)));
      expectClosedChain(aModel, aCurves3d, 1e-7);
      for (const Entity& aCurve : aCurves3d)
        EXPECT_LT(aCase.OnShape(curvePoint(aModel, aCurve, 0.5)), 1e-7);
      // Without a parameter curve only the 3D one is offered.
      if (integer(aBoundary, 3) == 0)
      {
        EXPECT_EQ(2, integer(aBoundary, 5));
        continue;
      }
      EXPECT_EQ(1, integer(aBoundary, 5));
      ++aNbWith2d;
      const std::vector<Entity> aCurves2d = members(aModel, aModel->EntityByDirNumber(integer(aBoundary, 3)));
      expectClosedChain(aModel, aCurves2d, 1e-7);
      if (aCurves2d.size() != aCurves3d.size())
      {
        // Degenerated edges have a parameter curve only: each point of
        // the parameter curves still lies on the boundary in space.
        for (const Entity& aCurve2d : aCurves2d)
          for (const double aF : { 0.0, 0.5, 1.0 })
          {
            double aBest = 1e300;
            for (const Entity& aCurve3d : aCurves3d)
              aBest = std::min(aBest, distanceToCurve(aModel, aCurve3d, onSurface(aModel, aSurface, aCurve2d, aF)));
            EXPECT_LT(aBest, 0.05);
          }
        continue;
      }
      for (size_t i = 0; i < aCurves2d.size(); ++i)
      {
        EXPECT_EQ(5, aCurves2d[i]->UseFlag());
        EXPECT_LT((onSurface(aModel, aSurface, aCurves2d[i], 0.0) - curvePoint(aModel, aCurves3d[i], 0.0)).Modulus(), 1e-7);
        EXPECT_LT((onSurface(aModel, aSurface, aCurves2d[i], 1.0) - curvePoint(aModel, aCurves3d[i], 1.0)).Modulus(), 1e-7);
        EXPECT_LT(distanceToCurve(aModel, aCurves3d[i], onSurface(aModel, aSurface, aCurves2d[i], 0.5)), 0.05);
        if (aSurface->TypeNumber() != 128)
          EXPECT_LT(aCase.OnShape(onSurface(aModel, aSurface, aCurves2d[i], 0.5)), 1e-7);
      }
    }
    EXPECT_EQ(aCase.NbWith2d, aNbWith2d);
  }

  INSTANTIATE_TEST_SUITE_P(WriteParams, TrimmedFaces,
                           ::testing::Values("box", "cylinder_on_a_tilted_axis", "sphere", "rational_spline_face",
                                             "reversed_spline_face"),
                           rowName);

  //! A shape written as a boundary representation in a unit: the types of
  //! its surfaces (in any order) and its number of solids.
  struct SolidCase
  {
    TopoDS_Shape Shape;
    int Unit;
    std::vector<int> SurfaceTypes;
    int NbSolids;
  };

  SolidCase solidCase(const std::string& theName)
  {
    if (theName == "placed_box")
      return { placed(BRepPrimAPI_MakeBox(10, 20, 30).Shape()), 2, { 190 }, 1 };
    if (theName == "cylinder_in_inches")
      return { placed(BRepPrimAPI_MakeCylinder(25.4, 50.8).Shape()), 1, { 190, 192 }, 1 };
    if (theName == "cone_in_metres")
      return { BRepPrimAPI_MakeCone(30, 10, 40).Shape(), 6, { 190, 194 }, 1 };
    if (theName == "sphere")
      return { BRepPrimAPI_MakeSphere(7).Shape(), 2, { 196 }, 1 };
    if (theName == "torus_shell")
      return { torusShell(), 2, { 198 }, 0 };
    if (theName == "spline_face_shell")
    {
      TopoDS_Shell aShell;
      BRep_Builder().MakeShell(aShell);
      BRep_Builder().Add(aShell, splineFace());
      return { aShell, 2, { 128 }, 0 };
    }
    ADD_FAILURE() << "no shape " << theName;
    return { TopoDS_Shape(), 0, {}, 0 };
  }

  class Solids : public WriteRow
  {
  };

  TEST_P(Solids, AreBoundaryRepresentationsWithConsistentLoops)
  {
    Interface_Static::SetIVal("write.iges.brep.mode", 1);
    const SolidCase aCase = solidCase(GetParam());
    ASSERT_FALSE(aCase.Shape.IsNull());
    Interface_Static::SetIVal("write.iges.unit", aCase.Unit);
    const Model aModel = writeShape(aCase.Shape, "brep.igs");
    EXPECT_EQ(aCase.Unit, aModel->GlobalSection().UnitFlag());
    EXPECT_EQ(0u, entitiesOfType(aModel, 144).size());
    EXPECT_EQ(size_t(aCase.NbSolids), entitiesOfType(aModel, 186).size());
    const std::vector<Entity> aShells = entitiesOfType(aModel, 514);
    ASSERT_EQ(1u, aShells.size());
    EXPECT_EQ(aCase.NbSolids == 1 ? 1 : 0, aShells.front()->SubordinateStatus());
    const std::vector<Entity> aFaces = entitiesOfType(aModel, 510);
    ASSERT_EQ(size_t(nbFaces(aCase.Shape)), aFaces.size());
    ASSERT_EQ(int(aFaces.size()), integer(aShells.front(), 1));

    for (const Entity& aFace : aFaces)
    {
      const Entity aSurface = aModel->EntityByDirNumber(integer(aFace, 1));
      EXPECT_NE(aCase.SurfaceTypes.end(),
                std::find(aCase.SurfaceTypes.begin(), aCase.SurfaceTypes.end(), aSurface->TypeNumber()))
        << aSurface->TypeNumber();
      for (int aLoopNum = 0; aLoopNum < integer(aFace, 2); ++aLoopNum)
      {
        const Entity aLoop = aModel->EntityByDirNumber(integer(aFace, 4 + aLoopNum));
        ASSERT_EQ(508, aLoop->TypeNumber());
        // Each edge from its start to its end as the loop runs.
        std::vector<std::pair<gp_XYZ, gp_XYZ>> aRun;
        int aNum = 2;
        for (int anEdge = 0; anEdge < integer(aLoop, 1); ++anEdge)
        {
          const int aType = integer(aLoop, aNum), anIndex = integer(aLoop, aNum + 2);
          const bool isForward = integer(aLoop, aNum + 3) == 1;
          const Entity aList = aModel->EntityByDirNumber(integer(aLoop, aNum + 1));
          const int aNbCurves = integer(aLoop, aNum + 4);
          gp_XYZ aStart, anEnd;
          if (aType == 1)
          {
            ASSERT_EQ(502, aList->TypeNumber());
            aStart = anEnd = gp_XYZ(real(aList, 3 * anIndex - 1), real(aList, 3 * anIndex), real(aList, 3 * anIndex + 1));
          }
          else
          {
            ASSERT_EQ(504, aList->TypeNumber());
            const int aBase = 2 + 5 * (anIndex - 1);
            const Entity aCurve = aModel->EntityByDirNumber(integer(aList, aBase));
            auto aVertex = [&](const int theListNum, const int theIndexNum) {
              const Entity aVertices = aModel->EntityByDirNumber(integer(aList, theListNum));
              const int i = integer(aList, theIndexNum);
              return gp_XYZ(real(aVertices, 3 * i - 1), real(aVertices, 3 * i), real(aVertices, 3 * i + 1));
            };
            const gp_XYZ aFirst = aVertex(aBase + 1, aBase + 2), aLast = aVertex(aBase + 3, aBase + 4);
            EXPECT_LT((curvePoint(aModel, aCurve, 0.0) - aFirst).Modulus(), 1e-7);
            EXPECT_LT((curvePoint(aModel, aCurve, 1.0) - aLast).Modulus(), 1e-7);
            aStart = isForward ? aFirst : aLast;
            anEnd = isForward ? aLast : aFirst;
            for (int k = 0; k < aNbCurves; ++k)
            {
              // The parameter curve runs with the edge's curve.
              const Entity aCurve2d = aModel->EntityByDirNumber(integer(aLoop, aNum + 6 + 2 * k));
              EXPECT_LT((onSurface(aModel, aSurface, aCurve2d, 0.0) - aFirst).Modulus(), 1e-7);
              EXPECT_LT((onSurface(aModel, aSurface, aCurve2d, 1.0) - aLast).Modulus(), 1e-7);
              EXPECT_LT(distanceToCurve(aModel, aCurve, onSurface(aModel, aSurface, aCurve2d, 0.5)), 1e-2);
            }
          }
          EXPECT_EQ(1, aNbCurves) << "every edge has its parameter curve";
          aRun.emplace_back(aStart, anEnd);
          aNum += 5 + 2 * aNbCurves;
        }
        EXPECT_EQ(aLoop->NbParams(), aNum - 1);
        for (size_t i = 0; i < aRun.size(); ++i)
          EXPECT_LT((aRun[i].second - aRun[(i + 1) % aRun.size()].first).Modulus(), 1e-7) << "edge " << i;
      }
    }
  }

  INSTANTIATE_TEST_SUITE_P(WriteParams, Solids,
                           ::testing::Values("placed_box", "cylinder_in_inches", "cone_in_metres", "sphere", "torus_shell",
                                             "spline_face_shell"),
                           rowName);

  //! A length unit of write.iges.unit, written in one mode (write.iges.brep.mode).
  struct UnitCase
  {
    const char* Name;
    int Unit;
    const char* UnitName;
    double MMPerUnit;
  };

  const UnitCase THE_UNITS[] = {
    { "inch", 1, "IN", 25.4 }, { "millimetre", 2, "MM", 1.0 }, { "metre", 6, "M", 1000.0 }, { "centimetre", 10, "CM", 10.0 },
  };

  class Lengths : public WriteParams, public ::testing::WithParamInterface<std::tuple<UnitCase, int>>
  {
  };

  TEST_P(Lengths, AreWrittenInTheChosenUnit)
  {
    const UnitCase& aCase = std::get<0>(GetParam());
    const int aMode = std::get<1>(GetParam());
    Interface_Static::SetIVal("write.precision.mode", 2);
    Interface_Static::SetRVal("write.precision.val", 0.0254);
    Interface_Static::SetIVal("write.iges.brep.mode", aMode);
    Interface_Static::SetIVal("write.iges.unit", aCase.Unit);
    const Model aModel = writeShape(BRepPrimAPI_MakeBox(gp_Pnt(-254, 0, 0), 508, 254, 127).Shape(), "unit.igs");
    const IGESData_GlobalSection& aGlobal = aModel->GlobalSection();
    EXPECT_EQ(aCase.Unit, aGlobal.UnitFlag());
    EXPECT_STREQ(aCase.UnitName, aGlobal.UnitName()->ToCString());
    EXPECT_NEAR(254.0 / aCase.MMPerUnit, aGlobal.MaxCoord(), 1e-9 * 254.0);
    EXPECT_NEAR(0.0254 / aCase.MMPerUnit, aGlobal.Resolution(), 1e-15);
    // The corner far from the origin, wherever the writer put it.
    const std::vector<Entity> aLines = entitiesOfType(aModel, 110);
    ASSERT_FALSE(aLines.empty());
    double aMaxX = -1e300;
    for (const Entity& aLine : aLines)
      aMaxX = std::max({ aMaxX, real(aLine, 1), real(aLine, 4) });
    EXPECT_NEAR(254.0 / aCase.MMPerUnit, aMaxX, 1e-9 * 254.0);
  }

  INSTANTIATE_TEST_SUITE_P(WriteParams, Lengths, ::testing::Combine(::testing::ValuesIn(THE_UNITS), ::testing::Values(0, 1)),
                           [](const ::testing::TestParamInfo<std::tuple<UnitCase, int>>& theInfo) {
                             return std::string(std::get<0>(theInfo.param).Name)
                                  + (std::get<1>(theInfo.param) == 0 ? "_trimmed" : "_brep");
                           });

  TEST_F(WriteParams, SurfaceCurveModeZeroLeavesOutParameterCurves)
  {
    Interface_Static::SetIVal("write.surfacecurve.mode", 0);
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    Interface_Static::SetIVal("write.iges.brep.mode", 0);
    Model aModel = writeShape(aBox, "nocurves0.igs");
    ASSERT_EQ(6u, entitiesOfType(aModel, 142).size());
    for (const Entity& aBoundary : entitiesOfType(aModel, 142))
    {
      EXPECT_EQ(0, integer(aBoundary, 3));
      EXPECT_EQ(2, integer(aBoundary, 5));
    }
    for (const Entity& aCurve : entitiesOfType(aModel, 126))
      EXPECT_NE(5, aCurve->UseFlag());

    Interface_Static::SetIVal("write.iges.brep.mode", 1);
    aModel = writeShape(aBox, "nocurves1.igs");
    ASSERT_EQ(6u, entitiesOfType(aModel, 508).size());
    for (const Entity& aLoop : entitiesOfType(aModel, 508))
      for (int anEdge = 0; anEdge < integer(aLoop, 1); ++anEdge)
        EXPECT_EQ(0, integer(aLoop, 2 + 5 * anEdge + 4));
    EXPECT_EQ(0u, entitiesOfType(aModel, 126).size());
  }

  //! A free edge and the IGES type it is written as.
  struct EdgeCase
  {
    TopoDS_Edge Edge;
    int Type;
  };

  EdgeCase edgeCase(const std::string& theName)
  {
    const gp_Ax2 aTilted(gp_Pnt(1, 2, 3), gp_Dir(0.2, 0.9, 0.4), gp_Dir(1, 0, -0.5));
    if (theName == "segment")
      return { BRepBuilderAPI_MakeEdge(gp_Pnt(1, 2, 3), gp_Pnt(-4, 5, 6)).Edge(), 110 };
    if (theName == "flat_arc")
      return { BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(1, 1, 5), gp_Dir(0, 0, 1)), 4), 0.5, 2.5).Edge(), 100 };
    if (theName == "tilted_arc")
      return { BRepBuilderAPI_MakeEdge(gp_Circ(aTilted, 3), -1.0, 4.0).Edge(), 100 };
    if (theName == "tilted_circle")
      return { BRepBuilderAPI_MakeEdge(gp_Circ(aTilted, 3)).Edge(), 100 };
    if (theName == "reversed_arc")
      return { TopoDS::Edge(BRepBuilderAPI_MakeEdge(gp_Circ(aTilted, 3), 0.3, 2.0).Edge().Reversed()), 100 };
    if (theName == "ellipse_arc")
      return { BRepBuilderAPI_MakeEdge(quorvane::handle<Geom_Curve>(new Geom_Ellipse(aTilted, 5, 2)), 0.2, 2.9).Edge(), 126 };
    if (theName == "spline")
    {
      TColgp_Array1OfPnt aPoles(1, 4);
      aPoles(1) = gp_Pnt(0, 0, 0); aPoles(2) = gp_Pnt(1, 3, 1); aPoles(3) = gp_Pnt(4, -2, 2); aPoles(4) = gp_Pnt(6, 1, 0);
      TColStd_Array1OfReal aKnots(1, 2);
      TColStd_Array1OfInteger aMults(1, 2);
      aKnots(1) = 0.0; aKnots(2) = 3.0; aMults(1) = aMults(2) = 4;
      const quorvane::handle<Geom_Curve> aSpline = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
      return { BRepBuilderAPI_MakeEdge(aSpline).Edge(), 126 };
    }
    ADD_FAILURE() << "no edge " << theName;
    return { TopoDS_Edge(), 0 };
  }

  class FreeCurves : public WriteRow
  {
  };

  TEST_P(FreeCurves, FollowTheirEdges)
  {
    Interface_Static::SetIVal("write.iges.brep.mode", 0);
    const EdgeCase aCase = edgeCase(GetParam());
    ASSERT_FALSE(aCase.Edge.IsNull());
    const Model aModel = writeShape(aCase.Edge, "edge.igs");
    const std::vector<Entity> aCurves = entitiesOfType(aModel, aCase.Type);
    ASSERT_EQ(1u, aCurves.size());
    EXPECT_EQ(0, aCurves.front()->SubordinateStatus());
    // The written curve runs from the edge's first vertex to its last, as the edge is.
    const gp_XYZ aFirst = BRep_Tool::Pnt(TopExp::FirstVertex(aCase.Edge, Standard_True)).XYZ();
    const gp_XYZ aLast = BRep_Tool::Pnt(TopExp::LastVertex(aCase.Edge, Standard_True)).XYZ();
    EXPECT_LT((curvePoint(aModel, aCurves.front(), 0.0) - aFirst).Modulus(), 1e-9);
    EXPECT_LT((curvePoint(aModel, aCurves.front(), 1.0) - aLast).Modulus(), 1e-9);
    Standard_Real aF = 0.0, aL = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(aCase.Edge, aF, aL);
    double aBest = 1e300;
    const gp_XYZ aMiddle = curvePoint(aModel, aCurves.front(), 0.37);
    for (int i = 0; i <= 4000; ++i)
      aBest = std::min(aBest, (aCurve->Value(aF + (aL - aF) * i / 4000.0).XYZ() - aMiddle).Modulus());
    EXPECT_LT(aBest, 5e-3);
  }

  INSTANTIATE_TEST_SUITE_P(WriteParams, FreeCurves,
                           ::testing::Values("segment", "flat_arc", "tilted_arc", "tilted_circle", "reversed_arc",
                                             "ellipse_arc", "spline"),
                           rowName);

  TEST_F(WriteParams, WiresStayClosedChainsAndVerticesPoints)
  {
    Interface_Static::SetIVal("write.iges.brep.mode", 0);
    // A closed wire with an edge against its direction stays a closed chain;
    // a vertex is a point.
    const TopoDS_Vertex aA = BRepBuilderAPI_MakeVertex(gp_Pnt(0, 0, 0)).Vertex();
    const TopoDS_Vertex aB = BRepBuilderAPI_MakeVertex(gp_Pnt(10, 0, 0)).Vertex();
    const TopoDS_Vertex aC = BRepBuilderAPI_MakeVertex(gp_Pnt(10, 10, 0)).Vertex();
    TopoDS_Wire aWire;
    BRep_Builder().MakeWire(aWire);
    BRep_Builder().Add(aWire, BRepBuilderAPI_MakeEdge(aA, aB).Edge());
    BRep_Builder().Add(aWire, BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(10, 5, 0), gp_Dir(0, 0, 1)), 5), aB, aC).Edge());
    BRep_Builder().Add(aWire, BRepBuilderAPI_MakeEdge(aA, aC).Edge().Reversed());
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound(aCompound);
    BRep_Builder().Add(aCompound, aWire);
    BRep_Builder().Add(aCompound, BRepBuilderAPI_MakeVertex(gp_Pnt(7, -8, 9)).Vertex());
    const Model aModel = writeShape(aCompound, "wire.igs");
    const std::vector<Entity> aComposites = entitiesOfType(aModel, 102);
    ASSERT_EQ(1u, aComposites.size());
    const std::vector<Entity> aChain = members(aModel, aComposites.front());
    ASSERT_EQ(3u, aChain.size());
    expectClosedChain(aModel, aChain, 1e-9);
    const std::vector<Entity> aPoints = entitiesOfType(aModel, 116);
    ASSERT_EQ(1u, aPoints.size());
    EXPECT_EQ(7.0, real(aPoints.front(), 1));
    EXPECT_EQ(-8.0, real(aPoints.front(), 2));
    EXPECT_EQ(9.0, real(aPoints.front(), 3));
  }

  // IGES has no entity for a mesh: a face of triangles alone is written as
  // its facets, which read back as one closed shell of plane faces. Only a
  // face without a triangle of area is skipped, counted and named.
  TEST_F(WriteParams, TriangulationOnlyFacesAreWrittenAsTheirFacets)
  {
    const TopoDS_Shape aMeshed = Exchange_TestTools::MakeBox(10.0);
    TopoDS_Compound aMixed;
    BRep_Builder().MakeCompound(aMixed);
    BRep_Builder().Add(aMixed, aMeshed);
    BRep_Builder().Add(aMixed, BRepPrimAPI_MakeBox(gp_Pnt(20, 0, 0), 5, 5, 5).Shape());
    struct Case { const char* Name; TopoDS_Shape Shape; int NbFaces; double Volume; };
    const Case aCases[] = {
      { "meshed box only", aMeshed, 12, 1000.0 },
      { "meshed and exact boxes", aMixed, 18, 1125.0 },
    };
    for (const int aMode : { 0, 1 })
      for (const Case& aCase : aCases)
      {
        SCOPED_TRACE(std::string(aCase.Name) + (aMode == 0 ? " trimmed" : " brep"));
        Interface_Static::SetIVal("write.iges.brep.mode", aMode);
        const Model aModel = new IGESData_IGESModel();
        BRepToIGES_Translator aTranslator(aModel);
        EXPECT_NE(0, aTranslator.TransferShape(aCase.Shape));
        EXPECT_EQ(0, aTranslator.NbSkippedTriangulations());
        EXPECT_EQ(size_t(aCase.NbFaces), entitiesOfType(aModel, aMode == 0 ? 144 : 510).size());

        TempFile aFile("facets.igs");
        {
          IGESControl_Writer aWriter;
          ASSERT_TRUE(aWriter.AddShape(aCase.Shape));
          ASSERT_TRUE(aWriter.Write(aFile.Path().c_str()));
        }
        IGESControl_Reader aReader;
        ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(aFile.Path().c_str()));
        aReader.TransferRoots();
        const TopoDS_Shape aRead = aReader.OneShape();
        TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
        TopExp::MapShapesAndAncestors(aRead, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
        int aNbFaces = 0, aNbFree = 0;
        for (TopExp_Explorer anExp(aRead, TopAbs_FACE); anExp.More(); anExp.Next())
          ++aNbFaces;
        for (int i = 1; i <= anEdgeFaces.Extent(); ++i)
          aNbFree += anEdgeFaces(i).Extent() == 1 ? 1 : 0;
        EXPECT_EQ(aCase.NbFaces, aNbFaces);
        EXPECT_EQ(0, aNbFree) << "the facets close up";
        EXPECT_NEAR(aCase.Volume, StepWrite_TestTools::Measure(aRead).Volume, 1e-6 * aCase.Volume);
      }

    // A mesh whose triangles have no area makes no facet: nothing to
    // write, the writer fails, says why, and an earlier file stays.
    TopoDS_Face aFlat = Exchange_TestTools::MakeQuad({ gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(3, 0, 0) },
                                                     gp::DZ());
    for (const int aMode : { 0, 1 })
    {
      Interface_Static::SetIVal("write.iges.brep.mode", aMode);
      const Model aModel = new IGESData_IGESModel();
      BRepToIGES_Translator aTranslator(aModel);
      EXPECT_EQ(0, aTranslator.TransferShape(aFlat));
      EXPECT_EQ(1, aTranslator.NbSkippedTriangulations());
      EXPECT_EQ(0, aModel->NbEntities()) << "nothing is left behind";
    }
    TempFile aFile("skipped.igs");
    { std::ofstream(aFile.Path()) << "earlier"; }
    IGESControl_Writer aWriter;
    EXPECT_FALSE(aWriter.AddShape(aFlat));
    EXPECT_FALSE(aWriter.Write(aFile.Path().c_str()));
    EXPECT_EQ("earlier", IGESData_TestTools::ReadBytes(aFile.Path()));
  }

  //! A shape written in one mode and unit: one test each, so that the
  //! heavy table spreads over the processors.
  struct RoundTripCase
  {
    const char* Name;
    int Mode; //!< write.iges.brep.mode
    int Unit; //!< write.iges.unit
  };

  TopoDS_Shape roundTripShape(const std::string& theName)
  {
    if (theName == "placed_box")
      return placed(BRepPrimAPI_MakeBox(10, 20, 30).Shape());
    if (theName == "tilted_cylinder")
      return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(3, 2, 1), gp_Dir(0.3, -0.4, 1), gp_Dir(1, 0, -0.3)), 5, 12).Shape();
    if (theName == "sphere")
      return BRepPrimAPI_MakeSphere(7).Shape();
    if (theName == "cone")
      return BRepPrimAPI_MakeCone(30, 10, 40).Shape();
    if (theName == "torus")
      return torusShell();
    if (theName == "spline_face")
    {
      TopoDS_Shell aShell;
      BRep_Builder().MakeShell(aShell);
      BRep_Builder().Add(aShell, splineFace());
      return aShell;
    }
    if (theName == "reversed_spline_face")
      return splineFace().Reversed();
    ADD_FAILURE() << "no shape " << theName;
    return TopoDS_Shape();
  }

  std::vector<RoundTripCase> roundTripCases()
  {
    std::vector<RoundTripCase> aCases;
    for (const int aMode : { 0, 1 })
      for (const int aUnit : { 2, 1 })
        for (const char* aName : { "placed_box", "tilted_cylinder", "sphere", "cone", "torus", "spline_face",
                                   "reversed_spline_face" })
          aCases.push_back({ aName, aMode, aUnit });
    return aCases;
  }

  class WriteRoundTrip : public WriteParams, public ::testing::WithParamInterface<RoundTripCase>
  {
  };

  TEST_P(WriteRoundTrip, ShapesReadBackWithTheirFacesAndAreas)
  {
    const RoundTripCase& aCase = GetParam();
    const TopoDS_Shape aShape = roundTripShape(aCase.Name);
    Interface_Static::SetIVal("write.iges.brep.mode", aCase.Mode);
    Interface_Static::SetIVal("write.iges.unit", aCase.Unit);
    const Model aModel = writeShape(aShape, "roundtrip.igs");
    IGESToBRep_CurveAndSurface aReader(aModel);
    TopoDS_Compound aRead;
    BRep_Builder().MakeCompound(aRead);
    // Groups are the read actor's: their members are read one by one here.
    std::function<void(const Entity&)> aRead1 = [&](const Entity& theEntity) {
      if (theEntity->TypeNumber() == 402)
      {
        for (const Entity& aMember : members(aModel, theEntity, 1))
          aRead1(aMember);
        return;
      }
      const TopoDS_Shape aShape1 = aReader.TransferGeometry(theEntity);
      EXPECT_FALSE(aShape1.IsNull()) << "type " << theEntity->TypeNumber();
      if (!aShape1.IsNull())
        BRep_Builder().Add(aRead, aShape1);
    };
    for (int i = 1; i <= aModel->NbEntities(); ++i)
      if (aModel->Entity(i)->SubordinateStatus() == 0 && aModel->Entity(i)->UseFlag() == 0)
        aRead1(aModel->Entity(i));
    EXPECT_EQ(nbFaces(aShape), nbFaces(aRead));
    const double anArea = FaceAreas(aShape);
    EXPECT_NEAR(anArea, FaceAreas(aRead), 1e-5 * anArea);
  }

  INSTANTIATE_TEST_SUITE_P(Shapes, WriteRoundTrip, ::testing::ValuesIn(roundTripCases()),
                           [](const ::testing::TestParamInfo<RoundTripCase>& theInfo) {
                             return std::string(theInfo.param.Name) + (theInfo.param.Mode == 0 ? "_trimmed" : "_brep")
                                  + (theInfo.param.Unit == 1 ? "_inches" : "_mm");
                           });

  //! A band of a cylinder (radius 5, height 4) bounded by its two circles
  //! alone: each wire goes round the period, no seam joins them.
  TopoDS_Face bandWithoutSeam()
  {
    const quorvane::handle<Geom_CylindricalSurface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 5.0);
    BRep_Builder aBuilder;
    TopoDS_Face aFace;
    aBuilder.MakeFace(aFace, aCylinder, 1e-7);
    for (const double aV : { 0.0, 4.0 })
    {
      TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, aV), gp_Dir(0, 0, 1)), 5.0)).Edge();
      aBuilder.UpdateEdge(aCircle, new Geom2d_Line(gp_Pnt2d(0.0, aV), gp_Dir2d(1.0, 0.0)), aFace, 1e-7);
      TopoDS_Wire aWire;
      aBuilder.MakeWire(aWire);
      // The lower circle runs with u, the upper one against it.
      aBuilder.Add(aWire, aV == 0.0 ? aCircle : TopoDS::Edge(aCircle.Reversed()));
      aBuilder.Add(aFace, aWire);
    }
    return aFace;
  }

  TEST_F(WriteParams, FacesRoundAPeriodAreWrittenWithASeam)
  {
    const TopoDS_Face aBand = bandWithoutSeam();
    // (Without its seam the face has no inside even for area integration.)
    const double anArea = 2.0 * M_PI * 5.0 * 4.0;
    for (const int aMode : { 0, 1 })
    {
      SCOPED_TRACE(aMode == 0 ? "trimmed" : "brep");
      Interface_Static::SetIVal("write.iges.brep.mode", aMode);
      // A boundary representation is written for shells.
      TopoDS_Shell aShell;
      BRep_Builder().MakeShell(aShell);
      BRep_Builder().Add(aShell, aBand);
      const Model aModel = new IGESData_IGESModel();
      BRepToIGES_Translator aTranslator(aModel);
      ASSERT_NE(0, aTranslator.TransferShape(aMode == 0 ? TopoDS_Shape(aBand) : TopoDS_Shape(aShell)));
      EXPECT_EQ(0, aTranslator.NbFacesWithoutSeam());
      // The caller's face names what was written for it.
      EXPECT_NE(0, aTranslator.DirNumberOf(aBand));
      // One loop: circle, seam, circle, seam.
      if (aMode == 1)
      {
        const std::vector<Entity> aLoops = entitiesOfType(aModel, 508);
        ASSERT_EQ(1u, aLoops.size());
        EXPECT_EQ(4, integer(aLoops.front(), 1));
      }
      else
        EXPECT_EQ(0, integer(entitiesOfType(aModel, 144).front(), 3)) << "no inner boundary";
      TempFile aFile("band.igs");
      std::ofstream aStream(aFile.Path());
      ASSERT_TRUE(IGESData_IGESWriter::Print(aModel, aStream));
      aStream.close();
      IGESControl_Reader aReader;
      ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(aFile.Path().c_str()));
      aReader.TransferRoots();
      const TopoDS_Shape aRead = aReader.OneShape();
      EXPECT_EQ(1, nbFaces(aRead));
      EXPECT_NEAR(anArea, FaceAreas(aRead), 1e-5 * anArea);
    }
    // The caller's face is left as it was.
    EXPECT_EQ(2, aBand.NbChildren());
  }

  TEST_F(WriteParams, TheFnesVariantIsRefused)
  {
    IGESControl_Writer aWriter;
    ASSERT_TRUE(aWriter.AddShape(BRepPrimAPI_MakeBox(1, 2, 3).Shape()));
    TempFile aFile("fnes.igs");
    EXPECT_FALSE(aWriter.Write(aFile.Path().c_str(), Standard_True));
    EXPECT_TRUE(IGESData_TestTools::ReadBytes(aFile.Path()).empty());
    std::ostringstream aStream;
    EXPECT_FALSE(aWriter.Write(aStream, Standard_True));
    EXPECT_TRUE(aStream.str().empty());
    EXPECT_TRUE(aWriter.Write(aFile.Path().c_str(), Standard_False));
    EXPECT_EQ(0, IGESData_TestTools::JudgeStructure(aFile.Path()));
  }

  TEST_F(WriteParams, UserBreakStopsTheTransfer)
  {
    const Model aModel = new IGESData_IGESModel();
    BRepToIGES_Translator aTranslator(aModel);
    aTranslator.SetProgress(new IGESData_TestTools::BreakingProgress());
    EXPECT_EQ(0, aTranslator.TransferShape(BRepPrimAPI_MakeBox(1, 2, 3).Shape()));
    EXPECT_TRUE(aTranslator.IsAborted());
    EXPECT_EQ(0, aModel->NbEntities());
  }
}
