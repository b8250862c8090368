#include "Exchange_TestTools.hxx"

#include <Poly_Polygon3D.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <VrmlAPI_Writer.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Exchange_TestTools;

namespace
{
  //! What a small reading of the VRML text finds: the face sets with their
  //! point and index counts, the colours, the DEF and USE names.
  struct VrmlSummary
  {
    struct FaceSet
    {
      size_t NbPoints = 0;
      size_t NbTriangles = 0;
      bool IndicesInRange = true;
      bool HasNormals = false;
      std::string Colour;
    };
    std::string Header;
    std::vector<FaceSet> FaceSets;
    std::vector<std::string> Defs;
    std::vector<std::string> Uses;
    size_t NbLineSets = 0;
    std::string Scale;
  };

  std::string trimmed(const std::string& theLine)
  {
    const size_t aFirst = theLine.find_first_not_of(' ');
    return aFirst == std::string::npos ? std::string() : theLine.substr(aFirst);
  }

  VrmlSummary summarise(const std::string& theText)
  {
    VrmlSummary aSummary;
    std::istringstream aStream(theText);
    std::string aLine;
    std::getline(aStream, aSummary.Header);
    std::string aColour;
    enum { None, Points, Normals, Indices } aList = None;
    VrmlSummary::FaceSet* aSet = nullptr;
    std::vector<long> aIndices;
    while (std::getline(aStream, aLine))
    {
      const std::string aText = trimmed(aLine);
      if (aText.rfind("DEF ", 0) == 0)
        aSummary.Defs.push_back(aText.substr(4, aText.find(' ', 4) - 4));
      else if (aText.rfind("USE ", 0) == 0)
        aSummary.Uses.push_back(aText.substr(4));
      else if (aText.rfind("scale ", 0) == 0 && aSummary.Scale.empty())
        aSummary.Scale = aText.substr(6);
      else if (aText.rfind("diffuseColor ", 0) == 0)
        aColour = aText.substr(13);
      else if (aText == "geometry IndexedFaceSet {")
      {
        aSummary.FaceSets.emplace_back();
        aSet = &aSummary.FaceSets.back();
        aSet->Colour = aColour;
      }
      else if (aText == "geometry IndexedLineSet {")
      {
        ++aSummary.NbLineSets;
        aSet = nullptr;
      }
      else if (aText == "point [" && aSet != nullptr)
        aList = Points;
      else if (aText == "vector [" && aSet != nullptr)
      {
        aList = Normals;
        aSet->HasNormals = true;
      }
      else if (aText == "coordIndex [" && aSet != nullptr)
        aList = Indices;
      else if (aText == "]")
        aList = None;
      else if (aList == Points)
        ++aSet->NbPoints;
      else if (aList == Indices)
      {
        std::istringstream aNumbers(aText);
        std::string aNumber;
        int aNbInFace = 0;
        while (std::getline(aNumbers, aNumber, ','))
        {
          if (trimmed(aNumber).empty())
            continue;
          const long anIndex = std::strtol(aNumber.c_str(), nullptr, 10);
          if (anIndex == -1)
          {
            aSet->NbTriangles += aNbInFace == 3 ? 1 : 0;
            aNbInFace = 0;
            continue;
          }
          ++aNbInFace;
          aSet->IndicesInRange = aSet->IndicesInRange && anIndex >= 0 && size_t(anIndex) < aSet->NbPoints;
        }
      }
    }
    return aSummary;
  }

  //! The box part blue with a red top, placed three times: plain, green,
  //! plain again, and a fourth time hidden.
  quorvane::handle<TDocStd_Document> makeDocument()
  {
    const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main());
    const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aDocument->Main());
    const TopoDS_Solid aBox = MakeBox(10.0);
    const TDF_Label aPart = aShapes->AddShape(aBox, Standard_False);
    TDataStd_Name::Set(aPart, "box part");
    TopExp_Explorer aFaces(aBox, TopAbs_FACE);
    aFaces.Next();
    aColors->SetColor(aPart, Quantity_Color(Quantity_NOC_BLUE1), XCAFDoc_ColorSurf);
    aColors->SetColor(aShapes->AddSubShape(aPart, aFaces.Current()), Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorSurf);
    const TDF_Label anAssembly = aShapes->NewShape();
    aShapes->AddComponent(anAssembly, aPart, Translation(20, 0, 0));
    const TDF_Label aGreen = aShapes->AddComponent(anAssembly, aPart, Translation(40, 0, 0));
    aColors->SetColor(aGreen, Quantity_Color(Quantity_NOC_GREEN), XCAFDoc_ColorSurf);
    aShapes->AddComponent(anAssembly, aPart, Translation(60, 0, 0));
    const TDF_Label aHidden = aShapes->AddComponent(anAssembly, aPart, Translation(80, 0, 0));
    aColors->SetVisibility(aHidden, Standard_False);
    aShapes->UpdateAssemblies();
    return aDocument;
  }

  std::string readFile(const std::string& thePath)
  {
    std::ifstream aStream(thePath);
    std::stringstream aText;
    aText << aStream.rdbuf();
    return aText.str();
  }
}

TEST(VrmlAPI_Writer, WritesAColouredDocumentWithSharedParts)
{
  const quorvane::handle<TDocStd_Document> aDocument = makeDocument();
  VrmlAPI_Writer aWriter;
  aWriter.SetRepresentation(VrmlAPI_ShadedRepresentation);
  std::ostringstream aStream;
  ASSERT_TRUE(aWriter.WriteDoc(aDocument, aStream, 0.001));
  const VrmlSummary aSummary = summarise(aStream.str());

  EXPECT_EQ(aSummary.Header, "#VRML V2.0 utf8");
  EXPECT_EQ(aSummary.Scale, "0.001 0.001 0.001");
  // The plain placements share one part node; the green one has its own;
  // the hidden one is left out.
  ASSERT_EQ(aSummary.Uses.size(), 1u);
  EXPECT_EQ(aSummary.Defs.size(), 3u); // assembly, plain part, green part
  EXPECT_NE(aSummary.Uses[0].find("_box_part"), std::string::npos);
  ASSERT_EQ(aSummary.FaceSets.size(), 4u);
  std::vector<std::string> aColours;
  size_t aNbTriangles = 0;
  for (const VrmlSummary::FaceSet& aSet : aSummary.FaceSets)
  {
    EXPECT_TRUE(aSet.IndicesInRange);
    EXPECT_TRUE(aSet.HasNormals);
    aColours.push_back(aSet.Colour);
    aNbTriangles += aSet.NbTriangles;
  }
  EXPECT_EQ(aNbTriangles, 24u);
  // By face order: the bottom face (the part's blue, or the placement's
  // green) comes before the red top.
  EXPECT_EQ(aColours, (std::vector<std::string>{ "0 0 1", "1 0 0", "0 1 0", "1 0 0" }));
  EXPECT_NE(aStream.str().find("translation 40 0 0"), std::string::npos);
  EXPECT_EQ(aStream.str().find("translation 80 0 0"), std::string::npos);
}

TEST(VrmlAPI_Writer, WritesShapesInBothVersionsAndReportsFailures)
{
  const TopoDS_Solid aBox = MakeBox();
  // An edge with a polygon, for the wireframe.
  NCollection_Array1<gp_Pnt> aNodes(1, 3);
  aNodes.SetValue(1, gp_Pnt(0, 0, 2));
  aNodes.SetValue(2, gp_Pnt(1, 0, 2));
  aNodes.SetValue(3, gp_Pnt(1, 1, 2));
  TopoDS_Edge anEdge;
  BRep_Builder().MakeEdge(anEdge, new Poly_Polygon3D(aNodes));
  TopoDS_Compound aCompound;
  BRep_Builder().MakeCompound(aCompound);
  BRep_Builder().Add(aCompound, aBox);
  BRep_Builder().Add(aCompound, anEdge);

  struct Row
  {
    const char* Name;
    VrmlAPI_RepresentationOfShape Representation;
    int Version;
    const char* Header;
    size_t NbFaceSets, NbLineSets;
  };
  const Row aRows[] = {
    { "shaded 2.0", VrmlAPI_ShadedRepresentation, 2, "#VRML V2.0 utf8", 1, 0 },
    { "both 2.0", VrmlAPI_BothRepresentation, 2, "#VRML V2.0 utf8", 1, 1 },
    { "wireframe 2.0", VrmlAPI_WireFrameRepresentation, 2, "#VRML V2.0 utf8", 0, 1 },
    { "shaded 1.0", VrmlAPI_ShadedRepresentation, 1, "#VRML V1.0 ascii", 0, 0 },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    VrmlAPI_Writer aWriter;
    aWriter.SetRepresentation(aRow.Representation);
    const std::string aPath = ::testing::TempDir() + "vrml_writer_test.wrl";
    ASSERT_TRUE(aWriter.Write(aCompound, aPath.c_str(), aRow.Version));
    const std::string aText = readFile(aPath);
    const VrmlSummary aSummary = summarise(aText);
    EXPECT_EQ(aSummary.Header, aRow.Header);
    EXPECT_EQ(aSummary.FaceSets.size(), aRow.NbFaceSets);
    EXPECT_EQ(aSummary.NbLineSets, aRow.NbLineSets);
    if (aRow.Version == 1)
    {
      EXPECT_NE(aText.find("IndexedFaceSet {"), std::string::npos);
      EXPECT_NE(aText.find("NormalBinding { value PER_VERTEX_INDEXED }"), std::string::npos);
    }
    for (const VrmlSummary::FaceSet& aSet : aSummary.FaceSets)
    {
      EXPECT_EQ(aSet.NbTriangles, 12u);
      EXPECT_EQ(aSet.Colour, "0.8 0.8 0.8");
    }
    std::remove(aPath.c_str());
  }

  VrmlAPI_Writer aWriter;
  EXPECT_FALSE(aWriter.Write(aBox, (::testing::TempDir() + "no_such_folder/box.wrl").c_str()));
  EXPECT_FALSE(aWriter.Write(TopoDS_Shape(), (::testing::TempDir() + "null.wrl").c_str()));
  std::ostringstream aStream;
  EXPECT_FALSE(aWriter.Write(aBox, aStream, 3));
  EXPECT_FALSE(aWriter.WriteDoc(NewDocument(), aStream, 1.0));
  EXPECT_FALSE(aWriter.WriteDoc(makeDocument(), (::testing::TempDir() + "no_such_folder/doc.wrl").c_str(), 1.0));
  // A stream that cannot take the text is a failure too.
  std::ostringstream aBroken;
  aBroken.setstate(std::ios::badbit);
  EXPECT_FALSE(aWriter.Write(aBox, aBroken));
}

// tovrmlx3d (of view3dscene), a VRML and X3D reader of its own, parses the
// written file without a complaint and finds the same face sets, triangles,
// colours and shared part.
TEST(VrmlAPI_Writer, OutputIsReadByAnIndependentReader)
{
  ASSERT_EQ(0, std::system("command -v tovrmlx3d > /dev/null 2>&1"))
    << "tovrmlx3d is missing (Debian package view3dscene; scripts/setup installs it)";
  const std::string aPath = ::testing::TempDir() + "vrml_independent_check.wrl";
  VrmlAPI_Writer aWriter;
  aWriter.SetRepresentation(VrmlAPI_ShadedRepresentation);
  ASSERT_TRUE(aWriter.WriteDoc(makeDocument(), aPath.c_str(), 1.0));
  const std::string anOutPath = aPath + ".x3d";
  const std::string anErrPath = aPath + ".err";
  const int aResult = std::system(("tovrmlx3d --encoding=xml \"" + aPath + "\" > \"" + anOutPath + "\" 2> \""
                                   + anErrPath + "\"")
                                    .c_str());
  const std::string anOutput = readFile(anOutPath);
  const std::string anErrors = readFile(anErrPath);
  std::remove(aPath.c_str());
  std::remove(anOutPath.c_str());
  std::remove(anErrPath.c_str());
  ASSERT_EQ(0, aResult) << anErrors;
  EXPECT_EQ("", anErrors);

  // What the reader made of it, from its X3D: every face set with its
  // triangles (indices checked against its points) and its colour.
  const auto attributeValues = [&anOutput](const std::string& theName) {
    std::vector<std::string> aValues;
    for (size_t aPos = anOutput.find(theName + "=\""); aPos != std::string::npos;
         aPos = anOutput.find(theName + "=\"", aPos + 1))
    {
      const size_t aStart = aPos + theName.size() + 2;
      aValues.push_back(anOutput.substr(aStart, anOutput.find('"', aStart) - aStart));
    }
    return aValues;
  };
  const std::vector<std::string> anIndexLists = attributeValues("coordIndex");
  const std::vector<std::string> aPointLists = attributeValues("point");
  ASSERT_EQ(4u, anIndexLists.size()) << anOutput;
  ASSERT_EQ(4u, aPointLists.size()) << anOutput;
  size_t aNbTriangles = 0;
  for (size_t aSet = 0; aSet < anIndexLists.size(); ++aSet)
  {
    std::istringstream aPoints(aPointLists[aSet]);
    size_t aNbValues = 0;
    for (double aValue = 0.0; aPoints >> aValue;)
      ++aNbValues;
    EXPECT_EQ(0u, aNbValues % 3);
    std::istringstream anIndices(anIndexLists[aSet]);
    int aNbInFace = 0;
    for (long anIndex = 0; anIndices >> anIndex;)
    {
      if (anIndex == -1)
      {
        EXPECT_EQ(3, aNbInFace);
        ++aNbTriangles;
        aNbInFace = 0;
        continue;
      }
      ++aNbInFace;
      EXPECT_TRUE(anIndex >= 0 && size_t(anIndex) < aNbValues / 3) << anIndex;
    }
  }
  EXPECT_EQ(24u, aNbTriangles);
  EXPECT_EQ((std::vector<std::string>{ "0 0 1", "1 0 0", "0 1 0", "1 0 0" }), attributeValues("diffuseColor"));
  EXPECT_EQ(1u, attributeValues("USE").size()) << "the plain placements share one part";
}
