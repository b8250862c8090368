#include "ImportExportTestTools.h"
#include "ZelDocTestTools.h"

#include <MeshData_VolumeData.h>
#include <ZelImportMesh.h>

#include <Interface_Static.hxx>
#include <Standard_NotImplemented.hxx>
#include <TDataStd_Name.hxx>

#include <functional>
#include <regex>

namespace
{

  //! A reader that only answers what it is told.
  class PlainImport : public ZelImport
  {
  public:
    bool perform(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress,
                 const Standard_Boolean theOnlyHeader) override
    {
      if (myToCallBase)
        return ZelImport::perform(thePath, theProgress, theOnlyHeader);
      checkCreateDocument();
      return true;
    }
    using ZelImport::performMesh;
    bool myToCallBase = false;
  };

  //! A mesh reader whose reading puts given faces into its roots and answers a given status.
  class FakeMeshReader : public ZelImportMesh
  {
  public:
    bool performMesh(const TCollection_AsciiString&, const quorvane::handle<Message_ProgressIndicator>&,
                     const Standard_Boolean theOnlyHeader) override
    {
      ++myNbCalls;
      myWasHeaderOnly = theOnlyHeader;
      for (const TopoDS_Shape& aShape : myShapes)
        myRootShapes.Append(aShape);
      return myIsComplete;
    }
    std::vector<TopoDS_Shape> myShapes;
    bool myIsComplete = true;
    bool myWasHeaderOnly = false;
    int myNbCalls = 0;
  };

  class BreakProgress : public Message_ProgressIndicator
  {
  public:
    Standard_Boolean Show(const Standard_Boolean) override { return true; }
    Standard_Boolean UserBreak() override { return true; }
  };

  //! A face with a mesh container of theNbTriangles triangles over a strip of nodes.
  TopoDS_Face stripFace(const int theNbTriangles)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    for (int aNode = 0; aNode < theNbTriangles + 2; ++aNode)
      aMesh->myPositions.Append(NCollection_Vec3<float>(float(aNode / 2), float(aNode % 2), 0.0f));
    for (int aTri = 0; aTri < theNbTriangles; ++aTri)
      aMesh->myElements.Append(DocumentTest::Tri(aTri, aTri + 1, aTri + 2));
    return MeshData_Data::MakeFace(aMesh);
  }

  //! A face with a volume mesh: 5 nodes, one tetrahedron, one pyramid, one surface triangle.
  TopoDS_Face volumeFace()
  {
    quorvane::handle<MeshData_VolumeData> aMesh = new MeshData_VolumeData();
    for (int aNode = 0; aNode < 5; ++aNode)
      aMesh->myPositions.Append(NCollection_Vec3<float>(float(aNode), float(aNode % 2), float(aNode % 3)));
    MeshData_VolumeData::VolumeElementT<4> aTet;
    for (int anIndex = 0; anIndex < 4; ++anIndex)
      aTet[anIndex] = anIndex;
    MeshData_VolumeData::VolumeElementT<5> aPyramid;
    for (int anIndex = 0; anIndex < 5; ++anIndex)
      aPyramid[anIndex] = anIndex;
    aMesh->AddTetrahedron(aTet);
    aMesh->AddPyramid(aPyramid);
    aMesh->AddSurfaceElement(DocumentTest::Tri(0, 1, 2));
    return MeshData_Data::MakeFace(aMesh);
  }

  int nbFreeShapes(const quorvane::handle<ZelDocument>& theDoc)
  {
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main())->GetFreeShapes(aFree);
    return aFree.Length();
  }
}

TEST(ZelImport, SystemUnitFollowsTheWorkingUnit)
{
  IETest::WorkingUnitGuard aGuard;
  const struct
  {
    const char* Unit;
    double Meters;
  } aCases[] = { { "MM", 0.001 }, { "M", 1.0 }, { "CM", 0.01 }, { "??", 1.0 } };
  for (const auto& aCase : aCases)
  {
    ASSERT_TRUE(Interface_Static::SetCVal("xstep.quorvane.unit", aCase.Unit));
    quorvane::handle<PlainImport> aReader = new PlainImport();
    EXPECT_DOUBLE_EQ(aCase.Meters, aReader->SystemLengthUnit()) << aCase.Unit;
    EXPECT_TRUE(aReader->HasSystemCoordinateSystem()) << aCase.Unit;
  }
}

TEST(ZelImport, ConstructedState)
{
  quorvane::handle<PlainImport> aReader = new PlainImport();
  EXPECT_TRUE(aReader->ZelDoc().IsNull());
  ASSERT_FALSE(aReader->FileProps().IsNull());
  EXPECT_EQ(0, aReader->FileProps()->Extent());
  EXPECT_EQ(FileFormat_UNKNOWN, aReader->Format());
  EXPECT_TRUE(aReader->IsNoLengthUnit());
  EXPECT_FALSE(aReader->ToFillDocument());
  EXPECT_STREQ("ZelImport", QRV_TYPE(ZelImport)->Name());
  EXPECT_TRUE(aReader->IsKind(QRV_TYPE(RWMesh_CafReader)));

  quorvane::handle<FakeMeshReader> aMeshReader = new FakeMeshReader();
  EXPECT_TRUE(aMeshReader->ToFillDocument());
  EXPECT_STREQ("ZelImportMesh", QRV_TYPE(ZelImportMesh)->Name());
  EXPECT_TRUE(aMeshReader->IsKind(QRV_TYPE(ZelImport)));
}

TEST(ZelImport, BaseOperationsRaiseWithTheirTexts)
{
  quorvane::handle<PlainImport> aReader = new PlainImport();
  aReader->myToCallBase = true;
  const struct
  {
    const char* Name;
    std::function<void()> Call;
    const char* Text;
  } aCases[] = {
    { "perform", [&]() { aReader->perform("a", nullptr, false); }, "ZelImport::perform() should be overridden" },
    { "performMesh", [&]() { aReader->performMesh("a", nullptr, false); },
      "ZelImport::performMesh() should never be called" },
  };
  for (const auto& aCase : aCases)
  {
    try
    {
      aCase.Call();
      ADD_FAILURE() << aCase.Name << " did not raise";
    }
    catch (const Standard_NotImplemented& theFailure)
    {
      EXPECT_STREQ(aCase.Text, theFailure.GetMessageString()) << aCase.Name;
    }
  }
}

TEST(ZelImport, SetDocumentSharesItsProperties)
{
  const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
  quorvane::handle<PlainImport> aReader = new PlainImport();
  const quorvane::handle<FileProperties> anOwn = aReader->FileProps();
  aReader->SetDocument(aDoc);
  EXPECT_EQ(aDoc, aReader->ZelDoc());
  EXPECT_EQ(aDoc->FileProps(), aReader->FileProps());
  EXPECT_NE(anOwn, aReader->FileProps());
  EXPECT_EQ(aDoc->Document(), aReader->Document());

  aReader->FileProps()->SetValue("Author", "someone");
  EXPECT_TRUE(aDoc->FileProps()->Contains("Author"));

  // checkCreateDocument keeps a document that is set
  aReader->checkCreateDocument();
  EXPECT_EQ(aDoc, aReader->ZelDoc());
}

TEST(ZelImport, CheckCreateDocumentOnAFreshReader)
{
  quorvane::handle<PlainImport> aReader = new PlainImport();
  aReader->checkCreateDocument();
  ASSERT_FALSE(aReader->ZelDoc().IsNull());
  EXPECT_EQ(aReader->ZelDoc()->Document(), aReader->Document());
  EXPECT_EQ(aReader->ZelDoc()->FileProps(), aReader->FileProps());
  const quorvane::handle<ZelDocument> aFirst = aReader->ZelDoc();
  aReader->checkCreateDocument();
  EXPECT_EQ(aFirst, aReader->ZelDoc());
}

TEST(ZelImportMesh, CollectMeshStats)
{
  NCollection_Sequence<TopoDS_Shape> aShapes;
  ZelImportMesh::MeshStats aStats = ZelImportMesh::collectMeshStats(aShapes);
  EXPECT_EQ(0, aStats.NbNodes);
  EXPECT_EQ(0, aStats.NbElements);
  EXPECT_EQ(0, aStats.NbVolumeElements);

  const TopoDS_Face aShared = stripFace(3);
  aShapes.Append(ZelDocTest::Compound({ aShared, aShared.Moved(ZelDocTest::Translation(5, 0, 0)) }));
  aShapes.Append(ZelDocTest::PlainFace()); // a plain triangulation is not counted
  aShapes.Append(volumeFace());
  aStats = ZelImportMesh::collectMeshStats(aShapes);
  EXPECT_EQ(5 + 5 + 5, aStats.NbNodes);
  EXPECT_EQ(3 + 3 + 1, aStats.NbElements);
  EXPECT_EQ(2, aStats.NbVolumeElements);
}

namespace
{
  struct PartialCase
  {
    const char* Name;
    bool KeepIncomplete;
    int NbTriangles;
    bool IsComplete;
    bool Result;
    bool IsAdded;
    bool IsPartial;
  };
}

TEST(ZelImportMesh, FailedReadingsKeptFromAHundredElements)
{
  const PartialCase aCases[] = {
    { "complete", true, 12, true, true, true, false },
    { "failed_not_kept", false, 500, false, false, false, false },
    { "failed_99_kept", true, 99, false, false, false, true },
    { "failed_100_kept", true, 100, false, true, true, true },
  };
  for (const PartialCase& aCase : aCases)
  {
    const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    ZelDocTest::AddShape(aDoc, ZelDocTest::MeshFace());
    quorvane::handle<FakeMeshReader> aReader = new FakeMeshReader();
    aReader->SetDocument(aDoc);
    aReader->SetFillIncompleteDocument(aCase.KeepIncomplete);
    aReader->myShapes.push_back(stripFace(aCase.NbTriangles));
    aReader->myIsComplete = aCase.IsComplete;

    IETest::MessageRecorder aMessages;
    EXPECT_EQ(aCase.Result, aReader->Perform("/data/strip.stl")) << aCase.Name;
    EXPECT_EQ(aCase.IsAdded ? 2 : 1, nbFreeShapes(aDoc)) << aCase.Name;
    EXPECT_EQ(aCase.IsPartial, (aReader->ExtraStatus() & RWMesh_CafReaderStatusEx_Partial) != 0) << aCase.Name;
    EXPECT_EQ(aCase.IsAdded && !aCase.IsComplete ? 1 : 0, aMessages.Count("PARTIALLY read in", Message_Info))
        << aCase.Name;
    EXPECT_EQ(aCase.IsAdded ? 1 : 0, aMessages.Count("Mesh /data/strip.stl\n", Message_Info)) << aCase.Name;
    // the path is recorded whatever the outcome
    ASSERT_TRUE(aDoc->FileProps()->Contains(FileProperty::THE_FILENAME_ID)) << aCase.Name;
  }
}

TEST(ZelImportMesh, ReportLines)
{
  const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
  quorvane::handle<FakeMeshReader> aReader = new FakeMeshReader();
  aReader->SetDocument(aDoc);
  aReader->myShapes.push_back(stripFace(12));
  IETest::MessageRecorder aMessages;
  ASSERT_TRUE(aReader->Perform("/data/cube.stl"));
  ASSERT_EQ(1u, aMessages.Texts().size());
  EXPECT_TRUE(std::regex_match(aMessages.Texts()[0],
                               std::regex("Mesh /data/cube\\.stl\n\\[14 nodes\\] \\[12 2d elements\\]\n"
                                          "\\[read in [0-9.e+-]+ s\\]")))
      << aMessages.Texts()[0];

  quorvane::handle<FakeMeshReader> aVolumeReader = new FakeMeshReader();
  aVolumeReader->SetDocument(aDoc);
  aVolumeReader->myShapes.push_back(volumeFace());
  ASSERT_TRUE(aVolumeReader->Perform("/data/vol.msh"));
  ASSERT_EQ(2u, aMessages.Texts().size());
  EXPECT_TRUE(std::regex_match(aMessages.Texts()[1],
                               std::regex("Mesh /data/vol\\.msh\n\\[5 nodes\\] \\[1 2d elements\\]\\[2 3d elements\\]\n"
                                          "\\[read in [0-9.e+-]+ s\\]")))
      << aMessages.Texts()[1];
  EXPECT_STREQ("/data/cube.stl\n/data/vol.msh",
               aDoc->FileProps()->FindFromKey(FileProperty::THE_FILENAME_ID)->String().ToCString());
}

TEST(ZelImportMesh, HeaderOnlyAndUserBreakLeaveTheDocument)
{
  for (const bool isHeader : { true, false })
  {
    for (const bool isComplete : { true, false })
    {
      const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
      quorvane::handle<FakeMeshReader> aReader = new FakeMeshReader();
      aReader->SetDocument(aDoc);
      aReader->myShapes.push_back(stripFace(200));
      aReader->myIsComplete = isComplete;
      const bool aResult = isHeader ? aReader->ProbeHeader("/data/a.stl")
                                    : aReader->Perform("/data/a.stl", new BreakProgress());
      EXPECT_EQ(isComplete, aResult);
      EXPECT_EQ(isHeader, aReader->myWasHeaderOnly);
      EXPECT_EQ(0, nbFreeShapes(aDoc)) << (isHeader ? "header" : "break");
    }
  }
}

TEST(ZelImportMesh, SecondFileNamesOnlyItsOwnRoots)
{
  const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
  for (const char* aPath : { "/data/first.stl", "/data/second.stl" })
  {
    quorvane::handle<FakeMeshReader> aReader = new FakeMeshReader();
    aReader->SetDocument(aDoc);
    aReader->myShapes.push_back(stripFace(2));
    ASSERT_TRUE(aReader->Perform(aPath)) << aPath;
  }
  TDF_LabelSequence aFree;
  XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->GetFreeShapes(aFree);
  ASSERT_EQ(2, aFree.Length());
  EXPECT_STREQ("first.stl", ZelDocument::ReadNameAttribute(aFree.Value(1)).ToCString());
  EXPECT_STREQ("second.stl", ZelDocument::ReadNameAttribute(aFree.Value(2)).ToCString());
  EXPECT_TRUE(aDoc->HasMeshData());
}

TEST(ZelImportMesh, CreatesADocumentWhenNoneIsSet)
{
  quorvane::handle<FakeMeshReader> aReader = new FakeMeshReader();
  aReader->myShapes.push_back(stripFace(2));
  ASSERT_TRUE(aReader->Perform("/data/alone.stl"));
  ASSERT_FALSE(aReader->ZelDoc().IsNull());
  EXPECT_EQ(1, nbFreeShapes(aReader->ZelDoc()));
}
