#include "Exchange_TestTools.hxx"
#include "StepWrite_TestTools.hxx"

#include <Interface_Static.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Controller.hxx>
#include <StepData_StepReader.hxx>
#include <StepRead_Assembly.hxx>
#include <StepRead_Properties.hxx>
#include <StepRead_Styles.hxx>
#include <TDataStd_NamedData.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_Volume.hxx>
#include <XSControl_TransferReader.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

namespace
{
  namespace fs = std::filesystem;

  std::string stepFile(const std::string& theData)
  {
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('t','',(''),(''),'','','');\n"
           "FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\nENDSEC;\nDATA;\n"
         + theData + "ENDSEC;\nEND-ISO-10303-21;\n";
  }

  //! The records of one product #<n>: product, formation, definition (id
  //! n + 2, life cycle stage theStage: "design", "analysis", or "ap203",
  //! the design context of that schema) and its shape (n + 3).
  std::string product(const int theId, const std::string& theName, const std::string& theStage = "design")
  {
    const std::map<std::string, int> THE_CONTEXT_IDS = { { "design", 902 }, { "analysis", 903 }, { "ap203", 905 } };
    std::ostringstream aText;
    aText << "#" << theId << "=PRODUCT('" << theName << "','" << theName << "','',(#900));\n"
          << "#" << theId + 1 << "=PRODUCT_DEFINITION_FORMATION('','',#" << theId << ");\n"
          << "#" << theId + 2 << "=PRODUCT_DEFINITION('design','',#" << theId + 1 << ",#"
          << THE_CONTEXT_IDS.at(theStage) << ");\n"
          << "#" << theId + 3 << "=PRODUCT_DEFINITION_SHAPE('','',#" << theId + 2 << ");\n";
    return aText.str();
  }

  std::string usage(const int theId, const int theParent, const int theChild, const std::string& theName)
  {
    std::ostringstream aText;
    aText << "#" << theId << "=NEXT_ASSEMBLY_USAGE_OCCURRENCE('" << theId << "','" << theName << "','',#" << theParent + 2
          << ",#" << theChild + 2 << ",$);\n";
    return aText.str();
  }

  const std::string THE_CONTEXTS = "#900=PRODUCT_CONTEXT('',#901,'mechanical');\n"
                                   "#901=APPLICATION_CONTEXT('automotive design');\n"
                                   "#902=PRODUCT_DEFINITION_CONTEXT('part definition',#901,'design');\n"
                                   "#903=PRODUCT_DEFINITION_CONTEXT('part definition',#901,'analysis');\n"
                                   "#904=GEOMETRIC_REPRESENTATION_CONTEXT(3);\n"
                                   "#905=DESIGN_CONTEXT('',#901,'design');\n";

  //! The instances of theData by rising id, one a line.
  std::string sorted(const std::string& theData)
  {
    std::map<int, std::string> aLines;
    std::istringstream aStream(theData);
    for (std::string aLine; std::getline(aStream, aLine);)
      aLines[std::stoi(aLine.substr(1))] = aLine;
    std::string aText;
    for (const auto& aLine : aLines)
      aText += aLine.second + "\n";
    return aText;
  }

  quorvane::handle<StepData_StepModel> parse(const std::string& theText)
  {
    quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
    std::istringstream aStream(theText);
    const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
    EXPECT_EQ(0, StepData_StepReader::Read(aStream, aModel, aCheck));
    return aModel;
  }

  //! The entity of file id theId: the model numbers instances in file
  //! order, and the fixtures list them with rising ids.
  quorvane::handle<Standard_Transient> entity(const quorvane::handle<StepData_StepModel>& theModel,
                                              const std::string& theText, const int theId)
  {
    std::vector<int> anIds;
    std::istringstream aLines(theText);
    for (std::string aLine; std::getline(aLines, aLine);)
    {
      if (aLine.size() > 1 && aLine[0] == '#')
        anIds.push_back(std::stoi(aLine.substr(1)));
    }
    std::sort(anIds.begin(), anIds.end());
    const auto aFound = std::find(anIds.begin(), anIds.end(), theId);
    if (aFound == anIds.end())
      return nullptr;
    return theModel->Value(static_cast<Standard_Integer>(aFound - anIds.begin()) + 1);
  }

  //! Sets read options for a test and puts the earlier values back.
  class Options
  {
  public:
    explicit Options(const std::map<std::string, int>& theValues)
    {
      STEPControl_Controller::Init();
      for (const auto& aValue : theValues)
      {
        myEarlier[aValue.first] = Interface_Static::IVal(aValue.first.c_str());
        Interface_Static::SetIVal(aValue.first.c_str(), aValue.second);
      }
    }
    ~Options()
    {
      for (const auto& aValue : myEarlier)
        Interface_Static::SetIVal(aValue.first.c_str(), aValue.second);
    }

  private:
    std::map<std::string, int> myEarlier;
  };

  //! A translation of a model given in the test, the shapes of some items
  //! given too (standing in for the geometry translation).
  struct Translation
  {
    quorvane::handle<StepData_StepModel> Model;
    quorvane::handle<Transfer_TransientProcess> Process = new Transfer_TransientProcess();
    quorvane::handle<TDocStd_Document> Document = Exchange_TestTools::NewDocument();
    quorvane::handle<XCAFDoc_ShapeTool> ShapeTool = XCAFDoc_DocumentTool::ShapeTool(Document->Main());

    explicit Translation(const std::string& theData, const std::map<int, TopoDS_Shape>& theShapes = {},
                         const std::string& theFile = std::string())
    : Model(parse(stepFile(sorted(theData))))
    {
      Process->SetModel(Model);
      for (const auto& aShape : theShapes)
        TransferBRep::SetShapeResult(Process, entity(Model, theData, aShape.first), aShape.second);
      if (!theFile.empty())
        Process->SetContext(StepRead_Assembly::THE_FILE_CONTEXT, new TCollection_HAsciiString(theFile.c_str()));
    }

    bool Fill()
    {
      StepRead_Context aContext(Model, Process);
      const bool isDone = StepRead_Assembly::Fill(Document, aContext);
      StepRead_Styles::Fill(Document, aContext);
      StepRead_Properties::Fill(Document, aContext);
      return isDone;
    }

    TDF_LabelSequence Roots() const
    {
      TDF_LabelSequence aRoots;
      ShapeTool->GetFreeShapes(aRoots);
      return aRoots;
    }

    //! Every message of the transfer's checks, fails and warnings.
    std::string Messages() const { return Exchange_TestTools::Messages(Process->CheckList(Standard_False)); }
  };

  //! "name[component name -> part name, ...]" of an assembly tree, to
  //! compare whole structures at once.
  std::string tree(const TDF_Label& theLabel)
  {
    std::string aText = Exchange_TestTools::NameOf(theLabel);
    TDF_LabelSequence aComponents;
    if (!XCAFDoc_ShapeTool::GetComponents(theLabel, aComponents) || aComponents.IsEmpty())
      return aText;
    aText += "[";
    for (Standard_Integer i = 1; i <= aComponents.Length(); ++i)
    {
      TDF_Label aPart;
      XCAFDoc_ShapeTool::GetReferredShape(aComponents.Value(i), aPart);
      aText += (i > 1 ? ", " : "") + Exchange_TestTools::NameOf(aComponents.Value(i)) + "->" + tree(aPart);
    }
    return aText + "]";
  }

  std::string roots(const Translation& theTranslation)
  {
    std::string aText;
    const TDF_LabelSequence aRoots = theTranslation.Roots();
    for (Standard_Integer i = 1; i <= aRoots.Length(); ++i)
      aText += (i > 1 ? " | " : "") + tree(aRoots.Value(i));
    return aText;
  }

  //! A cube of side theSize at the origin as a manifold solid of edge
  //! curves on planes, ids from theFirst on: planes look outwards and loops
  //! run counter-clockwise about them, except the face theInward (0 to 5),
  //! which says its plane looks inwards although no neighbour agrees.
  struct Cube
  {
    std::string Text;
    int Solid = 0;
    int Faces[6] = {};
    std::map<std::pair<int, int>, int> Edges;  //!< edge curves by their corners, lower first
    std::map<std::pair<int, int>, int> Oriented;  //!< oriented edges by the corners they run from and to
  };

  Cube cube(const int theFirst, const double theSize, const int theInward = -1)
  {
    Cube aCube;
    int aNext = theFirst;
    const auto add = [&aCube, &aNext](const std::string& theInstance) {
      aCube.Text += "#" + std::to_string(aNext) + "=" + theInstance + ";\n";
      return aNext++;
    };
    const auto ref = [](const int theId) { return "#" + std::to_string(theId); };
    int aPoints[8], aVertices[8];
    for (int i = 0; i < 8; ++i)
    {
      std::string aCoordinates;
      for (int anAxis = 0; anAxis < 3; ++anAxis)
        aCoordinates += (anAxis > 0 ? "," : "") + std::to_string(theSize * ((i >> anAxis) & 1));
      aPoints[i] = add("CARTESIAN_POINT('',(" + aCoordinates + "))");
      aVertices[i] = add("VERTEX_POINT(''," + ref(aPoints[i]) + ")");
    }
    const int THE_FACES[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    const char* const THE_NORMALS[6] = { "0.,0.,-1.", "0.,0.,1.", "0.,-1.,0.", "0.,1.,0.", "-1.,0.,0.", "1.,0.,0." };
    const char* const THE_AXES[5] = { "", "1.,0.,0.", "0.,1.,0.", "", "0.,0.,1." };
    std::string aFaces;
    for (int f = 0; f < 6; ++f)
    {
      std::string aLoop;
      for (int k = 0; k < 4; ++k)
      {
        const int aFrom = THE_FACES[f][k], aTo = THE_FACES[f][(k + 1) % 4];
        const std::pair<int, int> aKey(std::min(aFrom, aTo), std::max(aFrom, aTo));
        auto anEdge = aCube.Edges.find(aKey);
        if (anEdge == aCube.Edges.end())
        {
          const int aDirection = add(std::string("DIRECTION('',(") + THE_AXES[aKey.second - aKey.first] + "))");
          const int aVector = add("VECTOR(''," + ref(aDirection) + "," + std::to_string(theSize) + ")");
          const int aLine = add("LINE(''," + ref(aPoints[aKey.first]) + "," + ref(aVector) + ")");
          anEdge = aCube.Edges
                     .emplace(aKey, add("EDGE_CURVE(''," + ref(aVertices[aKey.first]) + "," + ref(aVertices[aKey.second])
                                        + "," + ref(aLine) + ",.T.)"))
                     .first;
        }
        const int anOriented = add("ORIENTED_EDGE('',*,*," + ref(anEdge->second) + (aFrom < aTo ? ",.T.)" : ",.F.)"));
        aCube.Oriented[{ aFrom, aTo }] = anOriented;
        aLoop += (k > 0 ? "," : "") + ref(anOriented);
      }
      const int anEdgeLoop = add("EDGE_LOOP('',(" + aLoop + "))");
      const int aBound = add("FACE_OUTER_BOUND(''," + ref(anEdgeLoop) + ",.T.)");
      const int aNormal = add(std::string("DIRECTION('',(") + THE_NORMALS[f] + "))");
      const int aPlacement = add("AXIS2_PLACEMENT_3D(''," + ref(aPoints[THE_FACES[f][0]]) + "," + ref(aNormal) + ",$)");
      const int aPlane = add("PLANE(''," + ref(aPlacement) + ")");
      aCube.Faces[f] = add("ADVANCED_FACE('',(" + ref(aBound) + ")," + ref(aPlane) + (f == theInward ? ",.F.)" : ",.T.)"));
      aFaces += (f > 0 ? "," : "") + ref(aCube.Faces[f]);
    }
    const int aShell = add("CLOSED_SHELL('',(" + aFaces + "))");
    aCube.Solid = add("MANIFOLD_SOLID_BREP(''," + ref(aShell) + ")");
    return aCube;
  }

  //! A presentation style assignment #theId of a predefined colour, a
  //! surface fill or a curve style, its records numbered from theId + 1.
  std::string style(const int theId, const std::string& theColour, const bool theIsCurve = false)
  {
    std::ostringstream aText;
    aText << "#" << theId + 1 << "=DRAUGHTING_PRE_DEFINED_COLOUR('" << theColour << "');\n";
    if (theIsCurve)
    {
      aText << "#" << theId + 2 << "=CURVE_STYLE('',$,$,#" << theId + 1 << ");\n"
            << "#" << theId << "=PRESENTATION_STYLE_ASSIGNMENT((#" << theId + 2 << "));\n";
      return aText.str();
    }
    aText << "#" << theId + 2 << "=FILL_AREA_STYLE_COLOUR('',#" << theId + 1 << ");\n"
          << "#" << theId + 3 << "=FILL_AREA_STYLE('',(#" << theId + 2 << "));\n"
          << "#" << theId + 4 << "=SURFACE_STYLE_FILL_AREA(#" << theId + 3 << ");\n"
          << "#" << theId + 5 << "=SURFACE_SIDE_STYLE('',(#" << theId + 4 << "));\n"
          << "#" << theId + 6 << "=SURFACE_STYLE_USAGE(.BOTH.,#" << theId + 5 << ");\n"
          << "#" << theId << "=PRESENTATION_STYLE_ASSIGNMENT((#" << theId + 6 << "));\n";
    return aText.str();
  }

  std::string srgb(const Quantity_Color& theColour)
  {
    Standard_Real aRgb[3];
    theColour.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
    return std::to_string(std::lround(aRgb[0] * 255)) + "," + std::to_string(std::lround(aRgb[1] * 255)) + ","
         + std::to_string(std::lround(aRgb[2] * 255));
  }

  //! The colour of theType on the label of theSub inside thePart; empty
  //! when it has none.
  std::string colourOf(const Translation& theTranslation, const TDF_Label& thePart, const TopoDS_Shape& theSub,
                       const XCAFDoc_ColorType theType)
  {
    TDF_Label aLabel = thePart;
    if (!theSub.IsNull() && !theTranslation.ShapeTool->FindSubShape(thePart, theSub, aLabel))
      return std::string();
    Quantity_Color aColour;
    const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(theTranslation.Document->Main());
    return aColours->GetColor(aLabel, theType, aColour) ? srgb(aColour) : std::string();
  }

  int nbEdges(const TopoDS_Shape& theShape)
  {
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
    return anEdges.Extent();
  }

  //! The sub-shape of theType of theShape whose vertices' bounding box
  //! centre is theCentre.
  TopoDS_Shape subShapeAt(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType, const gp_Pnt& theCentre)
  {
    for (TopExp_Explorer anExp(theShape, theType); anExp.More(); anExp.Next())
    {
      gp_XYZ aMin(1e100, 1e100, 1e100), aMax(-1e100, -1e100, -1e100);
      for (TopExp_Explorer aVertex(anExp.Current(), TopAbs_VERTEX); aVertex.More(); aVertex.Next())
      {
        const gp_Pnt aPoint = BRep_Tool::Pnt(TopoDS::Vertex(aVertex.Current()));
        for (int i = 1; i <= 3; ++i)
        {
          aMin.SetCoord(i, std::min(aMin.Coord(i), aPoint.Coord(i)));
          aMax.SetCoord(i, std::max(aMax.Coord(i), aPoint.Coord(i)));
        }
      }
      if (((aMin + aMax) * 0.5).IsEqual(theCentre.XYZ(), 1e-9))
        return anExp.Current();
    }
    return TopoDS_Shape();
  }
}

TEST(StepRead_Assembly, ProductsBecomePartsAndAssembliesAsTheOptionsSay)
{
  // ASM places two wheels and a frame; LOOSE is a second root; SIM is a
  // part of an analysis context placed in ASM; OLD a root in the design
  // context of AP203 (a subtype of the product definition context).
  const std::string aData = THE_CONTEXTS + product(10, "ASM") + product(20, "WHEEL") + product(30, "FRAME")
                          + product(40, "LOOSE") + product(50, "SIM", "analysis") + product(70, "OLD", "ap203")
                          + usage(60, 10, 20, "wheel_1") + usage(61, 10, 20, "wheel_2") + usage(62, 10, 30, "frame_1")
                          + usage(63, 10, 50, "sim_1");
  const struct
  {
    const char* Name;
    int Context;
    int Level;
    const char* Expected;
  } THE_ROWS[] = {
    { "structure of every context", 1, 3, "ASM[wheel_1->WHEEL, wheel_2->WHEEL, frame_1->FRAME, sim_1->SIM] | LOOSE | OLD" },
    { "design only", 2, 3, "ASM[wheel_1->WHEEL, wheel_2->WHEEL, frame_1->FRAME] | LOOSE | OLD" },
    { "analysis only", 3, 3, "SIM" },
    { "products without geometry dropped", 1, 2, "" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const Options anOptions({ { "read.step.product.context", aRow.Context }, { "read.step.assembly.level", aRow.Level } });
    Translation aTranslation(aData);
    EXPECT_FALSE(aTranslation.Fill()) << "no geometry at all";
    EXPECT_EQ(aRow.Expected, roots(aTranslation));
  }
}

TEST(StepRead_Assembly, SharedPartsAreOnePartAndGeometryIsPlacedInIt)
{
  const Options anOptions({ { "read.step.assembly.level", 2 }, { "read.step.product.context", 1 } });
  const std::string aData = THE_CONTEXTS + product(10, "ASM") + product(20, "BLOCK") + product(30, "EMPTY")
                          + usage(60, 10, 20, "block_1") + usage(61, 10, 20, "block_2") + usage(62, 10, 30, "empty_1")
                          + "#24=SHAPE_DEFINITION_REPRESENTATION(#23,#25);\n"
                            "#25=SHAPE_REPRESENTATION('',(#26,#27),#904);\n"
                            "#26=AXIS2_PLACEMENT_3D('',#28,$,$);\n#28=CARTESIAN_POINT('',(0.,0.,0.));\n"
                            "#27=MANIFOLD_SOLID_BREP('',#29);\n#29=CLOSED_SHELL('',());\n";
  const TopoDS_Solid aBox = Exchange_TestTools::MakeBox(2.0);
  Translation aTranslation(aData, { { 27, aBox } });
  EXPECT_TRUE(aTranslation.Fill());
  EXPECT_EQ("ASM[block_1->BLOCK, block_2->BLOCK]", roots(aTranslation)) << "a product without geometry is left out";

  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(aTranslation.Roots().First(), aComponents);
  ASSERT_EQ(2, aComponents.Length());
  TDF_Label aFirst, aSecond;
  XCAFDoc_ShapeTool::GetReferredShape(aComponents.Value(1), aFirst);
  XCAFDoc_ShapeTool::GetReferredShape(aComponents.Value(2), aSecond);
  EXPECT_EQ(aFirst, aSecond);
  EXPECT_TRUE(XCAFDoc_ShapeTool::GetShape(aFirst).IsSame(aBox));

  // One part per root: the assembly's shape whole, with both blocks.
  const Options aShapeLevel({ { "read.step.assembly.level", 4 } });
  Translation aWhole(aData, { { 27, aBox } });
  EXPECT_TRUE(aWhole.Fill());
  ASSERT_EQ("ASM", roots(aWhole));
  int aNbBoxes = 0;
  for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aWhole.Roots().First()), TopAbs_SOLID); anExp.More(); anExp.Next())
    aNbBoxes += anExp.Current().IsSame(aBox) ? 1 : 0;
  EXPECT_EQ(2, aNbBoxes);
}

TEST(StepRead_Assembly, AssembliesPlacingThemselvesAreCutWithAFail)
{
  const Options anOptions({ { "read.step.assembly.level", 3 }, { "read.step.product.context", 1 } });
  const struct
  {
    const char* Name;
    std::string Usages;
    const char* Expected;
  } THE_ROWS[] = {
    { "itself", usage(60, 10, 20, "a_1") + usage(61, 20, 20, "self"), "ROOT[a_1->A] | B" },
    { "through another", usage(60, 10, 20, "a_1") + usage(61, 20, 30, "b_1") + usage(62, 30, 20, "back"),
      "ROOT[a_1->A[b_1->B]]" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    Translation aTranslation(THE_CONTEXTS + product(10, "ROOT") + product(20, "A") + product(30, "B") + aRow.Usages);
    aTranslation.Fill();
    EXPECT_EQ(aRow.Expected, roots(aTranslation));
    EXPECT_NE(std::string::npos, aTranslation.Messages().find("The assembly places itself")) << aTranslation.Messages();
  }
}

TEST(StepRead_Styles, ColoursInvisibilityAndLayersGoOnTheirShapes)
{
  const Options anOptions({ { "read.step.assembly.level", 2 }, { "read.step.product.context", 1 } });
  const std::string aData = THE_CONTEXTS + product(10, "BLOCK")
    + "#14=SHAPE_DEFINITION_REPRESENTATION(#13,#15);\n"
      "#15=ADVANCED_BREP_SHAPE_REPRESENTATION('',(#16),#904);\n"
      "#16=MANIFOLD_SOLID_BREP('',#17);\n#17=CLOSED_SHELL('',(#18,#19));\n"
      "#18=ADVANCED_FACE('',(),$,.T.);\n#19=ADVANCED_FACE('',(),$,.T.);\n"
      // Yellow solid, red face over it, red edges of another face (hidden).
      "#20=COLOUR_RGB('',1.,1.,0.);\n#21=FILL_AREA_STYLE_COLOUR('',#20);\n#22=FILL_AREA_STYLE('',(#21));\n"
      "#23=SURFACE_STYLE_FILL_AREA(#22);\n#24=SURFACE_SIDE_STYLE('',(#23));\n#25=SURFACE_STYLE_USAGE(.BOTH.,#24);\n"
      "#26=PRESENTATION_STYLE_ASSIGNMENT((#25));\n#27=STYLED_ITEM('',(#26),#16);\n"
      "#30=DRAUGHTING_PRE_DEFINED_COLOUR('red');\n#31=FILL_AREA_STYLE_COLOUR('',#30);\n"
      "#32=FILL_AREA_STYLE('',(#31));\n#33=SURFACE_STYLE_FILL_AREA(#32);\n#34=SURFACE_SIDE_STYLE('',(#33));\n"
      "#35=SURFACE_STYLE_USAGE(.BOTH.,#34);\n#36=PRESENTATION_STYLE_ASSIGNMENT((#35));\n"
      "#37=OVER_RIDING_STYLED_ITEM('',(#36),#18,#27);\n"
      "#38=CURVE_STYLE('',$,$,#30);\n#39=PRESENTATION_STYLE_ASSIGNMENT((#38));\n#40=STYLED_ITEM('',(#39),#19);\n"
      "#41=MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(#37,#27,#40),#904);\n"
      "#42=PRESENTATION_LAYER_ASSIGNMENT('61','',(#19));\n#43=PRESENTATION_LAYER_ASSIGNMENT('HIDDEN','',(#27));\n"
      "#44=INVISIBILITY((#43,#40));\n#45=PRESENTATION_LAYER_ASSIGNMENT('','',(#16));\n";
  const TopoDS_Solid aBox = Exchange_TestTools::MakeBox();
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aBox, TopAbs_FACE, aFaces);
  Translation aTranslation(aData, { { 16, aBox }, { 18, aFaces(1) }, { 19, aFaces(2) } });
  ASSERT_TRUE(aTranslation.Fill());
  ASSERT_EQ(1, aTranslation.Roots().Length());
  const TDF_Label aPart = aTranslation.Roots().First();
  EXPECT_EQ("BLOCK", Exchange_TestTools::NameOf(aPart));

  const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(aTranslation.Document->Main());
  const quorvane::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool(aTranslation.Document->Main());
  const auto srgb = [](const Quantity_Color& theColour) {
    Standard_Real aRgb[3];
    theColour.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
    std::ostringstream aText;
    aText << std::lround(aRgb[0] * 255) << "," << std::lround(aRgb[1] * 255) << "," << std::lround(aRgb[2] * 255);
    return aText.str();
  };
  const TDF_Label aRedFace = aTranslation.ShapeTool->FindMainShape(aFaces(1)).IsNull()
                               ? TDF_Label()
                               : aTranslation.ShapeTool->AddSubShape(aPart, aFaces(1));
  const TDF_Label anEdgedFace = aTranslation.ShapeTool->AddSubShape(aPart, aFaces(2));
  const struct
  {
    const char* Name;
    TDF_Label Label;
    XCAFDoc_ColorType Type;
    const char* Expected;
  } THE_ROWS[] = {
    { "solid", aPart, XCAFDoc_ColorSurf, "255,255,0" },
    { "face over the solid", aRedFace, XCAFDoc_ColorSurf, "255,0,0" },
    { "edges of a face", anEdgedFace, XCAFDoc_ColorCurv, "255,0,0" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    Quantity_Color aColour;
    ASSERT_TRUE(aColours->GetColor(aRow.Label, aRow.Type, aColour));
    EXPECT_EQ(aRow.Expected, srgb(aColour));
  }
  EXPECT_TRUE(aColours->IsVisible(aPart));
  EXPECT_FALSE(aColours->IsVisible(anEdgedFace));

  TDF_Label aLayer61, aHidden;
  ASSERT_TRUE(aLayers->FindLayer("61", aLayer61));
  ASSERT_TRUE(aLayers->FindLayer("HIDDEN", aHidden));
  EXPECT_TRUE(aLayers->IsSet(anEdgedFace, aLayer61));
  EXPECT_TRUE(aLayers->IsSet(aPart, aHidden)) << "a layer of a styled item holds its item";
  EXPECT_TRUE(aLayers->IsVisible(aLayer61));
  EXPECT_FALSE(aLayers->IsVisible(aHidden));
  EXPECT_NE(std::string::npos, aTranslation.Messages().find("Layer without name")) << aTranslation.Messages();
}

TEST(StepRead_Properties, ValidationAndUserPropertiesGoOnTheProduct)
{
  const Options anOptions({ { "read.step.assembly.level", 2 }, { "read.step.product.context", 1 } });
  const std::string aData = THE_CONTEXTS + product(10, "BLOCK")
    + "#14=SHAPE_DEFINITION_REPRESENTATION(#13,#15);\n#15=SHAPE_REPRESENTATION('',(#16),#904);\n"
      "#16=MANIFOLD_SOLID_BREP('',$);\n"
      "#50=PROPERTY_DEFINITION('geometric validation property','volume',#13);\n"
      "#51=PROPERTY_DEFINITION_REPRESENTATION(#50,#52);\n#52=REPRESENTATION('volume',(#53),#904);\n"
      "#53=MEASURE_REPRESENTATION_ITEM('volume measure',VOLUME_MEASURE(8.),$);\n"
      "#54=SHAPE_ASPECT('solid','',#13,.F.);\n"
      "#55=PROPERTY_DEFINITION('geometric validation property','area and centroid',#13);\n"
      "#56=PROPERTY_DEFINITION_REPRESENTATION(#55,#57);\n#57=REPRESENTATION('',(#58,#59),#904);\n"
      "#58=(AREA_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()MEASURE_WITH_UNIT(AREA_MEASURE(24.),$)"
      "REPRESENTATION_ITEM('surface area'));\n"
      "#59=CARTESIAN_POINT('centre point',(1.,1.5,2.));\n"
      "#60=PROPERTY_DEFINITION('user defined attributes','',#13);\n"
      "#61=PROPERTY_DEFINITION_REPRESENTATION(#60,#62);\n#62=REPRESENTATION('',(#63,#64,#65,#66),#904);\n"
      "#63=DESCRIPTIVE_REPRESENTATION_ITEM('material','steel');\n"
      "#64=VALUE_REPRESENTATION_ITEM('revision',COUNT_MEASURE(3));\n"
      "#65=MEASURE_REPRESENTATION_ITEM('mass',MASS_MEASURE(2.5),$);\n"
      "#66=CARTESIAN_POINT('centre point',(1.,2.));\n"
      // The volume of a portion of the part is not the part's.
      "#67=PROPERTY_DEFINITION('geometric validation property','volume of a body',#54);\n"
      "#68=PROPERTY_DEFINITION_REPRESENTATION(#67,#69);\n#69=REPRESENTATION('volume',(#73),#904);\n"
      "#73=MEASURE_REPRESENTATION_ITEM('volume measure',VOLUME_MEASURE(1.),$);\n"
      // Nor are areas of surfaces beside the solid.
      "#80=PROPERTY_DEFINITION('geometric validation property','area of surfaces',#13);\n"
      "#81=PROPERTY_DEFINITION_REPRESENTATION(#80,#82);\n#82=REPRESENTATION('',(#83),#904);\n"
      "#83=MEASURE_REPRESENTATION_ITEM('independent surface area measure',AREA_MEASURE(5.),$);\n"
      "#74=PROPERTY_DEFINITION('user defined attributes','',#54);\n"
      "#75=PROPERTY_DEFINITION_REPRESENTATION(#74,#76);\n#76=REPRESENTATION('',(#77),#904);\n"
      "#77=DESCRIPTIVE_REPRESENTATION_ITEM('finish','painted');\n"
      "#70=PROPERTY_DEFINITION('geometric validation property','bad centroid',#13);\n"
      "#71=PROPERTY_DEFINITION_REPRESENTATION(#70,#72);\n#72=REPRESENTATION('',(#66),#904);\n";
  Translation aTranslation(aData, { { 16, Exchange_TestTools::MakeBox(2.0) } });
  ASSERT_TRUE(aTranslation.Fill());
  const TDF_Label aPart = aTranslation.Roots().First();

  quorvane::handle<XCAFDoc_Volume> aVolume;
  quorvane::handle<XCAFDoc_Area> anArea;
  quorvane::handle<XCAFDoc_Centroid> aCentroid;
  ASSERT_TRUE(aPart.FindAttribute(XCAFDoc_Volume::GetID(), aVolume));
  ASSERT_TRUE(aPart.FindAttribute(XCAFDoc_Area::GetID(), anArea));
  ASSERT_TRUE(aPart.FindAttribute(XCAFDoc_Centroid::GetID(), aCentroid));
  EXPECT_DOUBLE_EQ(8.0, aVolume->Get());
  EXPECT_DOUBLE_EQ(24.0, anArea->Get());
  EXPECT_TRUE(aCentroid->Get().IsEqual(gp_Pnt(1.0, 1.5, 2.0), 1e-12));

  quorvane::handle<TDataStd_NamedData> aData2;
  ASSERT_TRUE(aPart.FindAttribute(TDataStd_NamedData::GetID(), aData2));
  EXPECT_EQ("steel", std::string(TCollection_AsciiString(aData2->GetString("material")).ToCString()));
  EXPECT_EQ(3, aData2->GetInteger("revision"));
  EXPECT_DOUBLE_EQ(2.5, aData2->GetReal("mass"));
  EXPECT_EQ("painted", std::string(TCollection_AsciiString(aData2->GetString("finish")).ToCString())) << "through the shape aspect";
  EXPECT_NE(std::string::npos, aTranslation.Messages().find("Centroid without three finite coordinates"));
}

TEST(StepRead_Assembly, ReadShapesAreMendedAndKeepTheirColours)
{
  const Options anOptions({ { "read.step.assembly.level", 2 }, { "read.step.product.context", 1 } });
  // The face x = 2 (index 5) says it looks inwards while its loop runs
  // round the outward normal: read as written, its loop runs the wrong way
  // round it, which the processing mends. The solid is yellow, that face red over it, two edges green (one styled
  // through an oriented edge).
  const struct
  {
    const char* Name;
    int Inward;
    const char* Sequence;
    bool IsMended;
    bool WithSecondPart;  //!< items then translated ahead of the walk
  } THE_ROWS[] = {
    { "as written", -1, "FromSTEP", true, false },
    { "a face turned inwards", 5, "FromSTEP", true, false },
    { "a face turned inwards, translated ahead", 5, "FromSTEP", true, true },
    { "a face turned inwards, no processing", 5, "no such sequence", false, false },
  };
  STEPControl_Controller::Init();
  const TCollection_AsciiString anEarlier = Interface_Static::CVal("read.step.sequence");
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const Cube aCube = cube(100, 2.0, aRow.Inward);
    const std::string aData = THE_CONTEXTS + product(10, "BLOCK") + aCube.Text
      + "#14=SHAPE_DEFINITION_REPRESENTATION(#13,#15);\n"
      + "#15=ADVANCED_BREP_SHAPE_REPRESENTATION('',(#" + std::to_string(aCube.Solid) + "),#904);\n"
      + style(20, "yellow") + "#27=STYLED_ITEM('',(#20),#" + std::to_string(aCube.Solid) + ");\n"
      + style(30, "red") + "#37=OVER_RIDING_STYLED_ITEM('',(#30),#" + std::to_string(aCube.Faces[5]) + ",#27);\n"
      + style(40, "green", true) + "#47=STYLED_ITEM('',(#40),#" + std::to_string(aCube.Edges.at({ 0, 1 })) + ");\n"
      + "#48=STYLED_ITEM('',(#40),#" + std::to_string(aCube.Oriented.at({ 6, 2 })) + ");\n"
      + (aRow.WithSecondPart ? product(50, "SPARE") + cube(400, 1.0).Text + "#54=SHAPE_DEFINITION_REPRESENTATION(#53,#55);\n"
                                 + "#55=ADVANCED_BREP_SHAPE_REPRESENTATION('',(#" + std::to_string(cube(400, 1.0).Solid) + "),#904);\n"
                             : std::string());
    Interface_Static::SetCVal("read.step.sequence", aRow.Sequence);
    Translation aTranslation(aData);
    const bool isFilled = aTranslation.Fill();
    Interface_Static::SetCVal("read.step.sequence", anEarlier.ToCString());
    ASSERT_TRUE(isFilled) << aTranslation.Messages();
    ASSERT_EQ(aRow.WithSecondPart ? "BLOCK | SPARE" : "BLOCK", roots(aTranslation));
    const TDF_Label aPart = aTranslation.Roots().First();
    const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aPart);
    EXPECT_EQ(aRow.IsMended, BRepCheck_Analyzer(aShape).IsValid());
    if (aRow.IsMended)
    {
      double aVolume = 0.0;
      for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
        aVolume += BRepGProp_Vinert(BRepGProp_Face(TopoDS::Face(anExp.Current())), gp_Pnt()).Mass();
      EXPECT_NEAR(8.0, aVolume, 1e-9);
    }

    EXPECT_EQ("255,255,0", colourOf(aTranslation, aPart, TopoDS_Shape(), XCAFDoc_ColorSurf));
    EXPECT_EQ("255,0,0", colourOf(aTranslation, aPart, subShapeAt(aShape, TopAbs_FACE, gp_Pnt(2, 1, 1)), XCAFDoc_ColorSurf));
    EXPECT_EQ("0,255,0", colourOf(aTranslation, aPart, subShapeAt(aShape, TopAbs_EDGE, gp_Pnt(1, 0, 0)), XCAFDoc_ColorCurv));
    EXPECT_EQ("0,255,0", colourOf(aTranslation, aPart, subShapeAt(aShape, TopAbs_EDGE, gp_Pnt(0, 2, 1)), XCAFDoc_ColorCurv));
    EXPECT_EQ("", colourOf(aTranslation, aPart, subShapeAt(aShape, TopAbs_EDGE, gp_Pnt(2, 2, 1)), XCAFDoc_ColorCurv));
  }
}

TEST(StepRead_Styles, CurvesOfCurveSetsTakeTheirColours)
{
  const Options anOptions({ { "read.step.assembly.level", 2 }, { "read.step.product.context", 1 } });
  // A wireframe part: a circle and a trimmed line in one curve set; an
  // edge-based wireframe of two edges meeting at (10, 3, 0); a style naming
  // no item fails alone.
  const std::string aData = THE_CONTEXTS + product(10, "WIRES")
    + "#14=SHAPE_DEFINITION_REPRESENTATION(#13,#15);\n"
      "#15=GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION('',(#16),#904);\n"
      "#16=GEOMETRIC_CURVE_SET('',(#17,#18));\n"
      "#17=CIRCLE('',#19,1.);\n#19=AXIS2_PLACEMENT_3D('',#50,$,$);\n#50=CARTESIAN_POINT('',(0.,0.,0.));\n"
      "#18=TRIMMED_CURVE('',#51,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(4.)),.T.,.PARAMETER.);\n"
      "#51=LINE('',#52,#53);\n#52=CARTESIAN_POINT('',(5.,0.,0.));\n#53=VECTOR('',#54,1.);\n"
      "#54=DIRECTION('',(0.,1.,0.));\n"
    + style(20, "blue", true) + "#27=STYLED_ITEM('',(#20),#17);\n" + style(30, "red", true)
    + "#37=STYLED_ITEM('',(#30),#18);\n#38=STYLED_ITEM('',(#30),$);\n" + product(100, "FRAME")
    + "#104=SHAPE_DEFINITION_REPRESENTATION(#103,#105);\n"
      "#105=EDGE_BASED_WIREFRAME_SHAPE_REPRESENTATION('',(#106),#904);\n"
      "#106=EDGE_BASED_WIREFRAME_MODEL('',(#107));\n#107=CONNECTED_EDGE_SET('',(#108,#109));\n"
      "#110=CARTESIAN_POINT('',(10.,0.,0.));\n#111=CARTESIAN_POINT('',(10.,3.,0.));\n"
      "#112=CARTESIAN_POINT('',(13.,3.,0.));\n#113=VERTEX_POINT('',#110);\n#114=VERTEX_POINT('',#111);\n"
      "#115=VERTEX_POINT('',#112);\n#116=DIRECTION('',(0.,1.,0.));\n#117=VECTOR('',#116,3.);\n"
      "#118=LINE('',#110,#117);\n#108=EDGE_CURVE('',#113,#114,#118,.T.);\n"
      "#119=DIRECTION('',(1.,0.,0.));\n#120=VECTOR('',#119,3.);\n#121=LINE('',#111,#120);\n"
      "#109=EDGE_CURVE('',#114,#115,#121,.T.);\n#122=STYLED_ITEM('',(#20),#109);\n";
  Translation aTranslation(aData);
  ASSERT_TRUE(aTranslation.Fill()) << aTranslation.Messages();
  ASSERT_EQ("WIRES | FRAME", roots(aTranslation));
  const TDF_Label aPart = aTranslation.Roots().First();
  const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aPart);
  EXPECT_EQ("0,0,255", colourOf(aTranslation, aPart, subShapeAt(aShape, TopAbs_EDGE, gp_Pnt(1, 0, 0)), XCAFDoc_ColorCurv));
  EXPECT_EQ("255,0,0", colourOf(aTranslation, aPart, subShapeAt(aShape, TopAbs_EDGE, gp_Pnt(5, 2, 0)), XCAFDoc_ColorCurv));
  const TDF_Label aFrame = aTranslation.Roots().Value(2);
  const TopoDS_Shape aFrameShape = XCAFDoc_ShapeTool::GetShape(aFrame);
  EXPECT_EQ(2, nbEdges(aFrameShape));
  EXPECT_EQ("0,0,255", colourOf(aTranslation, aFrame, subShapeAt(aFrameShape, TopAbs_EDGE, gp_Pnt(11.5, 3, 0)), XCAFDoc_ColorCurv));
  EXPECT_EQ("", colourOf(aTranslation, aFrame, subShapeAt(aFrameShape, TopAbs_EDGE, gp_Pnt(10, 1.5, 0)), XCAFDoc_ColorCurv));
  EXPECT_NE(std::string::npos, aTranslation.Messages().find("Styled item without an item")) << aTranslation.Messages();
}

TEST(StepRead_Properties, ValidationPropertiesOfPortionsGoOnTheirLabels)
{
  const Options anOptions({ { "read.step.assembly.level", 2 }, { "read.step.product.context", 1 } });
  // ASM places BLOCK (a box); aspects of BLOCK name its face #18 (through
  // an item usage), its solid (through the aspect's own representation)
  // and a placement, which is no shape; the occurrence has values of its own.
  const std::string aData = THE_CONTEXTS + product(10, "BLOCK") + product(30, "ASM") + usage(60, 30, 10, "block_1")
    + "#14=SHAPE_DEFINITION_REPRESENTATION(#13,#15);\n#15=SHAPE_REPRESENTATION('',(#16,#44),#904);\n"
      "#16=MANIFOLD_SOLID_BREP('',#17);\n#17=CLOSED_SHELL('',(#18));\n#18=ADVANCED_FACE('',(),$,.T.);\n"
      "#61=PRODUCT_DEFINITION_SHAPE('','',#60);\n"
      "#40=SHAPE_ASPECT('top','',#13,.F.);\n#41=ITEM_IDENTIFIED_REPRESENTATION_USAGE('','',#40,#15,#18);\n"
      "#42=SHAPE_ASPECT('placement','',#13,.F.);\n#43=ITEM_IDENTIFIED_REPRESENTATION_USAGE('','',#42,#15,#44);\n"
      "#44=AXIS2_PLACEMENT_3D('',#49,$,$);\n#49=CARTESIAN_POINT('',(0.,0.,0.));\n"
      "#45=SHAPE_ASPECT('body','',#13,.F.);\n#46=PROPERTY_DEFINITION('','',#45);\n"
      "#47=SHAPE_DEFINITION_REPRESENTATION(#46,#48);\n#48=SHAPE_REPRESENTATION('',(#16),#904);\n"
      "#70=PROPERTY_DEFINITION('geometric validation property','area of the face',#40);\n"
      "#71=PROPERTY_DEFINITION_REPRESENTATION(#70,#72);\n#72=REPRESENTATION('',(#73,#74),#904);\n"
      "#73=MEASURE_REPRESENTATION_ITEM('surface area measure',AREA_MEASURE(4.),$);\n"
      "#74=CARTESIAN_POINT('centre point',(1.,1.,0.));\n"
      "#75=PROPERTY_DEFINITION('geometric validation property','volume of the body',#45);\n"
      "#76=PROPERTY_DEFINITION_REPRESENTATION(#75,#77);\n#77=REPRESENTATION('',(#78),#904);\n"
      "#78=MEASURE_REPRESENTATION_ITEM('volume measure',VOLUME_MEASURE(8.),$);\n"
      "#80=PROPERTY_DEFINITION('geometric validation property','volume of the instance',#61);\n"
      "#81=PROPERTY_DEFINITION_REPRESENTATION(#80,#82);\n#82=REPRESENTATION('',(#83),#904);\n"
      "#83=MEASURE_REPRESENTATION_ITEM('volume measure',VOLUME_MEASURE(7.5),$);\n"
      "#85=PROPERTY_DEFINITION('geometric validation property','area of a placement',#42);\n"
      "#86=PROPERTY_DEFINITION_REPRESENTATION(#85,#87);\n#87=REPRESENTATION('',(#88),#904);\n"
      "#88=MEASURE_REPRESENTATION_ITEM('surface area measure',AREA_MEASURE(3.),$);\n";
  const TopoDS_Solid aBox = Exchange_TestTools::MakeBox(2.0);
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aBox, TopAbs_FACE, aFaces);
  const TopoDS_Shape aFace = aFaces(1);
  Translation aTranslation(aData, { { 16, aBox }, { 18, aFace } });
  ASSERT_TRUE(aTranslation.Fill());
  ASSERT_EQ("ASM[block_1->BLOCK]", roots(aTranslation));
  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(aTranslation.Roots().First(), aComponents);
  ASSERT_EQ(1, aComponents.Length());
  TDF_Label aPart, aFaceLabel;
  XCAFDoc_ShapeTool::GetReferredShape(aComponents.First(), aPart);
  ASSERT_TRUE(aTranslation.ShapeTool->FindSubShape(aPart, aFace, aFaceLabel));

  const auto valueOf = [](const TDF_Label& theLabel, const Standard_GUID& theId) -> double {
    quorvane::handle<TDF_Attribute> anAttribute;
    if (!theLabel.FindAttribute(theId, anAttribute))
      return -1.0;
    if (const auto aVolume = quorvane::handle<XCAFDoc_Volume>::DownCast(anAttribute))
      return aVolume->Get();
    return quorvane::handle<XCAFDoc_Area>::DownCast(anAttribute)->Get();
  };
  const struct
  {
    const char* Name;
    TDF_Label Label;
    Standard_GUID Id;
    double Expected;  //!< -1: none
  } THE_ROWS[] = {
    { "face named by an item usage", aFaceLabel, XCAFDoc_Area::GetID(), 4.0 },
    { "body named by the aspect's representation", aPart, XCAFDoc_Volume::GetID(), 8.0 },
    { "the instance of the occurrence", aComponents.First(), XCAFDoc_Volume::GetID(), 7.5 },
    { "a portion's area is not the part's", aPart, XCAFDoc_Area::GetID(), -1.0 },
    { "the instance's volume is not the assembly's", aTranslation.Roots().First(), XCAFDoc_Volume::GetID(), -1.0 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    EXPECT_DOUBLE_EQ(aRow.Expected, valueOf(aRow.Label, aRow.Id));
  }
  quorvane::handle<XCAFDoc_Centroid> aCentroid;
  ASSERT_TRUE(aFaceLabel.FindAttribute(XCAFDoc_Centroid::GetID(), aCentroid));
  EXPECT_TRUE(aCentroid->Get().IsEqual(gp_Pnt(1.0, 1.0, 0.0), 1e-12));
  EXPECT_NE(std::string::npos, aTranslation.Messages().find("Validation property of an item that is no shape read"))
    << aTranslation.Messages();
}

namespace
{
  //! A file read through the XCAF reader, as the application reads it.
  struct FileImport
  {
    STEPCAFControl_Reader Reader;
    quorvane::handle<TDocStd_Document> Document = Exchange_TestTools::NewDocument();
    bool IsRead = false;
    bool IsTransferred = false;

    explicit FileImport(const std::string& thePath)
    {
      IsRead = Reader.ReadFile(thePath.c_str()) == IFSelect_RetDone;
      IsTransferred = IsRead && Reader.Transfer(Document);
    }

    std::string Tree() const
    {
      std::string aText;
      TDF_LabelSequence aRoots;
      XCAFDoc_DocumentTool::ShapeTool(Document->Main())->GetFreeShapes(aRoots);
      for (Standard_Integer i = 1; i <= aRoots.Length(); ++i)
        aText += (i > 1 ? " | " : "") + tree(aRoots.Value(i));
      return aText;
    }

    std::string Messages() const
    {
      return Exchange_TestTools::Messages(Reader.Reader().WS()->TransferReader()->CheckList(Standard_False));
    }
  };

  std::string sample(const std::string& theName)
  {
    return std::string(ZELVORA_SAMPLES) + "/step/" + theName;
  }
}

TEST(STEPCAFControl_Reader, RealFilesGiveTheirProductTrees)
{
  // The structure alone: products without geometry are kept.
  const Options anOptions({ { "read.step.assembly.level", 3 }, { "read.step.product.context", 1 } });
  const struct
  {
    const char* File;
    const char* FirstRoot;
  } THE_ROWS[] = {
    { "dm1-id-214.stp",
      "dm1[l-bracket_2->l-bracket, bolt_3->bolt, bolt_4->bolt, bolt_5->bolt, nut_6->nut, nut_7->nut, nut_8->nut]" },
    // Every part in a file of its own, two levels of references deep.
    { "s1-c5-214/s1-c5-214.stp",
      "*MASTER[*DIT36->TAIL[*DIT33->TAIL_TURBINE, *DIT34->TAIL_MIDDLE_PART, *DIT35->TAIL_TURBINE], "
      "*DIT39->HEAD[*DIT37->HEAD_FRONT, *DIT38->HEAD_BACK], *DIT42->MAINBODY[*DIT40->MAINBODY_FRONT, *DIT41->MAINBODY_BACK], "
      "*DIT57->FOOT[*DIT29->FOOT_FRONT_000, *DIT32->FOOT_BACK_000], *DIT58->FOOT[*DIT29->FOOT_FRONT_000, *DIT32->FOOT_BACK_000]]" },
    { "ATS1-out.stp", "default-fea-part" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.File);
    FileImport anImport(sample(aRow.File));
    ASSERT_TRUE(anImport.IsRead);
    EXPECT_EQ(aRow.FirstRoot, anImport.Tree().substr(0, anImport.Tree().find(" | ")));
  }

  // The parts of the multi-file assembly: one label per product, however
  // often it is placed.
  FileImport anImport(sample("s1-c5-214/s1-c5-214.stp"));
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(anImport.Document->Main());
  TDF_LabelSequence aShapes;
  aTool->GetShapes(aShapes);
  int aNbLeaves = 0;
  for (Standard_Integer i = 1; i <= aShapes.Length(); ++i)
    aNbLeaves += XCAFDoc_ShapeTool::IsAssembly(aShapes.Value(i)) ? 0 : 1;
  EXPECT_EQ(8, aNbLeaves);
}

TEST(STEPCAFControl_Reader, ExternalFilesAreReadOnceAndBounded)
{
  const Options anOptions({ { "read.step.assembly.level", 3 }, { "read.step.product.context", 1 } });
  const fs::path aFolder = fs::path(::testing::TempDir()) / "step_external_files";
  fs::remove_all(aFolder);
  fs::create_directories(aFolder);
  // A file whose product ROOT places PART, whose geometry is in theTarget.
  const auto write = [&aFolder](const std::string& theName, const std::string& theRoot, const std::string& theTarget) {
    std::ofstream(aFolder / theName) << stepFile(sorted(
      THE_CONTEXTS + product(10, theRoot) + product(20, theTarget) + usage(30, 10, 20, "use")
      + "#40=DOCUMENT_FILE('" + theTarget + ".stp','','',#41,'',$);\n#41=DOCUMENT_TYPE('geometry');\n"
      + "#42=APPLIED_DOCUMENT_REFERENCE(#40,'',(#22));\n"));
  };
  // a refers to b, b to a; the chain c0 -> c1 -> ... -> c18 goes too deep.
  write("a.stp", "A", "b");
  write("b.stp", "B", "a");
  for (int i = 0; i < 19; ++i)
    write("c" + std::to_string(i) + ".stp", "C" + std::to_string(i), "c" + std::to_string(i + 1));
  write("m.stp", "M", "missing");
  const struct
  {
    const char* Name;
    const char* File;
    const char* Message;
    const char* Tree;
  } THE_ROWS[] = {
    { "files referring to each other", "a.stp", "fail: External file read already (files referring to each other): a.stp",
      "A[use->B[use->a]]" },
    { "nested too deep", "c0.stp", "fail: External references nested deeper than 16: c17.stp", nullptr },
    { "missing", "m.stp", "fail: External file not found: missing.stp", "M[use->missing]" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    FileImport anImport((aFolder / aRow.File).string());
    ASSERT_TRUE(anImport.IsRead);
    EXPECT_FALSE(anImport.IsTransferred);
    EXPECT_NE(std::string::npos, anImport.Messages().find(aRow.Message)) << anImport.Messages();
    if (aRow.Tree != nullptr)
      EXPECT_EQ(aRow.Tree, anImport.Tree());
  }
  fs::remove_all(aFolder);
}

namespace
{
  int nbFaces(const TopoDS_Shape& theShape)
  {
    int aCount = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      ++aCount;
    return aCount;
  }

  //! Faces of the distinct parts, and faces of the roots' shapes (every
  //! instance counted).
  std::pair<int, int> faceCounts(const FileImport& theImport)
  {
    const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(theImport.Document->Main());
    TDF_LabelSequence aShapes, aRoots;
    aTool->GetShapes(aShapes);
    aTool->GetFreeShapes(aRoots);
    std::pair<int, int> aCounts(0, 0);
    for (Standard_Integer i = 1; i <= aShapes.Length(); ++i)
    {
      if (!XCAFDoc_ShapeTool::IsAssembly(aShapes.Value(i)))
        aCounts.first += nbFaces(XCAFDoc_ShapeTool::GetShape(aShapes.Value(i)));
    }
    for (Standard_Integer i = 1; i <= aRoots.Length(); ++i)
      aCounts.second += nbFaces(XCAFDoc_ShapeTool::GetShape(aRoots.Value(i)));
    return aCounts;
  }

  //! Area and volume of the solids of theShape integrated over their faces.
  std::pair<double, double> areaVolume(const TopoDS_Shape& theShape)
  {
    double anArea = 0.0, aVolume = 0.0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE, TopAbs_SHAPE); anExp.More(); anExp.Next())
    {
      bool isInSolid = false;
      for (TopExp_Explorer aSolid(theShape, TopAbs_SOLID); aSolid.More() && !isInSolid; aSolid.Next())
      {
        for (TopExp_Explorer aFace(aSolid.Current(), TopAbs_FACE); aFace.More() && !isInSolid; aFace.Next())
          isInSolid = aFace.Current().IsSame(anExp.Current());
      }
      if (!isInSolid)
        continue;
      const BRepGProp_Face aFace(TopoDS::Face(anExp.Current()));
      anArea += BRepGProp_Sinert(aFace, gp_Pnt()).Mass();
      aVolume += BRepGProp_Vinert(aFace, gp_Pnt()).Mass();
    }
    return { anArea, std::abs(aVolume) };
  }

  std::multiset<std::string> srgbColours(const FileImport& theImport, const XCAFDoc_ColorType theType)
  {
    const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(theImport.Document->Main());
    const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(theImport.Document->Main());
    std::multiset<std::string> aResult;
    TDF_LabelSequence aShapes;
    aTool->GetShapes(aShapes);
    for (Standard_Integer i = 1; i <= aShapes.Length(); ++i)
    {
      TDF_LabelSequence aLabels;
      XCAFDoc_ShapeTool::GetSubShapes(aShapes.Value(i), aLabels);
      aLabels.Prepend(aShapes.Value(i));
      for (Standard_Integer j = 1; j <= aLabels.Length(); ++j)
      {
        Quantity_Color aColour;
        if (!aColours->GetColor(aLabels.Value(j), theType, aColour))
          continue;
        Standard_Real aRgb[3];
        aColour.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
        aResult.insert(std::to_string(std::lround(aRgb[0] * 255)) + "," + std::to_string(std::lround(aRgb[1] * 255)) + ","
                       + std::to_string(std::lround(aRgb[2] * 255)) + (XCAFDoc_ShapeTool::IsSubShape(aLabels.Value(j)) ? " face" : " part"));
      }
    }
    return aResult;
  }
}

TEST(STEPCAFControl_Reader, RealFilesGiveTheirPartsFacesAndColours)
{
  const Options anOptions({ { "read.step.assembly.level", 1 }, { "read.step.product.context", 1 } });
  const struct
  {
    const char* File;
    const char* Roots;
    int PartFaces;
    int InstanceFaces;
    std::multiset<std::string> Colours;
  } THE_ROWS[] = {
    { "base_interface_AP203.STEP", "base_interface_AP203", 30, 30, {} },
    { "base_interface_AP214.STEP", "base_interface_AP214", 30, 30, { "202,209,238 part" } },
    { "dm1-id-214.stp",
      "dm1[l-bracket_2->l-bracket, bolt_3->bolt, bolt_4->bolt, bolt_5->bolt, nut_6->nut, nut_7->nut, nut_8->nut]", 24, -1, {} },
    { "s1-c5-214/s1-c5-214.stp", nullptr, 136, 182, {} },
    { "io1-cm-214.stp", "io1", 29, 29, { "255,255,0 part", "255,0,0 face", "255,0,0 face" } },
    { "nist_ftc_11_asme1_rb.stp", "nist_ftc_11_asme1", 6, 6, {} },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.File);
    FileImport anImport(sample(aRow.File));
    ASSERT_TRUE(anImport.IsTransferred) << anImport.Messages();
    if (aRow.Roots != nullptr)
      EXPECT_EQ(aRow.Roots, anImport.Tree());
    const std::pair<int, int> aFaces = faceCounts(anImport);
    EXPECT_EQ(aRow.PartFaces, aFaces.first);
    if (aRow.InstanceFaces >= 0)
      EXPECT_EQ(aRow.InstanceFaces, aFaces.second);
    if (!aRow.Colours.empty())
      EXPECT_EQ(aRow.Colours, srgbColours(anImport, XCAFDoc_ColorSurf));
  }
}

// A tessellated part (tests/data/step/make_tessellated_colours.py): the
// styles of its triangulated faces go on the faces, and the graphical
// annotation is one presented object of type 0; written back in AP242, the
// faces keep their colours.
TEST(STEPCAFControl_Reader, TessellatedFacesKeepTheirColoursAndAnnotationsTheirPresentation)
{
  const std::string aFixture = std::string(ZELVORA_TEST_DATA) + "/step/tessellated_colours.stp";
  const std::multiset<std::string> THE_COLOURS = { "255,0,0 face", "255,0,0 face", "0,0,255 face", "0,0,255 face" };
  FileImport anImport(aFixture);
  ASSERT_TRUE(anImport.IsTransferred) << anImport.Messages();
  EXPECT_EQ(4, faceCounts(anImport).first);
  EXPECT_EQ(THE_COLOURS, srgbColours(anImport, XCAFDoc_ColorSurf));

  TDF_LabelSequence aDimensions;
  XCAFDoc_DocumentTool::DimTolTool(anImport.Document->Main())->GetDimensionLabels(aDimensions);
  ASSERT_EQ(1, aDimensions.Length());
  quorvane::handle<XCAFDoc_Dimension> aDimension;
  ASSERT_TRUE(aDimensions.First().FindAttribute(XCAFDoc_Dimension::GetID(), aDimension));
  EXPECT_EQ(XCAFDimTolObjects_DimensionType_Location_None, aDimension->GetObject()->GetType());
  EXPECT_FALSE(aDimension->GetObject()->GetPresentation().IsNull());

  const StepWrite_TestTools::ScopedParameter aSchema("write.step.schema", "AP242DIS");
  const std::string aRewrite = StepWrite_TestTools::TempFile("tessellated_rewrite.stp");
  STEPCAFControl_Writer aWriter;
  ASSERT_TRUE(aWriter.Transfer(anImport.Document));
  ASSERT_EQ(IFSelect_RetDone, aWriter.Write(aRewrite.c_str()));
  FileImport aReread(aRewrite);
  std::remove(aRewrite.c_str());
  ASSERT_TRUE(aReread.IsTransferred) << aReread.Messages();
  EXPECT_EQ(4, faceCounts(aReread).first);
  EXPECT_EQ(THE_COLOURS, srgbColours(aReread, XCAFDoc_ColorSurf));
}

namespace
{
  //! One file each: the large ones spread over the processors.
  class STEPCAFControl_ReaderValidation : public ::testing::TestWithParam<const char*>
  {
  };
}

TEST_P(STEPCAFControl_ReaderValidation, ValidationPropertiesAgreeWithTheShapes)
{
  const Options anOptions({ { "read.step.assembly.level", 1 }, { "read.step.product.context", 1 } });
  FileImport anImport(sample(GetParam()));
  ASSERT_TRUE(anImport.IsTransferred) << anImport.Messages();
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(anImport.Document->Main());
  TDF_LabelSequence aShapes;
  aTool->GetShapes(aShapes);
  int aNbChecked = 0;
  for (Standard_Integer i = 1; i <= aShapes.Length(); ++i)
  {
    quorvane::handle<XCAFDoc_Volume> aVolume;
    quorvane::handle<XCAFDoc_Area> anArea;
    const bool hasVolume = aShapes.Value(i).FindAttribute(XCAFDoc_Volume::GetID(), aVolume);
    const bool hasArea = aShapes.Value(i).FindAttribute(XCAFDoc_Area::GetID(), anArea);
    if (!hasVolume && !hasArea)
      continue;
    const std::pair<double, double> aShape = areaVolume(XCAFDoc_ShapeTool::GetShape(aShapes.Value(i)));
    if (hasArea)
      EXPECT_NEAR(anArea->Get(), aShape.first, 0.005 * anArea->Get());
    if (hasVolume)
      EXPECT_NEAR(aVolume->Get(), aShape.second, 0.005 * aVolume->Get());
    ++aNbChecked;
  }
  EXPECT_GE(aNbChecked, 1) << "validation properties stored";
}

INSTANTIATE_TEST_SUITE_P(STEPCAFControl_Reader, STEPCAFControl_ReaderValidation,
                         ::testing::Values("sg1-c5-214.stp", "nist_ctc_01_asme1_ap203.stp",
                                           "nist_ctc_01_asme1_ap242-e1.stp", "nist_ctc_02_asme1_ap242-e2.stp",
                                           "nist_ctc_03_asme1_ap242-e2.stp"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) {
                           std::string aName = theInfo.param;
                           for (char& aChar : aName)
                             if (!std::isalnum(static_cast<unsigned char>(aChar)))
                               aChar = '_';
                           return aName;
                         });

TEST(STEPCAFControl_Reader, UnitsAndLayersOfRealFiles)
{
  const Options anOptions({ { "read.step.assembly.level", 1 }, { "read.step.product.context", 1 } });
  // The same part in inches (AP203) and in millimetres (AP214).
  FileImport anInches(sample("base_interface_AP203.STEP"));
  FileImport aMillimetres(sample("base_interface_AP214.STEP"));
  ASSERT_TRUE(anInches.IsTransferred && aMillimetres.IsTransferred);
  const auto volumeOf = [](const FileImport& theImport) {
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(theImport.Document->Main())->GetFreeShapes(aRoots);
    return areaVolume(XCAFDoc_ShapeTool::GetShape(aRoots.First())).second;
  };
  const double aVolume = volumeOf(aMillimetres);
  EXPECT_GT(aVolume, 0.0);
  EXPECT_NEAR(aVolume, volumeOf(anInches), 1e-3 * aVolume);

  FileImport aLayered(sample("nist_ctc_01_asme1_ap203.stp"));
  ASSERT_TRUE(aLayered.IsTransferred);
  const quorvane::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool(aLayered.Document->Main());
  TDF_LabelSequence aLayerLabels;
  aLayers->GetLayerLabels(aLayerLabels);
  std::set<std::string> aNames;
  for (Standard_Integer i = 1; i <= aLayerLabels.Length(); ++i)
  {
    TCollection_ExtendedString aName;
    aLayers->GetLayer(aLayerLabels.Value(i), aName);
    aNames.insert(TCollection_AsciiString(aName).ToCString());
  }
  EXPECT_EQ(std::set<std::string>({ "1", "61" }), aNames);
}

TEST(STEPCAFControl_Reader, OnePartPerRootTakesExternalFilesIn)
{
  const Options anOptions({ { "read.step.assembly.level", 4 }, { "read.step.product.context", 1 } });
  const fs::path aFolder = fs::path(::testing::TempDir()) / "step_external_shapes";
  fs::remove_all(aFolder);
  fs::create_directories(aFolder);
  // part.stp holds PART, a yellow cube; assembly.stp places PART twice,
  // its geometry in part.stp; loop.stp looks for PART's in itself.
  const Cube aCube = cube(100, 2.0);
  const std::string aSolid = "#" + std::to_string(aCube.Solid);
  std::ofstream(aFolder / "part.stp") << stepFile(sorted(
    THE_CONTEXTS + product(10, "PART") + aCube.Text + "#14=SHAPE_DEFINITION_REPRESENTATION(#13,#15);\n"
    + "#15=ADVANCED_BREP_SHAPE_REPRESENTATION('',(" + aSolid + "),#904);\n" + style(20, "yellow")
    + "#27=STYLED_ITEM('',(#20)," + aSolid + ");\n"));
  const auto placing = [](const std::string& theFile) {
    return stepFile(sorted(THE_CONTEXTS + product(10, "ROOT") + product(20, "PART") + usage(30, 10, 20, "use_1")
                           + usage(31, 10, 20, "use_2") + "#40=DOCUMENT_FILE('" + theFile
                           + "','','',#41,'',$);\n#41=DOCUMENT_TYPE('geometry');\n"
                           + "#42=APPLIED_DOCUMENT_REFERENCE(#40,'',(#22));\n"));
  };
  std::ofstream(aFolder / "assembly.stp") << placing("part.stp");
  std::ofstream(aFolder / "loop.stp") << placing("loop.stp");
  const struct
  {
    const char* Name;
    std::string Path;
    const char* Root;
    int Faces;  //!< over the instances; -1: nothing transferred
    std::multiset<std::string> Colours;
    const char* Message;
  } THE_ROWS[] = {
    { "an external part placed twice", (aFolder / "assembly.stp").string(), "ROOT", 12, { "255,255,0 face" }, nullptr },
    { "a file referring to itself", (aFolder / "loop.stp").string(), nullptr, -1, {},
      "fail: External file read already (files referring to each other): loop.stp" },
    { "every part in a file of its own", sample("s1-c5-214/s1-c5-214.stp"), "*MASTER", 182, {}, nullptr },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    FileImport anImport(aRow.Path);
    ASSERT_TRUE(anImport.IsRead);
    if (aRow.Message != nullptr)
      EXPECT_NE(std::string::npos, anImport.Messages().find(aRow.Message)) << anImport.Messages();
    ASSERT_EQ(aRow.Faces >= 0, anImport.IsTransferred) << anImport.Messages();
    if (!anImport.IsTransferred)
      continue;
    EXPECT_EQ(aRow.Root, anImport.Tree()) << "one part per root";
    EXPECT_EQ(aRow.Faces, faceCounts(anImport).second);
    EXPECT_EQ(aRow.Colours, srgbColours(anImport, XCAFDoc_ColorSurf));
  }
  fs::remove_all(aFolder);
}

namespace
{
  //! Asks to stop once it has been asked more than theAllowed times.
  class BreakingProgress : public Message_ProgressIndicator
  {
  public:
    explicit BreakingProgress(const int theAllowed) : myAllowed(theAllowed) {}
    Standard_Boolean UserBreak() override { return ++myAsked > myAllowed; }
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
    int Asked() const { return myAsked; }

  private:
    int myAllowed;
    int myAsked = 0;
  };
}

TEST(STEPCAFControl_Reader, UserBreakStopsTheTransfer)
{
  const Options anOptions({ { "read.step.assembly.level", 1 }, { "read.step.product.context", 1 } });
  // The whole transfer first, to learn how often it asks; then breaks at
  // once and half way.
  int aNbAsked = 0;
  int aNbWhole = 0;
  for (const int aRun : { 0, 1, 2 })
  {
    SCOPED_TRACE(aRun);
    STEPCAFControl_Reader aReader;
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(sample("dm1-id-214.stp").c_str()));
    const quorvane::handle<TDocStd_Document> aDocument = Exchange_TestTools::NewDocument();
    const quorvane::handle<BreakingProgress> aProgress =
      new BreakingProgress(aRun == 0 ? std::numeric_limits<int>::max() : (aRun == 1 ? 0 : aNbAsked / 2));
    const bool isDone = aReader.Transfer(aDocument, aProgress);
    const int aNbMapped = aReader.Reader().WS()->TransferReader()->TransientProcess()->NbMapped();
    if (aRun == 0)
    {
      EXPECT_TRUE(isDone);
      aNbAsked = aProgress->Asked();
      aNbWhole = aNbMapped;
      ASSERT_GE(aNbAsked, 4);
      continue;
    }
    EXPECT_FALSE(isDone);
    EXPECT_LT(aNbMapped, aNbWhole) << "the transfer stopped before the end";
  }
}
