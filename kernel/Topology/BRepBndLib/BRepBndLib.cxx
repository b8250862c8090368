#include <BRepBndLib.hxx>

#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <vector>

namespace
{
  //! Receives the points of a shape with the tolerance of their entity.
  class PointSink
  {
  public:
    virtual ~PointSink() {}
    virtual void Add(const gp_Pnt& thePnt, const Standard_Real theTol) = 0;
    //! Unbounded geometry was met.
    virtual void Whole() = 0;
  };

  class BoxSink : public PointSink
  {
  public:
    BoxSink(Bnd_Box& theBox, const Standard_Boolean theUseTol) : myBox(theBox), myUseTol(theUseTol) {}
    void Add(const gp_Pnt& thePnt, const Standard_Real theTol) override
    {
      myBox.Add(thePnt);
      if (myUseTol)
        myBox.Enlarge(theTol);
    }
    void Whole() override { myBox.SetWhole(); }

  private:
    Bnd_Box& myBox;
    Standard_Boolean myUseTol;
  };

  class PointsSink : public PointSink
  {
  public:
    void Add(const gp_Pnt& thePnt, const Standard_Real theTol) override
    {
      Points.push_back(thePnt);
      Tolerances.push_back(theTol);
    }
    // An oriented box cannot be unbounded: unbounded geometry adds nothing.
    void Whole() override {}

    std::vector<gp_Pnt> Points;
    std::vector<Standard_Real> Tolerances;
  };

  const int THE_CURVE_SAMPLES = 33;
  const int THE_SURFACE_SAMPLES = 9;

  void addPoint(PointSink& theSink, const gp_Pnt& thePnt, const TopLoc_Location& theLoc, const Standard_Real theTol)
  {
    theSink.Add(theLoc.IsIdentity() ? thePnt : thePnt.Transformed(theLoc.Transformation()), theTol);
  }

  bool addTriangulation(PointSink& theSink, const TopoDS_Face& theFace)
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation(theFace, aLoc);
    if (aTri.IsNull() || aTri->NbNodes() == 0)
      return false;
    const Standard_Real aTol = BRep_Tool::Tolerance(theFace);
    for (const gp_Pnt& aNode : aTri->Nodes())
      addPoint(theSink, aNode, aLoc, aTol);
    return true;
  }

  bool addPolygons(PointSink& theSink, const TopoDS_Edge& theEdge, const Standard_Real theTol)
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Polygon3D>& aPoly = BRep_Tool::Polygon3D(theEdge, aLoc);
    if (!aPoly.IsNull() && aPoly->NbNodes() > 0)
    {
      for (const gp_Pnt& aNode : aPoly->Nodes())
        addPoint(theSink, aNode, aLoc, theTol);
      return true;
    }
    quorvane::handle<Poly_PolygonOnTriangulation> aPolyOnTri;
    quorvane::handle<Poly_Triangulation> aTri;
    BRep_Tool::PolygonOnTriangulation(theEdge, aPolyOnTri, aTri, aLoc);
    if (aPolyOnTri.IsNull() || aTri.IsNull())
      return false;
    bool isAdded = false;
    for (const Standard_Integer aNode : aPolyOnTri->Nodes())
    {
      // Indices are checked: a stale polygon must not read outside the nodes.
      if (aNode >= aTri->Nodes().Lower() && aNode <= aTri->Nodes().Upper())
      {
        addPoint(theSink, aTri->Node(aNode), aLoc, theTol);
        isAdded = true;
      }
    }
    return isAdded;
  }

  bool addCurve(PointSink& theSink, const TopoDS_Edge& theEdge, const Standard_Real theTol)
  {
    TopLoc_Location aLoc;
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve>& aCurve = BRep_Tool::Curve(theEdge, aLoc, aFirst, aLast);
    if (aCurve.IsNull())
      return false;
    if (Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
    {
      theSink.Whole();
      return true;
    }
    for (int i = 0; i < THE_CURVE_SAMPLES; ++i)
      addPoint(theSink, aCurve->Value(aFirst + (aLast - aFirst) * i / (THE_CURVE_SAMPLES - 1)), aLoc, theTol);
    return true;
  }

  void addEdge(PointSink& theSink, const TopoDS_Edge& theEdge, const Standard_Boolean theUseTriangulation)
  {
    const Standard_Real aTol = BRep_Tool::Tolerance(theEdge);
    if (theUseTriangulation)
    {
      if (!addPolygons(theSink, theEdge, aTol))
        addCurve(theSink, theEdge, aTol);
    }
    else if (!addCurve(theSink, theEdge, aTol))
    {
      addPolygons(theSink, theEdge, aTol);
    }
  }

  bool addSurface(PointSink& theSink, const TopoDS_Face& theFace)
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theFace, aLoc);
    if (aSurface.IsNull())
      return false;
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aSurface->Bounds(aU1, aU2, aV1, aV2);
    if (Precision::IsInfinite(aU1) || Precision::IsInfinite(aU2) || Precision::IsInfinite(aV1)
        || Precision::IsInfinite(aV2))
    {
      theSink.Whole();
      return true;
    }
    const Standard_Real aTol = BRep_Tool::Tolerance(theFace);
    for (int i = 0; i < THE_SURFACE_SAMPLES; ++i)
    {
      const Standard_Real aU = aU1 + (aU2 - aU1) * i / (THE_SURFACE_SAMPLES - 1);
      for (int j = 0; j < THE_SURFACE_SAMPLES; ++j)
        addPoint(theSink, aSurface->Value(aU, aV1 + (aV2 - aV1) * j / (THE_SURFACE_SAMPLES - 1)), aLoc, aTol);
    }
    return true;
  }

  void addShape(PointSink& theSink, const TopoDS_Shape& theShape, const Standard_Boolean theUseTriangulation)
  {
    if (theShape.IsNull())
      return;
    for (TopExp_Explorer aFaceExp(theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(aFaceExp.Current());
      if (theUseTriangulation && addTriangulation(theSink, aFace))
        continue;
      if (BRep_Tool::IsGeometric(aFace))
      {
        TopExp_Explorer anEdgeExp(aFace, TopAbs_EDGE);
        if (!anEdgeExp.More())
        {
          addSurface(theSink, aFace);
          continue;
        }
        for (; anEdgeExp.More(); anEdgeExp.Next())
          addEdge(theSink, TopoDS::Edge(anEdgeExp.Current()), theUseTriangulation);
        continue;
      }
      // A mesh-only face is bounded by its mesh whatever the flag.
      addTriangulation(theSink, aFace);
    }
    for (TopExp_Explorer anEdgeExp(theShape, TopAbs_EDGE, TopAbs_FACE); anEdgeExp.More(); anEdgeExp.Next())
      addEdge(theSink, TopoDS::Edge(anEdgeExp.Current()), theUseTriangulation);
    for (TopExp_Explorer aVertExp(theShape, TopAbs_VERTEX, TopAbs_EDGE); aVertExp.More(); aVertExp.Next())
    {
      const TopoDS_Vertex& aVertex = TopoDS::Vertex(aVertExp.Current());
      theSink.Add(BRep_Tool::Pnt(aVertex), BRep_Tool::Tolerance(aVertex));
    }
  }
}

void BRepBndLib::Add(const TopoDS_Shape& theShape, Bnd_Box& theBox, const Standard_Boolean theUseTriangulation)
{
  BoxSink aSink(theBox, Standard_True);
  addShape(aSink, theShape, theUseTriangulation);
}

void BRepBndLib::AddClose(const TopoDS_Shape& theShape, Bnd_Box& theBox)
{
  BoxSink aSink(theBox, Standard_False);
  addShape(aSink, theShape, Standard_True);
}

void BRepBndLib::AddOptimal(const TopoDS_Shape& theShape, Bnd_Box& theBox,
                            const Standard_Boolean theUseTriangulation, const Standard_Boolean theUseShapeTolerance)
{
  BoxSink aSink(theBox, theUseShapeTolerance);
  addShape(aSink, theShape, theUseTriangulation);
}

void BRepBndLib::AddOBB(const TopoDS_Shape& theShape, Bnd_OBB& theOBB, const Standard_Boolean theIsTriangulationUsed,
                        const Standard_Boolean theIsOptimal, const Standard_Boolean theIsShapeToleranceUsed)
{
  PointsSink aSink;
  addShape(aSink, theShape, theIsTriangulationUsed);
  if (aSink.Points.empty())
    return;
  const Standard_Integer aCount = static_cast<Standard_Integer>(aSink.Points.size());
  const NCollection_Array1<gp_Pnt> aPoints(aSink.Points.front(), 1, aCount);
  const NCollection_Array1<Standard_Real> aTols(aSink.Tolerances.front(), 1, aCount);
  Bnd_OBB aBox;
  aBox.ReBuild(aPoints, theIsShapeToleranceUsed ? &aTols : nullptr, theIsOptimal);
  if (theOBB.IsVoid())
    theOBB = aBox;
  else
    theOBB.Add(aBox);
}
