// Real STEP and IGES files written to IGES in both representations
// (trimmed surfaces and boundary representation), with and without
// parameter-space curves, and read back by the IGES reader: the same faces,
// every face meshed, the same area and volume, closed where the source is.
#include "IGESRead_TestTools.hxx"
#include "IGESWrite_TestTools.hxx"
#include "StepWrite_TestTools.hxx"

#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <Bnd_Box.hxx>
#include <BRep_Tool.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>

#include <cctype>
#include <filesystem>
#include <algorithm>
#include <tuple>

using namespace IGESWrite_TestTools;

namespace
{
  //! The shape a file of tests/data reads as, by the reader of its format.
  TopoDS_Shape readSource(const std::string& theFile)
  {
    const std::string aPath = std::string(ZELVORA_TEST_DATA) + "/" + theFile;
    if (theFile.find(".igs") != std::string::npos)
    {
      IGESControl_Reader aReader;
      if (aReader.ReadFile(aPath.c_str()) != IFSelect_RetDone)
        return TopoDS_Shape();
      aReader.TransferRoots();
      return aReader.OneShape();
    }
    return StepWrite_TestTools::Read(aPath);
  }

  //! Edges bounding one face only, as a shell's border (seams and
  //! degenerated edges are not).
  int nbFreeEdges(const TopoDS_Shape& theShape)
  {
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors(theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    int aCount = 0;
    for (int i = 1; i <= anEdgeFaces.Extent(); ++i)
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeFaces.FindKey(i));
      if (BRep_Tool::Degenerated(anEdge) || anEdgeFaces(i).Extent() != 1)
        continue;
      if (!BRep_Tool::IsClosed(anEdge, TopoDS::Face(anEdgeFaces(i).First())))
        ++aCount;
    }
    return aCount;
  }

  //! Meshes theShape as batch conversion does by default (a deflection of
  //! a thousandth of its box's diagonal, 20 degrees); the faces left without
  //! triangles.
  int nbUnmeshedFaces(const TopoDS_Shape& theShape)
  {
    Bnd_Box aBox;
    BRepBndLib::Add(theShape, aBox);
    const double aDeflection = 0.001 * std::sqrt(aBox.SquareExtent());
    BRepMesh_IncrementalMesh(theShape, aDeflection, Standard_False, 20.0 * M_PI / 180.0);
    int aCount = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLocation;
      if (BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLocation).IsNull())
        ++aCount;
    }
    return aCount;
  }

  //! A sample and the parameters it is written with.
  using Row = std::tuple<const char*, int, int>; //!< file, write.iges.brep.mode, write.surfacecurve.mode

  class IGESControl_WriterSamples : public WriteParams, public ::testing::WithParamInterface<Row>
  {
  };

  TEST_P(IGESControl_WriterSamples, ReadBackWhole)
  {
    const std::string aFile = std::get<0>(GetParam());
    Interface_Static::SetIVal("write.iges.brep.mode", std::get<1>(GetParam()));
    const bool isWith2d = std::get<2>(GetParam()) != 0;
    Interface_Static::SetIVal("write.surfacecurve.mode", isWith2d ? 1 : 0);

    const TopoDS_Shape aSource = readSource(aFile);
    ASSERT_FALSE(aSource.IsNull());
    const StepWrite_TestTools::Measures aBefore = StepWrite_TestTools::Measure(aSource);
    ASSERT_GT(aBefore.NbFaces, 0);
    // Faces of triangles alone have no IGES form: the writer writes their
    // facets instead.
    int aNbMeshFaces = 0, aNbFacets = 0;
    for (TopExp_Explorer anExp(aSource, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLocation;
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      if (!BRep_Tool::Surface(aFace, aLocation).IsNull())
        continue;
      ++aNbMeshFaces;
      if (const quorvane::handle<Poly_Triangulation> aMesh = BRep_Tool::Triangulation(aFace, aLocation))
        aNbFacets += aMesh->NbTriangles();
    }

    TempFile aWritten("sample.igs");
    {
      IGESControl_Writer aWriter;
      ASSERT_TRUE(aWriter.AddShape(aSource));
      ASSERT_TRUE(aWriter.Write(aWritten.Path().c_str()));
    }
    if (isWith2d)
    {
      // Each curve on a surface carries its parameter-space curve in the
      // bytes, whatever a reader could make without it.
      const Model aModel = judgeAndRead(aWritten.Path());
      for (const Entity& aCurve : entitiesOfType(aModel, 142))
      {
        EXPECT_NE(0, integer(aCurve, 3)) << "D" << aModel->Number(aCurve) * 2 - 1;
        EXPECT_EQ(1, integer(aCurve, 5));
      }
    }

    IGESControl_Reader aReader;
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(aWritten.Path().c_str()));
    aReader.TransferRoots();
    const TopoDS_Shape aRead = aReader.OneShape();
    ASSERT_FALSE(aRead.IsNull());
    const StepWrite_TestTools::Measures anAfter = StepWrite_TestTools::Measure(aRead);
    EXPECT_EQ(aBefore.NbFaces - aNbMeshFaces + aNbFacets, anAfter.NbFaces)
      << IGESRead_TestTools::TransferMessages(aReader);
    if (aNbMeshFaces > 0)
      return;
    EXPECT_NEAR(aBefore.Area, anAfter.Area, 1e-5 * aBefore.Area);
    int aNbSolids = 0;
    for (TopExp_Explorer anExp(aSource, TopAbs_SOLID); anExp.More(); anExp.Next())
      ++aNbSolids;
    const int aNbFree = nbFreeEdges(aSource);
    if (aNbSolids > 0 && aNbFree == 0)
      EXPECT_NEAR(aBefore.Volume, anAfter.Volume, 1e-5 * std::abs(aBefore.Volume));
    if (aNbFree == 0)
      EXPECT_EQ(0, nbFreeEdges(aRead));
    EXPECT_EQ(0, nbUnmeshedFaces(aRead));
  }

  //! The point of a plane (190, parameterised: location, normal, reference
  //! direction) at (u, v): the location plus u along the reference
  //! direction and v along normal x reference.
  gp_XYZ planePoint(const Model& theModel, const Entity& thePlane, const double theU, const double theV)
  {
    const auto aVector = [&](const int theNum) {
      const Entity aPoint = theModel->EntityByDirNumber(integer(thePlane, theNum));
      return gp_XYZ(real(aPoint, 1), real(aPoint, 2), real(aPoint, 3));
    };
    const gp_XYZ aNormal = aVector(2), aReference = aVector(3);
    return aVector(1) + aReference * theU + aNormal.Crossed(aReference) * theV;
  }

  // A boundary representation's loops carry, for each spline edge on a
  // plane, a parameter curve running with the edge's model-space curve: at
  // equal fractions of their ranges the two meet (a reader pairs them so).
  // Rational arcs of nist_ctc_02 whose stored parameter curves are
  // polynomial fits at another pace were written 1.8 mm apart. (Circular
  // arcs (100) run by angle, which no spline parameter curve can match.)
  TEST_F(WriteParams, LoopParameterCurvesOnPlanesRunWithTheirEdges)
  {
    Interface_Static::SetIVal("write.iges.brep.mode", 1);
    Interface_Static::SetIVal("write.surfacecurve.mode", 1);
    const TopoDS_Shape aSource = readSource("samples/step/nist_ctc_02_asme1_ap242-e2.stp");
    ASSERT_FALSE(aSource.IsNull());
    TempFile aWritten("loops.igs");
    {
      IGESControl_Writer aWriter;
      ASSERT_TRUE(aWriter.AddShape(aSource));
      ASSERT_TRUE(aWriter.Write(aWritten.Path().c_str()));
    }
    const Model aModel = judgeAndRead(aWritten.Path());
    int aNbCurves = 0;
    double aWorst = 0.0;
    for (const Entity& aFace : entitiesOfType(aModel, 510))
    {
      const Entity aSurface = aModel->EntityByDirNumber(integer(aFace, 1));
      if (aSurface->TypeNumber() != 190)
        continue;
      for (int aLoopNum = 0; aLoopNum < integer(aFace, 2); ++aLoopNum)
      {
        const Entity aLoop = aModel->EntityByDirNumber(integer(aFace, 4 + aLoopNum));
        for (int i = 0, aNum = 2; i < integer(aLoop, 1); ++i)
        {
          const int aNbParam = integer(aLoop, aNum + 4);
          const Entity aList = aModel->EntityByDirNumber(integer(aLoop, aNum + 1));
          const Entity anEdgeCurve = integer(aLoop, aNum) != 0
                                     ? Entity()
                                     : aModel->EntityByDirNumber(integer(aList, 2 + 5 * (integer(aLoop, aNum + 2) - 1)));
          if (!anEdgeCurve.IsNull() && anEdgeCurve->TypeNumber() == 126 && aNbParam == 1)
          {
            const Entity aParamCurve = aModel->EntityByDirNumber(integer(aLoop, aNum + 6));
            EXPECT_EQ(126, aParamCurve->TypeNumber());
            const Curve126 aCurve2d(aParamCurve);
            // Both run the edge's own way, whichever way the loop uses it.
            ++aNbCurves;
            for (int k = 0; k <= 16; ++k)
            {
              const double aF = k / 16.0;
              const gp_XYZ aUV = aCurve2d.Value(aCurve2d.First + (aCurve2d.Last - aCurve2d.First) * aF);
              const gp_XYZ aOn = planePoint(aModel, aSurface, aUV.X(), aUV.Y());
              aWorst = std::max(aWorst, (aOn - curvePoint(aModel, anEdgeCurve, aF)).Modulus());
            }
          }
          aNum += 5 + 2 * aNbParam;
        }
      }
    }
    EXPECT_GT(aNbCurves, 50);
    EXPECT_LT(aWorst, 1.0e-3);
  }

  // Every STEP and IGES sample with faces (ATS1-out.stp holds no shape for
  // the shape reader, sample_ansys.igs points only); of the impeller its
  // first 28 faces, as the whole takes too long for one test.
  const char* const THE_SAMPLES[] = {
    "samples/step/base_interface_AP203.STEP", "samples/step/base_interface_AP214.STEP",
    "samples/step/dm1-id-214.stp", "samples/step/io1-cm-214.stp", "samples/step/nist_ctc_01_asme1_ap203.stp",
    "samples/step/nist_ctc_01_asme1_ap242-e1.stp", "samples/step/nist_ctc_02_asme1_ap242-e2.stp",
    "samples/step/nist_ctc_03_asme1_ap242-e2.stp", "samples/step/nist_ctc_05_asme1_rd.stp",
    "samples/step/nist_ftc_07_asme1_rd.stp", "samples/step/nist_ftc_10_asme1_ap242-e2.stp",
    "samples/step/nist_ftc_11_asme1_rb.stp", "samples/step/sg1-c5-214.stp", "iges/impeller_first_28.igs",
  };

  std::string rowName(const ::testing::TestParamInfo<Row>& theInfo)
  {
    std::string aName = std::filesystem::path(std::get<0>(theInfo.param)).filename().string();
    for (char& aChar : aName)
      if (!std::isalnum(static_cast<unsigned char>(aChar)))
        aChar = '_';
    return aName + (std::get<1>(theInfo.param) == 0 ? "_trimmed" : "_brep")
         + (std::get<2>(theInfo.param) == 0 ? "_3d" : "_2d");
  }

  INSTANTIATE_TEST_SUITE_P(EveryMode, IGESControl_WriterSamples,
                           ::testing::Combine(::testing::ValuesIn(THE_SAMPLES), ::testing::Values(1), ::testing::Values(1)),
                           rowName);

  // Without parameter curves the reader projects the edges on their faces.
  INSTANTIATE_TEST_SUITE_P(Projected, IGESControl_WriterSamples,
                           ::testing::Combine(::testing::ValuesIn(THE_SAMPLES), ::testing::Values(1), ::testing::Values(0)),
                           rowName);

  // Trimmed surfaces (144) share no edges: the reader sews the faces of a
  // solid back into a shell.
  INSTANTIATE_TEST_SUITE_P(TrimmedSurfaces, IGESControl_WriterSamples,
                           ::testing::Combine(::testing::ValuesIn(THE_SAMPLES), ::testing::Values(0),
                                              ::testing::Values(0, 1)),
                           rowName);
}
