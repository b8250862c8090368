// Writes the broken shapes of this folder as B-Rep text files, each made
// from a sound primitive by one defect (see README.md). Run from the build
// tree: make_heal_fixtures <folder>.

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pln.hxx>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{
  const BRep_Builder THE_BUILDER;

  TopoDS_Shape box() { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(); }

  //! A shell of theShape's faces, each passed through theEdit.
  TopoDS_Shape shellOf(const TopoDS_Shape& theShape, const std::function<TopoDS_Shape(int, const TopoDS_Face&)>& theEdit)
  {
    TopoDS_Shell aShell;
    THE_BUILDER.MakeShell(aShell);
    int i = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next(), ++i)
    {
      const TopoDS_Shape aFace = theEdit(i, TopoDS::Face(anExp.Current()));
      if (!aFace.IsNull())
        THE_BUILDER.Add(aShell, aFace);
    }
    return aShell;
  }

  //! theFace with its wires' edges passed through theEdit (which may drop
  //! an edge by returning null).
  TopoDS_Face withEdges(const TopoDS_Face& theFace,
                        const std::function<std::vector<TopoDS_Shape>(const std::vector<TopoDS_Shape>&)>& theEdit)
  {
    TopoDS_Face aFace = TopoDS::Face(theFace.EmptyCopied());
    for (TopoDS_Iterator aWires(theFace, Standard_False); aWires.More(); aWires.Next())
    {
      std::vector<TopoDS_Shape> anEdges;
      for (TopoDS_Iterator anIt(aWires.Value(), Standard_False); anIt.More(); anIt.Next())
        anEdges.push_back(anIt.Value());
      TopoDS_Wire aWire;
      THE_BUILDER.MakeWire(aWire);
      for (const TopoDS_Shape& anEdge : theEdit(anEdges))
        THE_BUILDER.Add(aWire, anEdge);
      THE_BUILDER.Add(aFace, aWire.Oriented(aWires.Value().Orientation()));
    }
    return aFace;
  }

  TopoDS_Shape boxFacesApart()
  {
    TopoDS_Shell aResult;
    THE_BUILDER.MakeShell(aResult);
    int i = 0;
    const Standard_Real s = 0.5e-4 / std::sqrt(3.0);
    for (TopExp_Explorer anExp(box(), TopAbs_FACE); anExp.More(); anExp.Next(), ++i)
    {
      gp_Trsf aMove;
      aMove.SetTranslation(gp_Vec((i & 1) ? s : -s, (i & 2) ? s : -s, (i & 4) ? s : -s));
      THE_BUILDER.Add(aResult, BRepBuilderAPI_Transform(anExp.Current(), aMove, Standard_True).Shape());
    }
    return aResult;
  }

  TopoDS_Shape reversedFace()
  {
    return shellOf(box(), [](int i, const TopoDS_Face& f) { return i == 2 ? f.Reversed() : TopoDS_Shape(f); });
  }

  TopoDS_Shape shuffledWire()
  {
    return shellOf(box(), [](int i, const TopoDS_Face& f) -> TopoDS_Shape {
      if (i != 0)
        return f;
      return withEdges(f, [](const std::vector<TopoDS_Shape>& e) { return std::vector<TopoDS_Shape>{e[0], e[2], e[1], e[3]}; });
    });
  }

  TopoDS_Shape wireGap()
  {
    // The second face's first edge ends at its own vertex, 1e-5 from the
    // corner, in both faces that use it (the shell stays closed).
    const TopoDS_Shape aBox = box();
    TopExp_Explorer aFaces(aBox, TopAbs_FACE);
    aFaces.Next();
    const TopoDS_Shape aWire = TopoDS_Iterator(aFaces.Current()).Value();
    const TopoDS_Edge anEdge = TopoDS::Edge(TopoDS_Iterator(aWire).Value().Oriented(TopAbs_FORWARD));
    const TopoDS_Vertex aLast = TopExp::LastVertex(anEdge);
    TopoDS_Vertex aMoved;
    THE_BUILDER.MakeVertex(aMoved, BRep_Tool::Pnt(aLast).Translated(gp_Vec(1.0e-5, 0.0, 0.0)), 1.0e-7);
    ShapeBuild_ReShape aReShape;
    aReShape.Replace(anEdge, ShapeBuild_Edge::CopyReplaceVertices(anEdge, TopoDS_Vertex(), aMoved));
    return shellOf(aReShape.Apply(aBox), [](int, const TopoDS_Face& f) { return TopoDS_Shape(f); });
  }

  TopoDS_Shape smallEdge()
  {
    return shellOf(box(), [](int i, const TopoDS_Face& f) -> TopoDS_Shape {
      if (i != 0)
        return f;
      return withEdges(f, [&f](const std::vector<TopoDS_Shape>& e) {
        // A closed circle 4e-8 across on the face's plane, from and back to
        // the first edge's end vertex, put after that edge.
        const TopoDS_Vertex aV = TopExp::LastVertex(TopoDS::Edge(e[0]), Standard_True);
        const gp_Pnt aP = BRep_Tool::Pnt(aV);
        const gp_Pln aPlane = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(f))->Pln();
        const Standard_Real aRadius = 2.0e-8;
        const gp_Dir aX = aPlane.XAxis().Direction();
        const gp_Pnt aCentre = aP.Translated(gp_Vec(aX) * aRadius);
        TopoDS_Edge aLoop;
        THE_BUILDER.MakeEdge(aLoop, new Geom_Circle(gp_Ax2(aCentre, aPlane.Axis().Direction(), aX.Reversed()), aRadius),
                             1.0e-7);
        THE_BUILDER.Add(aLoop, aV.Oriented(TopAbs_FORWARD));
        THE_BUILDER.Add(aLoop, aV.Oriented(TopAbs_REVERSED));
        THE_BUILDER.Range(aLoop, 0.0, 2.0 * M_PI);
        const gp_Vec anOffset(aPlane.Location(), aCentre);
        const gp_Pnt2d aCentreUV(anOffset.Dot(gp_Vec(aX)), anOffset.Dot(gp_Vec(aPlane.YAxis().Direction())));
        THE_BUILDER.UpdateEdge(aLoop, new Geom2d_Circle(gp_Ax2d(aCentreUV, gp_Dir2d(-1.0, 0.0)), aRadius), f, 1.0e-7);
        std::vector<TopoDS_Shape> anOut = e;
        anOut.insert(anOut.begin() + 1, aLoop);
        return anOut;
      });
    });
  }

  TopoDS_Shape noPCurves()
  {
    const TopoDS_Shape aBox = box();
    const TopoDS_Face aFace = TopoDS::Face(TopExp_Explorer(aBox, TopAbs_FACE).Current());
    for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More(); anExp.Next())
      ShapeBuild_Edge::RemovePCurve(TopoDS::Edge(anExp.Current()), aFace);
    return aBox;
  }

  TopoDS_Shape notSameParameter()
  {
    const TopoDS_Shape aBox = box();
    for (TopExp_Explorer anExp(aBox, TopAbs_EDGE); anExp.More(); anExp.Next())
      THE_BUILDER.SameParameter(TopoDS::Edge(anExp.Current()), Standard_False);
    return aBox;
  }

  TopoDS_Shape withoutEdges(const TopoDS_Shape& theSolid, const std::function<bool(const TopoDS_Edge&, const TopoDS_Face&)>& theDrop)
  {
    return shellOf(theSolid, [&](int, const TopoDS_Face& f) -> TopoDS_Shape {
      return withEdges(f, [&](const std::vector<TopoDS_Shape>& e) {
        std::vector<TopoDS_Shape> anOut;
        for (const TopoDS_Shape& anEdge : e)
          if (!theDrop(TopoDS::Edge(anEdge), f))
            anOut.push_back(anEdge);
        return anOut;
      });
    });
  }

  TopoDS_Shape sphereWithoutDegenerated()
  {
    return withoutEdges(BRepPrimAPI_MakeSphere(5.0).Shape(),
                        [](const TopoDS_Edge& e, const TopoDS_Face&) { return BRep_Tool::Degenerated(e) == Standard_True; });
  }

  TopoDS_Shape cylinderWithoutSeam()
  {
    return withoutEdges(BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape(),
                        [](const TopoDS_Edge& e, const TopoDS_Face& f) { return BRep_Tool::IsClosed(e, f) == Standard_True; });
  }

  TopoDS_Shape counterClockwiseHole()
  {
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace(
      gp_Pln(), BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0), true));
    const TopoDS_Wire aHole =
      BRepBuilderAPI_MakePolygon(gp_Pnt(3, 3, 0), gp_Pnt(6, 3, 0), gp_Pnt(6, 6, 0), gp_Pnt(3, 6, 0), true);
    for (TopoDS_Iterator anIt(aHole); anIt.More(); anIt.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anIt.Value());
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const auto aLine = quorvane::handle<Geom_Line>::DownCast(BRep_Tool::Curve(anEdge, aFirst, aLast));
      const gp_Ax1 anAxis = aLine->Position();
      THE_BUILDER.UpdateEdge(anEdge,
                             new Geom2d_Line(gp_Pnt2d(anAxis.Location().X(), anAxis.Location().Y()),
                                             gp_Dir2d(anAxis.Direction().X(), anAxis.Direction().Y())),
                             aFace, 1.0e-7);
    }
    aFace.Free(Standard_True);
    THE_BUILDER.Add(aFace, aHole);
    return aFace;
  }
}

int main(int theArgc, char** theArgv)
{
  if (theArgc != 2)
  {
    std::fprintf(stderr, "usage: make_heal_fixtures <folder>\n");
    return 2;
  }
  const struct
  {
    const char* Name;
    std::function<TopoDS_Shape()> Make;
  } aFixtures[] = {
    {"box_faces_apart", boxFacesApart},
    {"reversed_face", reversedFace},
    {"shuffled_wire", shuffledWire},
    {"wire_gap", wireGap},
    {"small_edge", smallEdge},
    {"no_pcurves", noPCurves},
    {"not_same_parameter", notSameParameter},
    {"sphere_without_degenerated", sphereWithoutDegenerated},
    {"cylinder_without_seam", cylinderWithoutSeam},
    {"counter_clockwise_hole", counterClockwiseHole},
  };
  int aStatus = 0;
  for (const auto& aFixture : aFixtures)
  {
    const std::string aPath = std::string(theArgv[1]) + "/" + aFixture.Name + ".brep";
    if (!BRepTools::Write(aFixture.Make(), aPath.c_str()))
    {
      std::fprintf(stderr, "cannot write %s\n", aPath.c_str());
      aStatus = 1;
    }
  }
  return aStatus;
}
