#include "Exchange_TestTools.hxx"
#include "RWGltf_TestTools.hxx"

#include <BRep_Tool.hxx>
#include <RWGltf_CafReader.hxx>
#include <RWGltf_CafWriter.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <algorithm>

using namespace RWGltf_TestTools;

namespace
{
  class TestReader : public RWGltf_CafReader
  {
  public:
    using RWGltf_CafReader::performMesh;
    const NCollection_Sequence<TopoDS_Shape>& Roots() const { return myRootShapes; }
  };

  //! An assembly placing one red box (size 2) twice: at the origin and
  //! shifted by 10 along X.
  quorvane::handle<TDocStd_Document> TwoBoxes()
  {
    quorvane::handle<TDocStd_Document> aDoc = Exchange_TestTools::NewDocument();
    quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(aDoc->Main());
    const TDF_Label aBox = aShapeTool->AddShape(Exchange_TestTools::MakeBox(2.0), Standard_False);
    TDataStd_Name::Set(aBox, "box");
    XCAFDoc_DocumentTool::ColorTool(aDoc->Main())->SetColor(aBox, Quantity_Color(1.0, 0.0, 0.0, Quantity_TOC_RGB),
                                                            XCAFDoc_ColorGen);
    const TDF_Label anAssembly = aShapeTool->NewShape();
    TDataStd_Name::Set(anAssembly, "pair");
    aShapeTool->AddComponent(anAssembly, aBox, TopLoc_Location());
    aShapeTool->AddComponent(anAssembly, aBox, Exchange_TestTools::Translation(10, 0, 0));
    return aDoc;
  }

  //! Positions of every placed node of the roots, sorted.
  std::vector<std::array<double, 3>> PlacedNodes(const NCollection_Sequence<TopoDS_Shape>& theRoots, int& theNbTriangles)
  {
    std::vector<std::array<double, 3>> aNodes;
    theNbTriangles = 0;
    for (NCollection_Sequence<TopoDS_Shape>::Iterator aRoot(theRoots); aRoot.More(); aRoot.Next())
    {
      for (TopExp_Explorer anExp(aRoot.Value(), TopAbs_FACE); anExp.More(); anExp.Next())
      {
        TopLoc_Location aLoc;
        const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
        if (aMesh.IsNull())
          continue;
        theNbTriangles += aMesh->NbTriangles();
        for (int i = 1; i <= aMesh->NbNodes(); ++i)
        {
          const gp_Pnt aPnt = aMesh->Node(i).Transformed(aLoc.Transformation());
          aNodes.push_back({std::round(aPnt.X() * 1e6) / 1e6, std::round(aPnt.Y() * 1e6) / 1e6, std::round(aPnt.Z() * 1e6) / 1e6});
        }
      }
    }
    std::sort(aNodes.begin(), aNodes.end());
    return aNodes;
  }

  rapidjson::Document ReadJson(const std::string& thePath, const bool theIsBinary)
  {
    const std::vector<Standard_Byte> aBytes = ServiceTest::ReadBytes(thePath);
    std::string aJson(aBytes.begin(), aBytes.end());
    if (theIsBinary)
    {
      uint32_t aLength = 0;
      std::memcpy(&aLength, aBytes.data() + 12, 4);
      aJson = aJson.substr(20, aLength);
    }
    rapidjson::Document aDoc;
    aDoc.Parse(aJson.c_str(), aJson.size());
    return aDoc;
  }
}

// written files read back with the same meshes, placed the same way, in
// both containers, and pass the Khronos validator
TEST(RWGltf_CafWriter, RoundTripAndValidation)
{
  ServiceTest::TempDir aDir;
  const quorvane::handle<TDocStd_Document> aDoc = TwoBoxes();
  for (const bool isBinary : {false, true})
  {
    SCOPED_TRACE(isBinary ? "glb" : "gltf");
    const std::string aPath = aDir.File(isBinary ? "boxes_glb.glb" : "boxes.gltf");
    TColStd_IndexedDataMapOfStringString anInfo;
    anInfo.Add("Author", "tester");
    quorvane::handle<RWGltf_CafWriter> aWriter = new RWGltf_CafWriter(aPath.c_str(), isBinary);
    aWriter->ChangeCoordinateSystemConverter().SetInputCoordinateSystem(RWMesh_CoordinateSystem_Zup);
    aWriter->ChangeCoordinateSystemConverter().SetInputLengthUnit(0.001);
    ASSERT_TRUE(aWriter->Perform(aDoc, anInfo, nullptr));
    EXPECT_EQ(std::filesystem::exists(aDir.File(isBinary ? "boxes_glb.bin" : "boxes.bin")), !isBinary);
    EXPECT_FALSE(std::filesystem::exists(aPath + ".bin.tmp"));

    const rapidjson::Document aJson = ReadJson(aPath, isBinary);
    ASSERT_TRUE(aJson.IsObject());
    EXPECT_STREQ(aJson["asset"]["extras"]["Author"].GetString(), "tester");
    EXPECT_EQ(aJson["meshes"].Size(), 1u) << "the box is written once for both instances";
    EXPECT_EQ(aJson["nodes"].Size(), 3u);

    quorvane::handle<TestReader> aReader = new TestReader();
    aReader->SetSystemCoordinateSystem(RWMesh_CoordinateSystem_Zup);
    aReader->SetSystemLengthUnit(0.001);
    ASSERT_TRUE(aReader->performMesh(aPath.c_str(), nullptr, Standard_False));
    int aNbTriangles = 0;
    const std::vector<std::array<double, 3>> aNodes = PlacedNodes(aReader->Roots(), aNbTriangles);
    EXPECT_EQ(aNbTriangles, 24);
    ASSERT_EQ(aNodes.size(), 48u);
    EXPECT_EQ(aNodes.front(), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(aNodes.back(), (std::array<double, 3>{12, 2, 2}));

    const Validation aCheck = Validate(aPath);
    if (!aCheck.IsAvailable)
      continue;
    EXPECT_EQ(aCheck.ExitCode, 0) << aCheck.Output;
  }
}

TEST(RWGltf_CafWriter, TransformationFormats)
{
  struct Case
  {
    const char* Name;
    RWGltf_WriterTrsfFormat Format;
    std::vector<const char*> Keys;    //!< members of the shifted node
    std::vector<const char*> NoKeys;  //!< members it must not have
  };
  const Case THE_CASES[] = {
    {"compact", RWGltf_WriterTrsfFormat_Compact, {"translation"}, {"matrix", "rotation", "scale"}},
    {"matrix", RWGltf_WriterTrsfFormat_Mat4, {"matrix"}, {"translation", "rotation", "scale"}},
    {"trs", RWGltf_WriterTrsfFormat_TRS, {"translation", "rotation", "scale"}, {"matrix"}},
  };
  ServiceTest::TempDir aDir;
  const quorvane::handle<TDocStd_Document> aDoc = TwoBoxes();
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string aPath = aDir.File("trsf.gltf");
    quorvane::handle<RWGltf_CafWriter> aWriter = new RWGltf_CafWriter(aPath.c_str(), Standard_False);
    aWriter->SetTransformationFormat(aCase.Format);
    ASSERT_TRUE(aWriter->Perform(aDoc, TColStd_IndexedDataMapOfStringString(), nullptr));
    const rapidjson::Document aJson = ReadJson(aPath, false);
    const rapidjson::Value* aShifted = nullptr;
    for (const auto& aNode : aJson["nodes"].GetArray())
    {
      if (aNode.HasMember("mesh") && aNode.MemberCount() > 2)
        aShifted = &aNode;
    }
    ASSERT_NE(aShifted, nullptr);
    for (const char* aKey : aCase.Keys)
    {
      EXPECT_TRUE(aShifted->HasMember(aKey)) << aKey;
    }
    for (const char* aKey : aCase.NoKeys)
    {
      EXPECT_FALSE(aShifted->HasMember(aKey)) << aKey;
    }
    // Z-up document to Y-up glTF: a shift along X stays along X
    if (aShifted->HasMember("translation"))
    {
      EXPECT_DOUBLE_EQ((*aShifted)["translation"][0].GetDouble(), 10.0);
    }
    if (aShifted->HasMember("matrix"))
    {
      EXPECT_DOUBLE_EQ((*aShifted)["matrix"][12].GetDouble(), 10.0);
    }
    const Validation aCheck = Validate(aPath);
    if (aCheck.IsAvailable)
    {
      EXPECT_EQ(aCheck.ExitCode, 0) << aCheck.Output;
    }
  }
}

// only the parts of the filter are written; an assembly left empty goes
TEST(RWGltf_CafWriter, LabelFilter)
{
  ServiceTest::TempDir aDir;
  const quorvane::handle<TDocStd_Document> aDoc = TwoBoxes();
  TDF_LabelSequence aRoots;
  XCAFDoc_DocumentTool::ShapeTool(aDoc->Main())->GetFreeShapes(aRoots);
  std::vector<TCollection_AsciiString> aLeafIds;
  for (XCAFPrs_DocumentExplorer anExp(aDoc, aRoots, XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes); anExp.More(); anExp.Next())
    aLeafIds.push_back(anExp.Current().Id);
  ASSERT_EQ(aLeafIds.size(), 2u);

  NCollection_Map<TCollection_AsciiString> aFilter;
  aFilter.Add(aLeafIds[1]);
  const std::string aPath = aDir.File("filtered.glb");
  quorvane::handle<RWGltf_CafWriter> aWriter = new RWGltf_CafWriter(aPath.c_str(), Standard_True);
  ASSERT_TRUE(aWriter->Perform(aDoc, aRoots, &aFilter, TColStd_IndexedDataMapOfStringString(), nullptr));
  EXPECT_EQ(ReadJson(aPath, true)["nodes"].Size(), 2u);

  NCollection_Map<TCollection_AsciiString> anEmptyFilter;
  ASSERT_TRUE(aWriter->Perform(aDoc, aRoots, &anEmptyFilter, TColStd_IndexedDataMapOfStringString(), nullptr));
  const rapidjson::Document anEmpty = ReadJson(aPath, true);
  EXPECT_FALSE(anEmpty.HasMember("nodes"));
  EXPECT_FALSE(anEmpty.HasMember("buffers"));
  const Validation aCheck = Validate(aPath);
  if (aCheck.IsAvailable)
  {
    EXPECT_EQ(aCheck.ExitCode, 0) << aCheck.Output;
  }
}

TEST(RWGltf_CafWriter, UnwritableFileFails)
{
  ServiceTest::MessageCatcher aMessages;
  quorvane::handle<RWGltf_CafWriter> aWriter = new RWGltf_CafWriter("/nonexistent_folder/x.glb", Standard_True);
  EXPECT_FALSE(aWriter->Perform(TwoBoxes(), TColStd_IndexedDataMapOfStringString(), nullptr));
  EXPECT_TRUE(aMessages.Has(Message_Fail, "cannot be created"));
}
