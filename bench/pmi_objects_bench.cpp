// PMI objects computed for the view and built as shapes.
// - Making and computing 1,000 linear dimensions and 1,000 tolerances (one
//   row, two datums) in the view, their presentations made into structures
//   of a manager without display, and the same objects built as shapes,
//   against drawing the same lines and texts as plain primitive arrays and
//   Prs3d_Text into such structures. Target: at most 3 times the plain
//   drawing's time.
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_Structure.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <Prs3d_Text.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Tavrix_LabelItem.h>
#include <Tavrix_LinearDimension.h>
#include <Tavrix_LinearDimensionGen.h>
#include <Tavrix_StringArray.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_Tolerance.h>
#include <Tavrix_ToleranceGen.h>
#include <TopoDS_Shape.hxx>

#include <benchmark/benchmark.h>

namespace
{
  constexpr int THE_NB_OBJECTS = 1000;
  const char* const THE_FONT = "DejaVu Sans";

  const quorvane::handle<Graphic3d_StructureManager>& manager()
  {
    static const quorvane::handle<Graphic3d_StructureManager> THE_MANAGER =
      new Graphic3d_StructureManager(new Graphic3d_NullDriver());
    return THE_MANAGER;
  }

  //! The i-th object's two points: 1,000 different lengths and places.
  gp_Pnt firstPoint(int i) { return gp_Pnt(double(i % 40) * 30.0, double(i / 40) * 30.0, 0.0); }
  gp_Pnt secondPoint(int i) { return firstPoint(i).Translated(gp_Vec(10.0 + double(i % 17), 0.0, 0.0)); }

  Tavrix_LabelItem positionRow()
  {
    quorvane::handle<Tavrix_StringArray> aParts;
    Tavrix_StringTool::FillPartedLabels(aParts, TCollection_ExtendedString("A|B"), TCollection_ExtendedString("|"));
    return Tavrix_LabelItem(Tavrix_TOT_Position, Tavrix_TOD_None, 0.1, aParts, Tavrix_LabelItem::Frames(), '.');
  }

  void BM_LinearDimensionsInTheView(benchmark::State& theState)
  {
    for (auto _ : theState)
      for (int i = 0; i < THE_NB_OBJECTS; ++i)
      {
        quorvane::handle<Tavrix_LinearDimension> aDim =
          new Tavrix_LinearDimension("d", firstPoint(i), secondPoint(i), Tavrix_TOD_Linear);
        aDim->Settings()->SetFont(THE_FONT);
        quorvane::handle<Graphic3d_Structure> aStructure = new Graphic3d_Structure(manager());
        aDim->Compute(nullptr, aStructure, 0);
      }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_OBJECTS);
  }
  BENCHMARK(BM_LinearDimensionsInTheView)->Unit(benchmark::kMillisecond);

  void BM_LinearDimensionsAsShapes(benchmark::State& theState)
  {
    for (auto _ : theState)
      for (int i = 0; i < THE_NB_OBJECTS; ++i)
      {
        quorvane::handle<Tavrix_LinearDimensionGen> aDim =
          new Tavrix_LinearDimensionGen("d", firstPoint(i), secondPoint(i), Tavrix_TOD_Linear);
        aDim->Settings()->SetFont(THE_FONT);
        benchmark::DoNotOptimize(aDim->BuildShape());
      }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_OBJECTS);
  }
  BENCHMARK(BM_LinearDimensionsAsShapes)->Unit(benchmark::kMillisecond);

  //! The lines and text of a linear dimension 10 above its points: two
  //! extension lines, the dimension line, two filled arrowheads, the value.
  void BM_LinearDimensionsAsPlainPrimitives(benchmark::State& theState)
  {
    quorvane::handle<Prs3d_TextAspect> anAspect = new Prs3d_TextAspect();
    anAspect->SetFont(THE_FONT);
    anAspect->SetHeight(16.0);
    for (auto _ : theState)
      for (int i = 0; i < THE_NB_OBJECTS; ++i)
      {
        const gp_Pnt aFirst = firstPoint(i), aSecond = secondPoint(i);
        const gp_Vec anUp(0.0, 10.0, 0.0), anAlong(gp_Vec(aFirst, aSecond).Normalized() * 3.0), aSide(0.0, 0.5, 0.0);
        quorvane::handle<Graphic3d_Structure> aStructure = new Graphic3d_Structure(manager());
        const quorvane::handle<Graphic3d_Group> aGroup = aStructure->NewGroup();
        quorvane::handle<Graphic3d_ArrayOfSegments> aLines = new Graphic3d_ArrayOfSegments(6);
        aLines->AddVertex(aFirst);
        aLines->AddVertex(aFirst.Translated(anUp * 1.2));
        aLines->AddVertex(aSecond);
        aLines->AddVertex(aSecond.Translated(anUp * 1.2));
        aLines->AddVertex(aFirst.Translated(anUp));
        aLines->AddVertex(aSecond.Translated(anUp));
        aGroup->AddPrimitiveArray(aLines);
        quorvane::handle<Graphic3d_ArrayOfTriangles> aHeads = new Graphic3d_ArrayOfTriangles(6);
        aHeads->AddVertex(aFirst.Translated(anUp));
        aHeads->AddVertex(aFirst.Translated(anUp + anAlong + aSide));
        aHeads->AddVertex(aFirst.Translated(anUp + anAlong - aSide));
        aHeads->AddVertex(aSecond.Translated(anUp));
        aHeads->AddVertex(aSecond.Translated(anUp - anAlong + aSide));
        aHeads->AddVertex(aSecond.Translated(anUp - anAlong - aSide));
        aGroup->AddPrimitiveArray(aHeads);
        const gp_Ax2 aTextPlace(aFirst.Translated(anUp).Translated(gp_Vec(aFirst, aSecond) * 0.5), gp::DZ(), gp::DX());
        Prs3d_Text::Draw(aGroup, anAspect, TCollection_AsciiString(aFirst.Distance(aSecond)), aTextPlace);
      }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_OBJECTS);
  }
  BENCHMARK(BM_LinearDimensionsAsPlainPrimitives)->Unit(benchmark::kMillisecond);

  void BM_TolerancesInTheView(benchmark::State& theState)
  {
    const Tavrix_LabelItem aRow = positionRow();
    for (auto _ : theState)
      for (int i = 0; i < THE_NB_OBJECTS; ++i)
      {
        quorvane::handle<Tavrix_Tolerance> aTolerance =
          new Tavrix_Tolerance("t", firstPoint(i), secondPoint(i).Translated(gp_Vec(0, 10, 0)), gp::XOY());
        aTolerance->Settings()->SetFont(THE_FONT);
        aTolerance->AddTolerance(aRow);
        quorvane::handle<Graphic3d_Structure> aStructure = new Graphic3d_Structure(manager());
        aTolerance->Compute(nullptr, aStructure, 0);
      }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_OBJECTS);
  }
  BENCHMARK(BM_TolerancesInTheView)->Unit(benchmark::kMillisecond);

  void BM_TolerancesAsShapes(benchmark::State& theState)
  {
    const Tavrix_LabelItem aRow = positionRow();
    for (auto _ : theState)
      for (int i = 0; i < THE_NB_OBJECTS; ++i)
      {
        quorvane::handle<Tavrix_ToleranceGen> aTolerance =
          new Tavrix_ToleranceGen("t", firstPoint(i), secondPoint(i).Translated(gp_Vec(0, 10, 0)), gp::XOY(),
                                  quorvane::handle<Tavrix_BRepTextManagerGen>());
        aTolerance->Settings()->SetFont(THE_FONT);
        aTolerance->AddTolerance(aRow);
        benchmark::DoNotOptimize(aTolerance->BuildShape());
      }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_OBJECTS);
  }
  BENCHMARK(BM_TolerancesAsShapes)->Unit(benchmark::kMillisecond);

  //! The frame of four cells (outline and three separators), the leader and
  //! its dot, and the cells' texts.
  void BM_TolerancesAsPlainPrimitives(benchmark::State& theState)
  {
    quorvane::handle<Prs3d_TextAspect> anAspect = new Prs3d_TextAspect();
    anAspect->SetFont(THE_FONT);
    anAspect->SetHeight(16.0);
    const char* const aCells[] = {"\xC2\xB1", "0.1", "A", "B"};
    for (auto _ : theState)
      for (int i = 0; i < THE_NB_OBJECTS; ++i)
      {
        const gp_Pnt aPoint = firstPoint(i), aCorner = secondPoint(i).Translated(gp_Vec(0, 10, 0));
        quorvane::handle<Graphic3d_Structure> aStructure = new Graphic3d_Structure(manager());
        const quorvane::handle<Graphic3d_Group> aGroup = aStructure->NewGroup();
        quorvane::handle<Graphic3d_ArrayOfSegments> aLines = new Graphic3d_ArrayOfSegments(16);
        const double aWidths[] = {0.0, 20.0, 60.0, 80.0, 100.0};
        for (double aX : {0.0, 100.0})
        {
          aLines->AddVertex(aCorner.Translated(gp_Vec(aX, 0, 0)));
          aLines->AddVertex(aCorner.Translated(gp_Vec(aX, 20, 0)));
        }
        for (double aY : {0.0, 20.0})
        {
          aLines->AddVertex(aCorner.Translated(gp_Vec(0, aY, 0)));
          aLines->AddVertex(aCorner.Translated(gp_Vec(100, aY, 0)));
        }
        for (int aCell = 1; aCell < 4; ++aCell)
        {
          aLines->AddVertex(aCorner.Translated(gp_Vec(aWidths[aCell], 0, 0)));
          aLines->AddVertex(aCorner.Translated(gp_Vec(aWidths[aCell], 20, 0)));
        }
        aLines->AddVertex(aPoint);
        aLines->AddVertex(aCorner);
        aGroup->AddPrimitiveArray(aLines);
        quorvane::handle<Graphic3d_ArrayOfTriangles> aDot = new Graphic3d_ArrayOfTriangles(3);
        aDot->AddVertex(aPoint.Translated(gp_Vec(-0.5, -0.5, 0)));
        aDot->AddVertex(aPoint.Translated(gp_Vec(0.5, -0.5, 0)));
        aDot->AddVertex(aPoint.Translated(gp_Vec(0, 0.5, 0)));
        aGroup->AddPrimitiveArray(aDot);
        for (int aCell = 0; aCell < 4; ++aCell)
          Prs3d_Text::Draw(aGroup, anAspect, aCells[aCell],
                           gp_Ax2(aCorner.Translated(gp_Vec(aWidths[aCell] + 2.0, 2.0, 0)), gp::DZ(), gp::DX()));
      }
    theState.SetItemsProcessed(theState.iterations() * THE_NB_OBJECTS);
  }
  BENCHMARK(BM_TolerancesAsPlainPrimitives)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
