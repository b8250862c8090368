#ifndef BRepTools_TestShapes_HeaderFile
#define BRepTools_TestShapes_HeaderFile

// Shapes with sharing, location chains and meshes, and a structural
// comparison, for the tests of the shape formats and the documents that
// store shapes.

#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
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
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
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
    std::vector<std::pair<TopLoc_Location, TopLoc_Location>> myLocations;
  };
}

#endif
