#ifndef BRepTools_TestShapes_HeaderFile
#define BRepTools_TestShapes_HeaderFile

// Shapes with sharing, location chains, meshes and geometry of every kind,
// and a structural comparison, for the tests of the shape formats and the
// documents that store shapes.

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BinTools.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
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
#include <Precision.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax3.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax1.hxx>
#include <gp_Vec.hxx>

#include <Message.hxx>
#include <Message_Printer.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace BRepTools_TestShapes
{
  //! Counts the failure messages of the default messenger while alive and
  //! keeps them off the console.
  class FailCounter
  {
  public:
    FailCounter() : myPrinter(new Counter())
    {
      const quorvane::handle<Message_Messenger>& aMessenger = Message::DefaultMessenger();
      mySaved = aMessenger->Printers();
      aMessenger->ChangePrinters().Clear();
      aMessenger->AddPrinter(myPrinter);
    }
    ~FailCounter() { Message::DefaultMessenger()->ChangePrinters() = mySaved; }

    int NbFails() const { return myPrinter->NbFails; }
    std::string Last() const { return myPrinter->Last; }

  private:
    class Counter : public Message_Printer
    {
    public:
      using Message_Printer::Send;
      void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
                const Standard_Boolean = Standard_True) const override
      {
        std::lock_guard<std::mutex> aLock(myMutex);
        if (theGravity == Message_Fail)
          ++NbFails;
        Last = TCollection_AsciiString(theString).ToCString();
      }
      mutable std::mutex myMutex;
      mutable int NbFails = 0;
      mutable std::string Last;
    };
    quorvane::handle<Counter> myPrinter;
    Message_SequenceOfPrinters mySaved;
  };

  //! Every file of the corpus folder theFolder (under the test data).
  inline std::vector<std::filesystem::path> CorpusFiles(const std::string& theFolder)
  {
    std::vector<std::filesystem::path> aFiles;
    const std::filesystem::path aDir = std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / theFolder;
    for (const auto& anEntry : std::filesystem::directory_iterator(aDir))
      if (anEntry.is_regular_file())
        aFiles.push_back(anEntry.path());
    std::sort(aFiles.begin(), aFiles.end());
    return aFiles;
  }

  inline std::string FileBytes(const std::filesystem::path& thePath)
  {
    std::ifstream aStream(thePath, std::ios::binary);
    std::ostringstream aData;
    aData << aStream.rdbuf();
    return aData.str();
  }

  //! The two encodings of the shape files.
  enum class Encoding
  {
    Text,
    Binary
  };

  inline std::string EncodingName(const testing::TestParamInfo<Encoding>& theInfo)
  {
    return theInfo.param == Encoding::Text ? "Text" : "Binary";
  }

  inline std::string WriteShape(const TopoDS_Shape& theShape, const Encoding theEncoding)
  {
    std::ostringstream aStream;
    const bool isWritten = theEncoding == Encoding::Text ? BRepTools::Write(theShape, aStream)
                                                         : BinTools::Write(theShape, aStream);
    EXPECT_TRUE(isWritten);
    return aStream.str();
  }

  inline bool ReadShape(const std::string& theData, const Encoding theEncoding, TopoDS_Shape& theShape)
  {
    std::istringstream aStream(theData);
    return theEncoding == Encoding::Text ? BRepTools::Read(theShape, aStream, BRep_Builder())
                                         : BinTools::Read(theShape, aStream);
  }

  //! A text file made from a valid one by replacing From by To, and what
  //! its reader must say.
  struct TextCase
  {
    const char* Name;
    const char* From;
    const char* To;
    const char* Reason; //!< a fragment of the failure message; null for a file that reads
  };

  //! Reads theBase patched by each case: a case with a reason fails with one
  //! message holding it and leaves the shape null; one without reads, and
  //! theCheck looks at the shape.
  template <size_t N, class TheCheck>
  void CheckTextCases(const std::string& theBase, const TextCase (&theCases)[N], TheCheck theCheck)
  {
    for (const TextCase& aCase : theCases)
    {
      SCOPED_TRACE(aCase.Name);
      std::string aData = theBase;
      const size_t aPos = aData.find(aCase.From);
      ASSERT_NE(std::string::npos, aPos);
      aData.replace(aPos, std::strlen(aCase.From), aCase.To);
      FailCounter aFails;
      TopoDS_Shape aRead;
      const bool isRead = ReadShape(aData, Encoding::Text, aRead);
      if (aCase.Reason == nullptr)
      {
        ASSERT_TRUE(isRead) << aFails.Last();
        theCheck(aRead);
        continue;
      }
      EXPECT_FALSE(isRead);
      EXPECT_TRUE(aRead.IsNull());
      EXPECT_EQ(1, aFails.NbFails());
      EXPECT_NE(std::string::npos, aFails.Last().find(aCase.Reason)) << aFails.Last();
    }
  }

  inline TopLoc_Location Translation(const double theX, const double theY, const double theZ)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theX, theY, theZ));
    return TopLoc_Location(aTrsf);
  }

  inline TopLoc_Location Rotation(const double theAngle)
  {
    gp_Trsf aTrsf;
    aTrsf.SetRotation(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), theAngle);
    return TopLoc_Location(aTrsf);
  }

  //! A unit cube as a solid: 6 faces sharing 12 edges and 8 vertices. Each
  //! face has a triangulation of 2 triangles (with UV and normals on the
  //! first face), each edge a 3D polygon and, per face using it, a polygon
  //! on that face's triangulation.
  inline TopoDS_Solid MeshedBox()
  {
    BRep_Builder aB;
    gp_Pnt aPnts[8];
    TopoDS_Vertex aV[8];
    for (int i = 0; i < 8; ++i)
    {
      aPnts[i] = gp_Pnt(i & 1, (i >> 1) & 1, (i >> 2) & 1);
      aB.MakeVertex(aV[i], aPnts[i], 1e-7 * (i + 1));
    }
    const int anEdgeEnds[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                   {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    TopoDS_Edge anEdges[12];
    for (int e = 0; e < 12; ++e)
    {
      NCollection_Array1<gp_Pnt> aPoly(1, 2);
      aPoly(1) = aPnts[anEdgeEnds[e][0]];
      aPoly(2) = aPnts[anEdgeEnds[e][1]];
      aB.MakeEdge(anEdges[e], new Poly_Polygon3D(aPoly));
      aB.UpdateEdge(anEdges[e], 1e-5 + e * 1e-6);
      aB.Range(anEdges[e], 0.0, 1.0 + e);
      aB.Add(anEdges[e], aV[anEdgeEnds[e][0]].Oriented(TopAbs_FORWARD));
      aB.Add(anEdges[e], aV[anEdgeEnds[e][1]].Oriented(TopAbs_REVERSED));
    }
    const int aFaces[6][4] = {{0, 5, 1, 4}, {2, 7, 3, 6}, {0, 9, 2, 8}, {1, 11, 3, 10}, {4, 10, 6, 8}, {5, 11, 7, 9}};
    TopoDS_Shell aShell;
    aB.MakeShell(aShell);
    for (int f = 0; f < 6; ++f)
    {
      // Corners of the face in loop order: start vertex of each edge along the loop.
      int aCorners[4];
      for (int k = 0; k < 4; ++k)
        aCorners[k] = anEdgeEnds[aFaces[f][k]][k < 2 ? 0 : 1];
      NCollection_Array1<gp_Pnt> aNodes(1, 4);
      for (int k = 0; k < 4; ++k)
        aNodes(k + 1) = aPnts[aCorners[k]];
      Poly_Array1OfTriangle aTris(1, 2);
      aTris(1) = Poly_Triangle(1, 2, 3);
      aTris(2) = Poly_Triangle(1, 3, 4);
      quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(aNodes, aTris);
      aTri->Deflection(0.01 * (f + 1));
      if (f == 0)
      {
        aTri->AddUVNodes();
        aTri->AddNormals();
        for (int k = 1; k <= 4; ++k)
        {
          aTri->SetUVNode(k, gp_Pnt2d(0.25 * k, 1.0 / 3.0 * k));
          aTri->SetNormal(k, gp_Dir(0, 0.6, -0.8));
        }
      }

      TopoDS_Wire aWire;
      aB.MakeWire(aWire);
      for (int k = 0; k < 4; ++k)
        aB.Add(aWire, k < 2 ? anEdges[aFaces[f][k]] : anEdges[aFaces[f][k]].Reversed());
      TopoDS_Face aFace;
      aB.MakeFace(aFace, aTri);
      aB.UpdateFace(aFace, 1e-6 * (f + 1));
      aB.Add(aFace, aWire);
      for (int k = 0; k < 4; ++k)
      {
        NCollection_Array1<Standard_Integer> anIdx(1, 2);
        anIdx(1) = k + 1;
        anIdx(2) = (k + 1) % 4 + 1;
        NCollection_Array1<Standard_Real> aParams(1, 2);
        aParams(1) = 0.0;
        aParams(2) = 0.1 * (k + 1);
        aB.UpdateEdge(anEdges[aFaces[f][k]], new Poly_PolygonOnTriangulation(anIdx, aParams), aTri, TopLoc_Location());
      }
      aB.Add(aShell, f == 5 ? aFace.Reversed() : TopoDS_Shape(aFace));
    }
    TopoDS_Solid aSolid;
    aB.MakeSolid(aSolid);
    aB.Add(aSolid, aShell);
    aShell.Closed(Standard_True);
    return aSolid;
  }

  //! A compound of two instances of one meshed box (one under a chain of
  //! two datums, one reversed), a vertex under a negative power of a datum,
  //! and an empty wire; the compound itself is placed too.
  inline TopoDS_Shape Assembly()
  {
    BRep_Builder aB;
    const TopoDS_Solid aBox = MeshedBox();
    const TopLoc_Location aT = Translation(10, 0, 0);
    const TopLoc_Location aR = Rotation(0.7);
    TopoDS_Compound aComp;
    aB.MakeCompound(aComp);
    aB.Add(aComp, aBox.Moved(aT));
    aB.Add(aComp, aBox.Moved(aR * aT).Reversed());
    TopoDS_Vertex aV;
    aB.MakeVertex(aV, gp_Pnt(-1.5, 1e-300, 123456.789), 0.5);
    aB.Add(aComp, aV.Moved(aT.Powered(-2)));
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    aB.Add(aComp, aWire.Oriented(TopAbs_INTERNAL));
    TopoDS_Compound aTop;
    aB.MakeCompound(aTop);
    aB.Add(aTop, aComp.Moved(Translation(0, 0, -3)));
    return aTop;
  }

  // Geometry of every kind the shape formats store.

  //! A right-handed frame in no particular direction: rebuilding it from its
  //! main and X directions moves its coordinates by an ulp, so only an exact
  //! read gives it back.
  inline gp_Ax3 TiltedFrame() { return gp_Ax3(gp_Pnt(1.5, -2.0, 0.25), gp_Dir(0.3, -0.5, 0.8), gp_Dir(0.6, 0.7, 0.1)); }
  //! The same, left-handed.
  inline gp_Ax3 LeftFrame()
  {
    gp_Ax3 aFrame = TiltedFrame();
    aFrame.YReverse();
    return aFrame;
  }

  template <class Array>
  Array Reals(std::initializer_list<double> theValues)
  {
    Array anArray(1, static_cast<int>(theValues.size()));
    int i = 1;
    for (const double aValue : theValues)
      anArray(i++) = aValue;
    return anArray;
  }

  inline TColStd_Array1OfInteger Ints(std::initializer_list<int> theValues)
  {
    TColStd_Array1OfInteger anArray(1, static_cast<int>(theValues.size()));
    int i = 1;
    for (const int aValue : theValues)
      anArray(i++) = aValue;
    return anArray;
  }

  inline TColgp_Array1OfPnt Poles3d(const int theNb, const double theScale = 1.0)
  {
    TColgp_Array1OfPnt aPoles(1, theNb);
    for (int i = 1; i <= theNb; ++i)
      aPoles(i) = gp_Pnt(theScale * i, std::sin(0.7 * i) / 3.0, 0.1 * i * i);
    return aPoles;
  }

  inline TColgp_Array1OfPnt2d Poles2d(const int theNb)
  {
    TColgp_Array1OfPnt2d aPoles(1, theNb);
    for (int i = 1; i <= theNb; ++i)
      aPoles(i) = gp_Pnt2d(0.3 * i, std::cos(0.9 * i) / 7.0);
    return aPoles;
  }

  //! A clamped cubic B-spline with 7 poles over [0, 4].
  inline quorvane::handle<Geom_BSplineCurve> CubicBSpline()
  {
    return new Geom_BSplineCurve(Poles3d(7), Reals<TColStd_Array1OfReal>({0.0, 1.0, 2.5, 3.0, 4.0}),
                                 Ints({4, 1, 1, 1, 4}), 3);
  }

  //! The 3D curves, one of each kind and form.
  inline std::vector<quorvane::handle<Geom_Curve>> EveryCurve()
  {
    const gp_Ax2 aFrame = TiltedFrame().Ax2();
    const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(aFrame, 2.5);
    // A closed periodic rational quadratic: 4 poles on a square.
    TColgp_Array1OfPnt aSquare(1, 4);
    aSquare(1) = gp_Pnt(0, 0, 0);
    aSquare(2) = gp_Pnt(1, 0, 0.5);
    aSquare(3) = gp_Pnt(1, 1, 0);
    aSquare(4) = gp_Pnt(0, 1, 0.5);
    const quorvane::handle<Geom_BSplineCurve> aPolyline =
      new Geom_BSplineCurve(Poles3d(4), Reals<TColStd_Array1OfReal>({0.0, 1.0, 2.0, 3.0}), Ints({2, 1, 1, 2}), 1);
    const quorvane::handle<Geom_Curve> aNested =
      new Geom_OffsetCurve(new Geom_TrimmedCurve(CubicBSpline(), 0.25, 3.75), -0.125, gp_Dir(0.2, 0.1, 1.0));
    return {
      new Geom_Line(gp_Ax1(gp_Pnt(0.1, 0.2, 0.3), gp_Dir(1.0, 2.0, 3.0))),
      aCircle,
      new Geom_Ellipse(aFrame, 3.0, 1.0 / 3.0),
      new Geom_Hyperbola(aFrame, 2.0, 0.7),
      new Geom_Parabola(aFrame, 0.75),
      new Geom_BezierCurve(Poles3d(4)),
      // Weights that do not divide out exactly: rational geometry keeps weighted poles.
      new Geom_BezierCurve(Poles3d(5), Reals<TColStd_Array1OfReal>({1.0, 1.1, 0.7, 3.3, 1.0})),
      CubicBSpline(),
      new Geom_BSplineCurve(aSquare, Reals<TColStd_Array1OfReal>({1.0, 2.0, 1.0, 2.0}),
                            Reals<TColStd_Array1OfReal>({0.0, 1.0, 2.0, 3.0, 4.0}), Ints({1, 1, 1, 1, 1}), 2, true),
      // Over the seam of the circle.
      new Geom_TrimmedCurve(aCircle, 5.5, 1.0),
      new Geom_TrimmedCurve(CubicBSpline(), 0.5, 3.5, Standard_False),
      new Geom_OffsetCurve(CubicBSpline(), 0.3, gp_Dir(0.0, 0.0, 1.0)),
      // A C0 basis, accepted when asked.
      new Geom_OffsetCurve(aPolyline, 0.2, gp_Dir(0.0, 0.0, 1.0), Standard_True),
      new Geom_TrimmedCurve(aNested, 1.0, 2.0),
    };
  }

  //! The plane curves, one of each kind and form.
  inline std::vector<quorvane::handle<Geom2d_Curve>> EveryCurve2d()
  {
    // An indirect frame: the curves turn clockwise.
    const gp_Ax22d aFrame(gp_Pnt2d(0.5, -0.25), gp_Dir2d(0.6, 0.8), gp_Dir2d(0.8, -0.6));
    const quorvane::handle<Geom2d_Circle> aCircle = new Geom2d_Circle(aFrame, 1.25);
    const quorvane::handle<Geom2d_BSplineCurve> aBSpline =
      new Geom2d_BSplineCurve(Poles2d(5), Reals<TColStd_Array1OfReal>({1.0, 1.0, 3.0, 1.0, 1.0}),
                              Reals<TColStd_Array1OfReal>({0.0, 0.5, 1.5, 2.0}), Ints({3, 1, 1, 3}), 2);
    TColgp_Array1OfPnt2d aLoop(1, 3);
    aLoop(1) = gp_Pnt2d(0, 0);
    aLoop(2) = gp_Pnt2d(1, 0);
    aLoop(3) = gp_Pnt2d(0, 1);
    return {
      new Geom2d_Line(gp_Pnt2d(0.0, 1.0 / 3.0), gp_Dir2d(1.0, 0.1)),
      aCircle,
      new Geom2d_Ellipse(aFrame, 2.0, 1.0),
      new Geom2d_Hyperbola(aFrame, 1.0, 2.0),
      new Geom2d_Parabola(aFrame, 0.3),
      new Geom2d_BezierCurve(Poles2d(3), Reals<TColStd_Array1OfReal>({1.0, 0.25, 1.0})),
      aBSpline,
      new Geom2d_BSplineCurve(aLoop, Reals<TColStd_Array1OfReal>({0.0, 1.0, 2.0, 3.0}), Ints({1, 1, 1, 1}), 1, true),
      new Geom2d_TrimmedCurve(aCircle, 1.0, 6.0, Standard_False),
      new Geom2d_OffsetCurve(aBSpline, -0.05),
    };
  }

  //! The surfaces, one of each kind and form.
  inline std::vector<quorvane::handle<Geom_Surface>> EverySurface()
  {
    const gp_Ax3 aFrame = TiltedFrame();
    TColgp_Array2OfPnt aNet(1, 4, 1, 5);
    TColStd_Array2OfReal aWeights(1, 4, 1, 5);
    for (int i = 1; i <= 4; ++i)
    {
      for (int j = 1; j <= 5; ++j)
      {
        aNet(i, j) = gp_Pnt(i, j, std::sin(0.5 * i + 0.3 * j));
        aWeights(i, j) = 1.0 + 0.1 * ((i + j) % 3);
      }
    }
    TColgp_Array2OfPnt aBezierNet(1, 3, 1, 2);
    TColStd_Array2OfReal aBezierWeights(1, 3, 1, 2);
    for (int i = 1; i <= 3; ++i)
    {
      for (int j = 1; j <= 2; ++j)
      {
        aBezierNet(i, j) = gp_Pnt(i, 2.0 * j, 0.1 * i * j);
        aBezierWeights(i, j) = i == 2 ? 2.0 : 1.0;
      }
    }
    // Periodic in u (4 poles: sum of mults 5 - last 1), clamped cubic in v.
    const quorvane::handle<Geom_BSplineSurface> aBSpline =
      new Geom_BSplineSurface(aNet, aWeights, Reals<TColStd_Array1OfReal>({0.0, 1.0, 2.0, 3.0, 4.0}),
                              Reals<TColStd_Array1OfReal>({0.0, 0.5, 1.0}), Ints({1, 1, 1, 1, 1}), Ints({4, 1, 4}), 2, 3,
                              Standard_True, Standard_False);
    const quorvane::handle<Geom_CylindricalSurface> aCylinder = new Geom_CylindricalSurface(aFrame, 2.0);
    TColgp_Array2OfPnt aCreased(1, 2, 1, 2);
    aCreased(1, 1) = gp_Pnt(0, 0, 0);
    aCreased(1, 2) = gp_Pnt(0, 1, 0);
    aCreased(2, 1) = gp_Pnt(1, 0, 0.25);
    aCreased(2, 2) = gp_Pnt(1, 1, 0);
    return {
      new Geom_Plane(aFrame),
      new Geom_Plane(LeftFrame()),
      aCylinder,
      new Geom_ConicalSurface(aFrame, 0.4, 1.5),
      new Geom_SphericalSurface(LeftFrame(), 3.0),
      new Geom_ToroidalSurface(aFrame, 5.0, 1.0),
      new Geom_SurfaceOfLinearExtrusion(new Geom_Ellipse(aFrame.Ax2(), 3.0, 1.0), gp_Dir(0.1, 0.0, 1.0)),
      new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(CubicBSpline(), 0.5, 3.5),
                                   gp_Ax1(gp_Pnt(0.0, -1.0, 0.0), gp_Dir(0.0, 0.0, 1.0))),
      new Geom_BezierSurface(aBezierNet, aBezierWeights),
      aBSpline,
      new Geom_RectangularTrimmedSurface(aCylinder, 1.0, 2.0, Standard_False),
      new Geom_RectangularTrimmedSurface(new Geom_Plane(aFrame), -1.0, 1.0, -2.0, 2.5),
      new Geom_RectangularTrimmedSurface(new Geom_SphericalSurface(aFrame, 1.0), 5.5, 1.0, -0.5, 0.5),
      new Geom_OffsetSurface(aBSpline, 0.5),
      new Geom_OffsetSurface(new Geom_BSplineSurface(aCreased, Reals<TColStd_Array1OfReal>({0.0, 1.0}),
                                                     Reals<TColStd_Array1OfReal>({0.0, 1.0}), Ints({2, 2}),
                                                     Ints({2, 2}), 1, 1),
                             -0.25, Standard_True),
    };
  }

  //! A compound holding the geometry of every kind on edges and faces
  //! (some placed by locations), a face bounded by edges with every kind
  //! of plane curve, a cylinder with a seam edge, a cone with a degenerated
  //! edge at its apex, one curve shared by two edges and one surface shared
  //! by two faces.
  inline TopoDS_Compound GeometryShape()
  {
    BRep_Builder aB;
    TopoDS_Compound aComp;
    aB.MakeCompound(aComp);

    int anIndex = 0;
    for (const quorvane::handle<Geom_Curve>& aCurve : EveryCurve())
    {
      TopoDS_Edge anEdge;
      aB.MakeEdge(anEdge, aCurve, anIndex % 3 == 1 ? Rotation(0.1 * anIndex) : TopLoc_Location(), 1e-7);
      const bool isBounded = !Precision::IsInfinite(aCurve->FirstParameter())
                          && !Precision::IsInfinite(aCurve->LastParameter());
      if (!isBounded)
        aB.Range(anEdge, -1.5, 0.75);
      aB.Add(aComp, anEdge);
      ++anIndex;
    }
    // Two edges on one line.
    const quorvane::handle<Geom_Curve> aShared = new Geom_Line(gp_Pnt(0, 0, 1), gp_Dir(1, 1, 0));
    for (const double aStart : {0.0, 2.0})
    {
      TopoDS_Edge anEdge;
      aB.MakeEdge(anEdge, aShared, 1e-7);
      aB.Range(anEdge, aStart, aStart + 2.0);
      aB.Add(aComp, anEdge);
    }

    anIndex = 0;
    for (const quorvane::handle<Geom_Surface>& aSurface : EverySurface())
    {
      TopoDS_Face aFace;
      aB.MakeFace(aFace, aSurface, anIndex % 4 == 2 ? Translation(0.5, -1.0, 2.0) : TopLoc_Location(), 1e-6);
      aB.NaturalRestriction(aFace, Standard_True);
      aB.Add(aComp, aFace);
      ++anIndex;
    }

    // A plane face bounded by edges known by their plane curves only.
    TopoDS_Face aPlaneFace;
    aB.MakeFace(aPlaneFace, new Geom_Plane(TiltedFrame()), Rotation(-0.4), 1e-7);
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    for (const quorvane::handle<Geom2d_Curve>& aCurve : EveryCurve2d())
    {
      TopoDS_Edge anEdge;
      aB.MakeEdge(anEdge);
      aB.UpdateEdge(anEdge, aCurve, aPlaneFace, 1e-7);
      const bool isBounded = !Precision::IsInfinite(aCurve->FirstParameter())
                          && !Precision::IsInfinite(aCurve->LastParameter());
      aB.Range(anEdge, isBounded ? aCurve->FirstParameter() : -0.5, isBounded ? aCurve->LastParameter() : 0.5);
      aB.Add(aWire, anEdge);
    }
    aB.Add(aPlaneFace, aWire);
    aB.Add(aComp, aPlaneFace);

    // A cylinder cut along its seam, and the same surface elsewhere.
    const gp_Ax3 aFrame = TiltedFrame();
    const quorvane::handle<Geom_CylindricalSurface> aCylinder = new Geom_CylindricalSurface(aFrame, 2.0);
    TopoDS_Face aCylinderFace;
    aB.MakeFace(aCylinderFace, aCylinder, 1e-7);
    TopoDS_Edge aSeam;
    aB.MakeEdge(aSeam, new Geom_Line(gp_Ax1(aFrame.Location().Translated(2.0 * gp_Vec(aFrame.XDirection())),
                                            aFrame.Direction())),
                1e-7);
    aB.UpdateEdge(aSeam, new Geom2d_Line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(0.0, 1.0)),
                  new Geom2d_Line(gp_Pnt2d(2.0 * M_PI, 0.0), gp_Dir2d(0.0, 1.0)), aCylinderFace, 1e-7);
    aB.Range(aSeam, 0.0, 3.0);
    TopoDS_Wire aSeamWire;
    aB.MakeWire(aSeamWire);
    aB.Add(aSeamWire, aSeam);
    aB.Add(aSeamWire, aSeam.Reversed());
    aB.Add(aCylinderFace, aSeamWire);
    aB.Add(aComp, aCylinderFace);
    TopoDS_Face anOtherFace;
    aB.MakeFace(anOtherFace, aCylinder, Translation(0.0, 0.0, 10.0), 1e-7);
    aB.Add(aComp, anOtherFace);

    // A cone with the degenerated edge of its apex.
    const quorvane::handle<Geom_ConicalSurface> aCone = new Geom_ConicalSurface(aFrame, 0.5, 1.0);
    TopoDS_Face aConeFace;
    aB.MakeFace(aConeFace, aCone, 1e-7);
    TopoDS_Edge anApex;
    aB.MakeEdge(anApex);
    aB.UpdateEdge(anApex, new Geom2d_Line(gp_Pnt2d(0.0, -1.0 / std::sin(0.5)), gp_Dir2d(1.0, 0.0)), aConeFace, 1e-7);
    aB.Degenerated(anApex, Standard_True);
    aB.Range(anApex, 0.0, 2.0 * M_PI);
    TopoDS_Vertex aTop;
    aB.MakeVertex(aTop, aCone->Apex(), 1e-7);
    aB.Add(anApex, aTop.Oriented(TopAbs_FORWARD));
    aB.Add(anApex, aTop.Oriented(TopAbs_REVERSED));
    TopoDS_Wire anApexWire;
    aB.MakeWire(anApexWire);
    aB.Add(anApexWire, anApex);
    aB.Add(aConeFace, anApexWire);
    aB.Add(aComp, aConeFace);
    return aComp;
  }

  inline bool SameBits(const gp_Pnt& theP, const gp_Pnt& theQ)
  {
    return theP.X() == theQ.X() && theP.Y() == theQ.Y() && theP.Z() == theQ.Z();
  }
  inline bool SameBits(const gp_Pnt2d& theP, const gp_Pnt2d& theQ)
  {
    return theP.X() == theQ.X() && theP.Y() == theQ.Y();
  }

  //! Expects theActual to be theExpected as stored: same class, range and
  //! points, bit for bit (3D or plane curves).
  template <class Curve>
  void ExpectSameCurve(const Curve& theExpected, const Curve& theActual)
  {
    ASSERT_EQ(std::string(typeid(theExpected).name()), std::string(typeid(theActual).name()));
    EXPECT_EQ(theExpected.FirstParameter(), theActual.FirstParameter());
    EXPECT_EQ(theExpected.LastParameter(), theActual.LastParameter());
    EXPECT_EQ(theExpected.IsPeriodic(), theActual.IsPeriodic());
    const double aFirst = std::max(theExpected.FirstParameter(), -2.0);
    const double aLast = std::min(theExpected.LastParameter(), 2.0);
    for (int i = 0; i <= 8; ++i)
    {
      const double aU = aFirst + (aLast - aFirst) * i / 8.0;
      EXPECT_TRUE(SameBits(theExpected.Value(aU), theActual.Value(aU))) << "u " << aU;
    }
  }

  inline void ExpectSameSurface(const Geom_Surface& theExpected, const Geom_Surface& theActual)
  {
    ASSERT_EQ(std::string(typeid(theExpected).name()), std::string(typeid(theActual).name()));
    double anExp[4], anAct[4];
    theExpected.Bounds(anExp[0], anExp[1], anExp[2], anExp[3]);
    theActual.Bounds(anAct[0], anAct[1], anAct[2], anAct[3]);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(anExp[k], anAct[k]) << "bound " << k;
    EXPECT_EQ(theExpected.IsUPeriodic(), theActual.IsUPeriodic());
    EXPECT_EQ(theExpected.IsVPeriodic(), theActual.IsVPeriodic());
    for (int i = 0; i <= 4; ++i)
    {
      for (int j = 0; j <= 4; ++j)
      {
        const double aU = std::max(anExp[0], -2.0) + (std::min(anExp[1], 2.0) - std::max(anExp[0], -2.0)) * i / 4.0;
        const double aV = std::max(anExp[2], -2.0) + (std::min(anExp[3], 2.0) - std::max(anExp[2], -2.0)) * j / 4.0;
        EXPECT_TRUE(SameBits(theExpected.Value(aU, aV), theActual.Value(aU, aV))) << "u " << aU << " v " << aV;
      }
    }
  }

  //! Compares two shapes as stored: kinds, orientations, placements, the
  //! pattern of shared entities, locations and meshes, and the data of
  //! every entity. Meshes are expected equal bit for bit.
  class Comparator
  {
  public:
    explicit Comparator(const bool theWithTriangles = true) : myWithTriangles(theWithTriangles) {}

    void Compare(const TopoDS_Shape& theExpected, const TopoDS_Shape& theActual)
    {
      ASSERT_EQ(theExpected.IsNull(), theActual.IsNull());
      if (theExpected.IsNull())
        return;
      ASSERT_EQ(theExpected.ShapeType(), theActual.ShapeType());
      EXPECT_EQ(theExpected.Orientation(), theActual.Orientation());
      compareLocations(theExpected.Location(), theActual.Location());
      if (!mapped(myTShapes, theExpected.TShape().get(), theActual.TShape().get()))
        return;
      compareEntity(theExpected, theActual);
      ASSERT_EQ(theExpected.NbChildren(), theActual.NbChildren());
      TopoDS_Iterator anExp(theExpected, Standard_False, Standard_False);
      TopoDS_Iterator anAct(theActual, Standard_False, Standard_False);
      for (; anExp.More(); anExp.Next(), anAct.Next())
        Compare(anExp.Value(), anAct.Value());
    }

    size_t NbEntities() const { return myTShapes.size(); }
    size_t NbCurves() const { return myCurves.size(); }
    size_t NbCurves2d() const { return myCurves2d.size(); }
    size_t NbSurfaces() const { return mySurfaces.size(); }
    size_t NbTriangulations() const { return myTriangulations.size(); }

  private:
    //! Records theExpected -> theActual; false when theExpected was seen
    //! already. A pattern mismatch (one entity read as two, or two as one)
    //! fails the test.
    template <class T>
    static bool mapped(std::map<const T*, const T*>& theMap, const T* theExpected, const T* theActual)
    {
      auto anIt = theMap.find(theExpected);
      if (anIt != theMap.end())
      {
        EXPECT_EQ(anIt->second, theActual) << "sharing lost";
        return false;
      }
      for (const auto& aPair : theMap)
        EXPECT_NE(aPair.second, theActual) << "distinct entities merged";
      theMap.emplace(theExpected, theActual);
      return true;
    }

    //! The same geometry, shared as it was.
    template <class T>
    void compareGeometry(const quorvane::handle<T>& theExpected, const quorvane::handle<T>& theActual,
                         std::map<const T*, const T*>& theMap)
    {
      ASSERT_EQ(theExpected.IsNull(), theActual.IsNull());
      if (!theExpected.IsNull() && mapped(theMap, theExpected.get(), theActual.get()))
        compareValues(*theExpected, *theActual);
    }
    template <class Curve>
    static void compareValues(const Curve& theExpected, const Curve& theActual)
    {
      ExpectSameCurve(theExpected, theActual);
    }
    static void compareValues(const Geom_Surface& theExpected, const Geom_Surface& theActual)
    {
      ExpectSameSurface(theExpected, theActual);
    }

    void compareLocations(const TopLoc_Location& theExpected, const TopLoc_Location& theActual)
    {
      for (int aRow = 1; aRow <= 3; ++aRow)
        for (int aCol = 1; aCol <= 4; ++aCol)
          EXPECT_NEAR(theExpected.Transformation().Value(aRow, aCol), theActual.Transformation().Value(aRow, aCol),
                      1e-12);
      EXPECT_EQ(theExpected.IsIdentity(), theActual.IsIdentity());
      for (const auto& aPair : myLocations)
        EXPECT_EQ(aPair.first == theExpected, aPair.second == theActual) << "location equality pattern changed";
      myLocations.emplace_back(theExpected, theActual);
    }

    void compareTriangulation(const quorvane::handle<Poly_Triangulation>& theExpected,
                              const quorvane::handle<Poly_Triangulation>& theActual)
    {
      ASSERT_EQ(theExpected.IsNull(), theActual.IsNull());
      if (theExpected.IsNull() || !mapped(myTriangulations, theExpected.get(), theActual.get()))
        return;
      ASSERT_EQ(theExpected->NbNodes(), theActual->NbNodes());
      ASSERT_EQ(theExpected->NbTriangles(), theActual->NbTriangles());
      ASSERT_EQ(theExpected->HasUVNodes(), theActual->HasUVNodes());
      ASSERT_EQ(theExpected->HasNormals(), theActual->HasNormals());
      EXPECT_EQ(theExpected->Deflection(), theActual->Deflection());
      for (int i = 1; i <= theExpected->NbNodes(); ++i)
      {
        EXPECT_EQ(0.0, theExpected->Node(i).Distance(theActual->Node(i)));
        if (theExpected->HasUVNodes())
        {
          EXPECT_EQ(0.0, theExpected->UVNode(i).Distance(theActual->UVNode(i)));
        }
      }
      for (int i = 1; i <= theExpected->NbTriangles(); ++i)
      {
        EXPECT_TRUE(theExpected->Triangle(i) == theActual->Triangle(i));
      }
      if (theExpected->HasNormals())
      {
        for (int i = theExpected->Normals().Lower(); i <= theExpected->Normals().Upper(); ++i)
          EXPECT_EQ(theExpected->Normals()(i), theActual->Normals()(i));
      }
    }

    static void comparePolygon(const quorvane::handle<Poly_PolygonOnTriangulation>& theExpected,
                               const quorvane::handle<Poly_PolygonOnTriangulation>& theActual)
    {
      ASSERT_EQ(theExpected.IsNull(), theActual.IsNull());
      if (theExpected.IsNull())
        return;
      ASSERT_EQ(theExpected->NbNodes(), theActual->NbNodes());
      ASSERT_EQ(theExpected->HasParameters(), theActual->HasParameters());
      for (int i = 1; i <= theExpected->NbNodes(); ++i)
      {
        EXPECT_EQ(theExpected->Node(i), theActual->Node(i));
        if (theExpected->HasParameters())
        {
          EXPECT_EQ(theExpected->Parameter(i), theActual->Parameter(i));
        }
      }
    }

    void compareEntity(const TopoDS_Shape& theExpected, const TopoDS_Shape& theActual)
    {
      EXPECT_EQ(theExpected.Closed(), theActual.Closed());
      EXPECT_EQ(theExpected.Free(), theActual.Free());
      EXPECT_EQ(theExpected.Modified(), theActual.Modified());
      EXPECT_EQ(theExpected.Checked(), theActual.Checked());
      switch (theExpected.ShapeType())
      {
        case TopAbs_VERTEX:
        {
          const auto* anExp = dynamic_cast<const BRep_TVertex*>(theExpected.TShape().get());
          const auto* anAct = dynamic_cast<const BRep_TVertex*>(theActual.TShape().get());
          ASSERT_NE(nullptr, anAct);
          EXPECT_EQ(anExp->Tolerance(), anAct->Tolerance());
          EXPECT_EQ(0.0, anExp->Pnt().Distance(anAct->Pnt()));
          EXPECT_EQ(anExp->Pnt().Y(), anAct->Pnt().Y());
          break;
        }
        case TopAbs_EDGE:
        {
          const auto* anExp = dynamic_cast<const BRep_TEdge*>(theExpected.TShape().get());
          const auto* anAct = dynamic_cast<const BRep_TEdge*>(theActual.TShape().get());
          ASSERT_NE(nullptr, anAct);
          EXPECT_EQ(anExp->Tolerance(), anAct->Tolerance());
          EXPECT_EQ(anExp->First(), anAct->First());
          EXPECT_EQ(anExp->Last(), anAct->Last());
          EXPECT_EQ(anExp->Degenerated(), anAct->Degenerated());
          EXPECT_EQ(anExp->SameParameter(), anAct->SameParameter());
          EXPECT_EQ(anExp->SameRange(), anAct->SameRange());
          compareGeometry(anExp->Curve3D(), anAct->Curve3D(), myCurves);
          if (!anExp->Curve3D().IsNull())
            compareLocations(anExp->Curve3DLocation(), anAct->Curve3DLocation());
          ASSERT_EQ(anExp->CurvesOnSurface().Size(), anAct->CurvesOnSurface().Size());
          auto anExpCurve = anExp->CurvesOnSurface().cbegin();
          auto anActCurve = anAct->CurvesOnSurface().cbegin();
          for (; anExpCurve != anExp->CurvesOnSurface().cend(); ++anExpCurve, ++anActCurve)
          {
            compareGeometry(anExpCurve->PCurve, anActCurve->PCurve, myCurves2d);
            compareGeometry(anExpCurve->PCurve2, anActCurve->PCurve2, myCurves2d);
            compareGeometry(anExpCurve->Surface, anActCurve->Surface, mySurfaces);
            compareLocations(anExpCurve->Location, anActCurve->Location);
            EXPECT_EQ(anExpCurve->First, anActCurve->First);
            EXPECT_EQ(anExpCurve->Last, anActCurve->Last);
          }
          ASSERT_EQ(anExp->Polygon3D().IsNull(), anAct->Polygon3D().IsNull());
          if (!anExp->Polygon3D().IsNull())
          {
            ASSERT_EQ(anExp->Polygon3D()->NbNodes(), anAct->Polygon3D()->NbNodes());
            for (int i = 1; i <= anExp->Polygon3D()->NbNodes(); ++i)
              EXPECT_EQ(0.0, anExp->Polygon3D()->Nodes()(i).Distance(anAct->Polygon3D()->Nodes()(i)));
          }
          if (!myWithTriangles)
          {
            EXPECT_TRUE(anAct->PolygonsOnTriangulation().IsEmpty());
            break;
          }
          ASSERT_EQ(anExp->PolygonsOnTriangulation().Size(), anAct->PolygonsOnTriangulation().Size());
          auto anExpIt = anExp->PolygonsOnTriangulation().cbegin();
          auto anActIt = anAct->PolygonsOnTriangulation().cbegin();
          for (; anExpIt != anExp->PolygonsOnTriangulation().cend(); ++anExpIt, ++anActIt)
          {
            compareTriangulation(anExpIt->Triangulation, anActIt->Triangulation);
            comparePolygon(anExpIt->Polygon, anActIt->Polygon);
            comparePolygon(anExpIt->Polygon2, anActIt->Polygon2);
          }
          break;
        }
        case TopAbs_FACE:
        {
          const auto* anExp = dynamic_cast<const BRep_TFace*>(theExpected.TShape().get());
          const auto* anAct = dynamic_cast<const BRep_TFace*>(theActual.TShape().get());
          ASSERT_NE(nullptr, anAct);
          EXPECT_EQ(anExp->Tolerance(), anAct->Tolerance());
          EXPECT_EQ(anExp->NaturalRestriction(), anAct->NaturalRestriction());
          compareGeometry(anExp->Surface(), anAct->Surface(), mySurfaces);
          if (!anExp->Surface().IsNull())
            compareLocations(anExp->Location(), anAct->Location());
          if (myWithTriangles)
            compareTriangulation(anExp->Triangulation(), anAct->Triangulation());
          else
            EXPECT_TRUE(anAct->Triangulation().IsNull());
          break;
        }
        default:
          break;
      }
    }

  private:
    bool myWithTriangles;
    std::map<const TopoDS_TShape*, const TopoDS_TShape*> myTShapes;
    std::map<const Poly_Triangulation*, const Poly_Triangulation*> myTriangulations;
    std::map<const Geom_Curve*, const Geom_Curve*> myCurves;
    std::map<const Geom2d_Curve*, const Geom2d_Curve*> myCurves2d;
    std::map<const Geom_Surface*, const Geom_Surface*> mySurfaces;
    std::vector<std::pair<TopLoc_Location, TopLoc_Location>> myLocations;
  };
}

#endif
