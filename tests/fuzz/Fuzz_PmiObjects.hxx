#ifndef Fuzz_PmiObjects_HeaderFile
#define Fuzz_PmiObjects_HeaderFile

// The body of the PMI object fuzz target, shared with the test that replays
// its corpus: bytes choose an object kind (dimensions, datums, datum targets,
// tolerances, notes) in the view or as a shape, its constructor, shapes
// from a small fixed set, points, planes, values and texts, then a few
// setters; the object is then computed and selected (view) or built
// (shape). The objects' own argument errors may be raised by constructors
// and setters; computing, selecting and building raise nothing, and what
// is built is valid.

#include "Fuzz_Pmi.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_Structure.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <Poly_Triangulation.hxx>
#include <SelectMgr_Selection.hxx>
#include <Tavrix_AngularDimension.h>
#include <Tavrix_AngularDimensionGen.h>
#include <Tavrix_Datum.h>
#include <Tavrix_DatumGen.h>
#include <Tavrix_DatumTarget.h>
#include <Tavrix_DatumTargetGen.h>
#include <Tavrix_Info.h>
#include <Tavrix_LabelItem.h>
#include <Tavrix_LinearDimension.h>
#include <Tavrix_LinearDimensionGen.h>
#include <Tavrix_RadialDimension.h>
#include <Tavrix_RadialDimensionGen.h>
#include <Tavrix_StringArray.h>
#include <Tavrix_ThicknessDimension.h>
#include <Tavrix_ThicknessDimensionGen.h>
#include <Tavrix_Tolerance.h>
#include <Tavrix_ToleranceGen.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include <type_traits>
#include <vector>

namespace Fuzz_PmiObjects
{
  //! The shapes an input picks from: faces and edges of a box, a cylinder,
  //! a cone and a sphere, a circle, a line, a face with a triangulation
  //! only, a compound of two solids and the null shape.
  inline const std::vector<TopoDS_Shape>& Shapes()
  {
    static const std::vector<TopoDS_Shape> THE_SHAPES = [] {
      std::vector<TopoDS_Shape> aShapes;
      const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(gp_Pnt(-5, -5, 0), 10.0, 10.0, 4.0).Shape();
      for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More(); anExp.Next())
        aShapes.push_back(anExp.Current());
      for (TopExp_Explorer anExp(aBox, TopAbs_EDGE); anExp.More() && aShapes.size() < 10; anExp.Next())
        aShapes.push_back(anExp.Current());
      for (const TopoDS_Shape& aSolid : {BRepPrimAPI_MakeCylinder(3.0, 8.0).Shape(), BRepPrimAPI_MakeCone(4.0, 1.0, 6.0).Shape(),
                                         BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 5.0).Shape()})
        for (TopExp_Explorer anExp(aSolid, TopAbs_FACE); anExp.More(); anExp.Next())
          if (BRepAdaptor_Surface(TopoDS::Face(anExp.Current())).GetType() != GeomAbs_Plane)
            aShapes.push_back(anExp.Current());
      aShapes.push_back(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 7.0)).Edge());
      aShapes.push_back(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(0, 10, 0)).Edge());
      TColgp_Array1OfPnt aNodes(1, 3);
      aNodes.SetValue(1, gp_Pnt(0, 0, 0));
      aNodes.SetValue(2, gp_Pnt(10, 0, 0));
      aNodes.SetValue(3, gp_Pnt(0, 10, 0));
      Poly_Array1OfTriangle aTriangles(1, 1);
      aTriangles.SetValue(1, Poly_Triangle(1, 2, 3));
      TopoDS_Face aMeshFace;
      BRep_Builder aBuilder;
      aBuilder.MakeFace(aMeshFace, new Poly_Triangulation(aNodes, aTriangles));
      aShapes.push_back(aMeshFace);
      TopoDS_Compound aSolids;
      aBuilder.MakeCompound(aSolids);
      aBuilder.Add(aSolids, aBox);
      aBuilder.Add(aSolids, BRepPrimAPI_MakeCylinder(3.0, 8.0).Shape());
      aShapes.push_back(aSolids);
      aShapes.push_back(TopoDS_Shape());
      return aShapes;
    }();
    return THE_SHAPES;
  }

  //! The view structures are made by a manager without a display.
  inline const quorvane::handle<Graphic3d_StructureManager>& Manager()
  {
    static const quorvane::handle<Graphic3d_StructureManager> THE_MANAGER =
      new Graphic3d_StructureManager(new Graphic3d_NullDriver());
    return THE_MANAGER;
  }

  class Input : public Fuzz_Pmi::Reader
  {
  public:
    using Fuzz_Pmi::Reader::Reader;
    const TopoDS_Shape& Shape() { return Shapes()[Byte() % Shapes().size()]; }
    Tavrix_TypeOfDimension Type() { return Tavrix_TypeOfDimension(int(Byte() % 10) - 1); }
    //! A short text, or a long one of repeated bars or letters.
    TCollection_AsciiString Text()
    {
      const std::uint8_t aKind = Byte();
      if (aKind < 8)
        return TCollection_AsciiString(int(Byte()) * 64 + 1, aKind < 4 ? '|' : 'A');
      TCollection_AsciiString aText;
      for (std::uint8_t aLength = Byte() % 8; aLength > 0; --aLength)
      {
        const char aChar = char(Byte());
        aText += aChar == '\0' ? 'B' : aChar;
      }
      return aText;
    }
  };

  //! The object in the view, or its twin; only one of the two is set.
  struct Made
  {
    quorvane::handle<Tavrix_Presentation> View;
    quorvane::handle<Tavrix_GenShape> Twin;
  };

  inline quorvane::handle<Tavrix_BRepTextManagerGen> NoBuilder() { return quorvane::handle<Tavrix_BRepTextManagerGen>(); }

  template <class Linear>
  Linear* MakeLinear(Input& theInput, int theForm, const TCollection_AsciiString& theName)
  {
    switch (theForm % 5)
    {
      case 0:
      {
        const gp_Pnt aFirst = theInput.Point(), aSecond = theInput.Point();
        return new Linear(theName, aFirst, aSecond, theInput.Type());
      }
      case 1:
      {
        const gp_Pnt aFirst = theInput.Point(), aSecond = theInput.Point(), aText = theInput.Point();
        return new Linear(theName, aFirst, aSecond, aText, theInput.Type());
      }
      case 2:
      {
        const TopoDS_Shape& aShape = theInput.Shape();
        return new Linear(theName, aShape, theInput.Type());
      }
      case 3:
      {
        const TopoDS_Shape& aFirst = theInput.Shape();
        const TopoDS_Shape& aSecond = theInput.Shape();
        return new Linear(theName, aFirst, aSecond, theInput.Type());
      }
      default:
      {
        const gp_Pnt aCentre = theInput.Point();
        const double aRadius = theInput.Real();
        const gp_Ax2 aPlane = theInput.Plane();
        const bool isByPlane = (theInput.Byte() & 1) != 0;
        const gp_Pnt aText = theInput.Point();
        if (!(aRadius >= 0.0) || !std::isfinite(aRadius) || !std::isfinite(aCentre.X()) || !std::isfinite(aCentre.Y())
            || !std::isfinite(aCentre.Z()))
          return nullptr;
        return new Linear(theName, gp_Circ(gp_Ax2(aCentre, gp::DZ()), aRadius), isByPlane, aPlane, true, aText,
                          theInput.Type());
      }
    }
  }

  template <class Angular>
  Angular* MakeAngular(Input& theInput, int theForm, const TCollection_AsciiString& theName)
  {
    switch (theForm % 3)
    {
      case 0:
      {
        const gp_Pnt aVertex = theInput.Point(), aFirst = theInput.Point(), aSecond = theInput.Point();
        return new Angular(theName, aVertex, aFirst, aSecond);
      }
      case 1:
      {
        const TopoDS_Shape& aFirst = theInput.Shape();
        return new Angular(theName, aFirst, theInput.Shape());
      }
      default: return new Angular(theName, theInput.Shape());
    }
  }

  //! The annotation kinds: datum, datum target, tolerance, from a point,
  //! two points and a plane, or a shape and a plane.
  template <class Annotation, typename... Builder>
  Annotation* MakeAnnotation(Input& theInput, int theForm, const TCollection_AsciiString& theName, const Builder&... theBuilder)
  {
    const gp_Pnt aPoint = theInput.Point(), aLabelPoint = theInput.Point();
    const gp_Ax2 aPlane = theInput.Plane();
    const TopoDS_Shape& aShape = theInput.Shape();
    if constexpr (std::is_same<Annotation, Tavrix_Tolerance>::value || std::is_same<Annotation, Tavrix_ToleranceGen>::value)
    {
      switch (theForm % 3)
      {
        case 0: return new Annotation(theName, aPoint, theBuilder...);
        case 1: return new Annotation(theName, aPoint, aLabelPoint, aPlane, theBuilder...);
        default: return new Annotation(theName, aShape, aPlane, theBuilder...);
      }
    }
    else
    {
      const TCollection_AsciiString aText = theInput.Text();
      switch (theForm % 3)
      {
        case 0: return new Annotation(theName, aPoint, aText, theBuilder...);
        case 1: return new Annotation(theName, aPoint, aLabelPoint, aText, aPlane, theBuilder...);
        default: return new Annotation(theName, aShape, aText, aPlane, theBuilder...);
      }
    }
  }

  //! Adds the rows the input asks for to a tolerance.
  template <class Tolerance>
  void AddRows(Input& theInput, Tolerance& theTolerance)
  {
    for (int aRow = theInput.Byte() % 4; aRow > 0; --aRow)
    {
      const Tavrix_TypeOfTolerance aKind = Tavrix_TypeOfTolerance(theInput.Byte() % 15);
      const double aValue = theInput.Real();
      const TCollection_AsciiString aReferences = theInput.Text();
      quorvane::handle<Tavrix_StringArray> aParts;
      Tavrix_StringTool::FillPartedLabels(aParts, TCollection_ExtendedString(aReferences), TCollection_ExtendedString("|"));
      theTolerance.AddTolerance(
        Tavrix_LabelItem(aKind, Tavrix_TOD_None, aValue, aParts, Tavrix_LabelItem::Frames(), '.'));
    }
    theTolerance.SetTypeOfMarker(Tavrix_TypeOfMarker(int(theInput.Byte() % 3) - 1));
  }

  //! The object the input describes; nothing when its constructor refused the values.
  inline Made Make(Input& theInput)
  {
    const std::uint8_t aSelector = theInput.Byte();
    const bool isTwin = (aSelector & 1) != 0;
    const int aKind = (aSelector >> 1) % 8;
    const int aForm = theInput.Byte();
    const TCollection_AsciiString aName("fuzzed");
    Made aMade;
    switch (aKind)
    {
      case 0:
        if (isTwin)
          aMade.Twin = MakeLinear<Tavrix_LinearDimensionGen>(theInput, aForm, aName);
        else
          aMade.View = MakeLinear<Tavrix_LinearDimension>(theInput, aForm, aName);
        break;
      case 1:
      {
        const TopoDS_Shape& aFirst = theInput.Shape();
        const TopoDS_Shape& aSecond = theInput.Shape();
        if (isTwin)
          aMade.Twin = new Tavrix_ThicknessDimensionGen(aName, aFirst, aSecond);
        else
          aMade.View = new Tavrix_ThicknessDimension(aName, aFirst, aSecond);
        break;
      }
      case 2:
        if (isTwin)
          aMade.Twin = MakeAngular<Tavrix_AngularDimensionGen>(theInput, aForm, aName);
        else
          aMade.View = MakeAngular<Tavrix_AngularDimension>(theInput, aForm, aName);
        break;
      case 3:
      {
        const gp_Pnt aPoint = theInput.Point();
        const gp_Ax2 aPlane = theInput.Plane();
        const TopoDS_Shape& aShape = theInput.Shape();
        const Tavrix_TypeOfDimension aType = theInput.Type();
        const bool isOnShape = (aForm & 1) != 0;
        if (isTwin)
          aMade.Twin = isOnShape ? new Tavrix_RadialDimensionGen(aName, aShape, aPlane, aType, NoBuilder())
                                 : new Tavrix_RadialDimensionGen(aName, aPoint, aPlane, aType, NoBuilder());
        else
          aMade.View = isOnShape ? new Tavrix_RadialDimension(aName, aShape, aPlane, aType)
                                 : new Tavrix_RadialDimension(aName, aPoint, aPlane, aType);
        break;
      }
      case 4:
        if (isTwin)
          aMade.Twin = MakeAnnotation<Tavrix_DatumGen>(theInput, aForm, aName, NoBuilder());
        else
          aMade.View = MakeAnnotation<Tavrix_Datum>(theInput, aForm, aName);
        break;
      case 5:
        if (isTwin)
          aMade.Twin = MakeAnnotation<Tavrix_DatumTargetGen>(theInput, aForm, aName, NoBuilder());
        else
          aMade.View = MakeAnnotation<Tavrix_DatumTarget>(theInput, aForm, aName);
        break;
      case 6:
        if (isTwin)
        {
          Tavrix_ToleranceGen* aTolerance = MakeAnnotation<Tavrix_ToleranceGen>(theInput, aForm, aName, NoBuilder());
          aMade.Twin = aTolerance;
          AddRows(theInput, *aTolerance);
        }
        else
        {
          Tavrix_Tolerance* aTolerance = MakeAnnotation<Tavrix_Tolerance>(theInput, aForm, aName);
          aMade.View = aTolerance;
          AddRows(theInput, *aTolerance);
        }
        break;
      default:
      {
        quorvane::handle<Tavrix_Info> aNote = new Tavrix_Info();
        aMade.View = aNote;
        aNote->SetText(TCollection_ExtendedString(theInput.Text()));
        aNote->SetTypeOfLine(Tavrix_TypeOfLine(theInput.Byte() % 3));
        aNote->SetBorder(Tavrix_TypeOfBorder(int(theInput.Byte() % 4) - 1));
        aNote->SetCornerRadius(float(theInput.Real()));
        if ((aForm & 1) != 0)
          aNote->SetPosition(theInput.Shape());
        else
          aNote->SetPosition(theInput.Point());
        break;
      }
    }
    return aMade;
  }

  //! Setters every object has, in the order the input gives them.
  inline void Set(Input& theInput, Tavrix_PrsBase& theObject)
  {
    for (int aStep = theInput.Byte() % 4; aStep > 0; --aStep)
    {
      switch (theInput.Byte() % 5)
      {
        case 0: theObject.SetTextPosition(theInput.Point(), (theInput.Byte() & 1) != 0); break;
        case 1: theObject.SetPlane(theInput.Plane()); break;
        case 2: theObject.SetPosition(theInput.Shape()); break;
        case 3:
        {
          const TopoDS_Shape& aFirst = theInput.Shape();
          theObject.SetPosition(aFirst, theInput.Shape());
          break;
        }
        default: theObject.SetTextAngle(theInput.Real()); break;
      }
    }
  }

  //! Any bytes as a PMI object, computed and selected or built. Returns
  //! whether an object was made and found valid.
  inline int Run(const std::uint8_t* theData, std::size_t theSize)
  {
    Input anInput(theData, theSize);
    Made aMade;
    try
    {
      aMade = Make(anInput);
      Tavrix_PrsBase* aBase = !aMade.View.IsNull() ? static_cast<Tavrix_PrsBase*>(aMade.View.get())
                            : !aMade.Twin.IsNull() ? static_cast<Tavrix_PrsBase*>(aMade.Twin.get())
                                                   : nullptr;
      if (aBase == nullptr)
        return 0;
      Set(anInput, *aBase);
      if (!aMade.View.IsNull())
        aMade.View->SetZoomable((anInput.Byte() & 1) != 0);
    }
    catch (const Standard_Failure&)
    {
      // the objects' own argument errors
      if (aMade.View.IsNull() && aMade.Twin.IsNull())
        return 0;
    }

    if (!aMade.Twin.IsNull())
    {
      aMade.Twin->Settings()->SetFont("DejaVu Sans"); // glyphs of a font every machine has
      const bool isValid = aMade.Twin->IsValid();
      Fuzz_Pmi::CheckShape(aMade.Twin->BuildShape(), "PMI object built as a shape");
      return isValid ? 1 : 0;
    }
    const bool isValid = aMade.View->IsValid();
    quorvane::handle<Graphic3d_Structure> aStructure = new Graphic3d_Structure(Manager());
    aMade.View->Compute(nullptr, aStructure, 0);
    aMade.View->ComputeSelection(new SelectMgr_Selection(0), 0);
    return isValid ? 1 : 0;
  }
}

#endif
